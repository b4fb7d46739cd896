#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <shared_mutex>
#include <string>

#include "sievex32.h"

namespace tarvix {

// The editor is shown at most this many of a profile's first traces.
constexpr int kFilterEditTraces = 200;

// The program's handle on a chain of the filter library: loaded from and saved to the filter
// settings file, edited over a profile's first traces and applied by the trace readers.
// Every call hands the library its own copy of the data description. Background trace loading
// applies the chain while the user-interface thread may load or edit it, so a change of the chain
// waits for the applications running and holds back new ones.
class CFilterList {
 public:
  CFilterList();
  ~CFilterList();
  CFilterList(const CFilterList&) = delete;
  CFilterList& operator=(const CFilterList&) = delete;

  // Non-zero when the file replaced the chain; a missing or damaged file leaves it as it was.
  int Load(const std::string& path);
  // False when the file could not be written (the old one is then left as it was).
  bool Save(const std::string& path);
  int GetSize();
  // Non-zero when the user accepted a changed chain.
  int Edit(const std::int16_t* samples, SievexDataDescription description);
  int Edit32(const std::int32_t* samples, SievexDataDescription description);
  // Writes the filtered traces of the block to destination. Should the library fail, the traces
  // are copied unfiltered, so the caller never shows what its buffer held before.
  void Apply(const std::int16_t* source, std::int16_t* destination, SievexDataDescription description);
  void Apply32(const std::int32_t* source, std::int32_t* destination, SievexDataDescription description);

  // Colours the editor's preview as the views show the traces: `count` samples, 32-bit when
  // `wide`, else 16-bit, become 0x00RRGGBB pixels. Without it the preview is grey.
  using PreviewColours =
      std::function<void(const void* samples, bool wide, std::uint32_t* pixels, std::size_t count)>;
  PreviewColours previewColours;

  SievexList* handle = nullptr;
  // The filters described by the library after the last successful load or edit.
  int filterCount = 0;
  // Set once the user changed the chain, so a chain emptied in the editor is saved empty rather
  // than coming back from the old file.
  bool edited = false;

 private:
  template <typename Sample>
  int EditWithPreview(const Sample* samples, SievexDataDescription description);
  void RefreshFilterCount();

  std::shared_mutex chainMutex_;
};

}  // namespace tarvix
