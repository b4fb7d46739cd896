#pragma once
#include <optional>
#include <string>
#include <vector>

#include "profileview/TraceWindow.h"

namespace tarvix {

class KRadarProfile;

// A profile written as a SEG-Y file of IEEE floats, its traces as the profile view shows them with
// `reading`: through the filter chain and migrated block by block when asked. The values are the
// samples divided by the scale of an imported profile's comment, so they are the values imported.
// The binary header gives the sampling interval in picoseconds; the trace headers give each
// trace's position, in local metres, or for a GPS profile as longitude and latitude in seconds of
// arc with the altitude; the textual header names the program, the source and the processing.
class SegyExport {
 public:
  SegyExport(const KRadarProfile& profile, const TraceReading& reading);

  // Writes the file; the message when it could not be, and then the path holds what it held.
  std::optional<std::string> WriteTo(const std::string& path) const;
  // The textual header's lines, without their card numbers.
  std::vector<std::string> TextLines() const;

 private:
  std::optional<std::string> Refusal(const std::string& path) const;
  bool WriteFile(const std::string& path) const;

  const KRadarProfile& profile_;
  TraceReading reading_;
  double scale_;
  int intervalPs_;
};

}  // namespace tarvix
