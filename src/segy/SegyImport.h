#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/KHeaderInfo.h"

namespace tarvix {

class SegyFile;
class SegyPositions;

struct SegyImportOptions {
  std::string folder;          // where the profile's files go
  bool wide = false;           // 32-bit samples (".rd7") rather than 16-bit (".rd3")
  double traceInterval = 0.0;  // metres between traces; 0 takes it from the traces' coordinates
};

// One SEG-Y file made into a profile of its own name in a folder: the header, the samples scaled
// to fill the data file's sample type without clipping (the factor goes into the header's
// comment) and, when the traces carry longitude and latitude, a coordinate file of GPS fixes.
// A file that cannot become a profile is refused before anything is written; the files are
// written as one batch, so a failure leaves the folder as it was.
class SegyImport {
 public:
  SegyImport(std::string sourcePath, SegyImportOptions options);

  // The folder and the SEG-Y file's name without its extension.
  const std::string& BasePath() const { return basePath_; }
  // The files of a profile of that name already in the folder, which the import replaces.
  std::vector<std::string> ExistingFiles() const;
  // Reads the file and writes the profile; the message when nothing was written.
  std::optional<std::string> Run();

 private:
  // What reading every trace once found: the places and the largest value.
  struct Survey {
    double largest = 0.0;
    bool wholeNumbers = true;
  };
  // The reason when a trace cannot be taken.
  std::optional<std::string> Read(SegyFile& file, SegyPositions& positions, Survey& survey) const;
  KHeaderInfo Header(const SegyFile& file, const SegyPositions& positions, double scale) const;
  std::optional<std::string> Write(SegyFile& file, KHeaderInfo header, const SegyPositions& positions,
                                   double scale);
  std::string Refusal(const std::string& reason) const;

  std::string sourcePath_;
  SegyImportOptions options_;
  std::string basePath_;
};

}  // namespace tarvix
