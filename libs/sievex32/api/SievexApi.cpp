// The exported C functions. Each checks its arguments and catches every exception, so that a bad
// call or a lack of memory is a 0 result for the host rather than a crash.
#include <algorithm>
#include <cstring>
#include <string>

#include "ChainFile.h"
#include "EditorEntry.h"
#include "SampleConversion.h"
#include "sievex32.h"

using namespace tarvix::sievex;

// The opaque handle behind the C API. It holds the chain, plus the host's colour callback and
// context, which keep their values until FilterListSetPreviewColours replaces them.
struct SievexList {
  FilterChain chain;
  SievexPreviewColours previewColours = nullptr;
  void* previewContext = nullptr;
};

namespace {

// The editor previews at most this many traces.
constexpr int kMostPreviewTraces = 200;

std::size_t SampleCount(const SievexDataDescription& data) {
  // Both counts are widened before multiplying, so the product of two large ints does not overflow
  // int. Apply rejects negatives before calling this.
  return static_cast<std::size_t>(data.samplesPerTrace) * static_cast<std::size_t>(data.traceCount);
}

template <std::size_t size>
void CopyText(char (&target)[size], const std::string& text) {
  // Text is cut to size - 1 and the rest is zero-filled, so the target always ends in a zero. For
  // a char[8] target, "lowpass filter" becomes "lowpass".
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(target, text.data(), length);
  std::memset(target + length, 0, size - length);
}

template <typename Sample>
int Apply(SievexList* list, const Sample* source, Sample* destination, const SievexDataDescription* data) {
  if (list == nullptr || source == nullptr || destination == nullptr || data == nullptr) return 0;
  // Negative counts fail, while a zero count succeeds with nothing written.
  if (data->samplesPerTrace < 0 || data->traceCount < 0) return 0;
  const std::size_t count = SampleCount(*data);
  if (count == 0) return 1;
  if (!HasEnabledStep(list->chain)) {
    // memmove is used because source and destination may overlap.
    std::memmove(destination, source, count * sizeof(Sample));  // the host may filter in place
    return 1;
  }
  try {
    // ToFloat reads all of the source into the block before FromFloat writes the destination, so
    // in-place filtering sees unaltered input.
    TraceBlock block(data->samplesPerTrace, data->traceCount);
    ToFloat(source, block);
    RunChain(list->chain, block, BlockTiming::From(*data));
    FromFloat(block, destination);
    return 1;
  } catch (...) {
    return 0;
  }
}

template <typename Sample>
int Edit(SievexList* list, void* parentWindow, const Sample* samples, const SievexDataDescription* data) {
  if (list == nullptr || data == nullptr) return 0;
  try {
    EditorPreview preview;
    preview.timing = BlockTiming::From(*data);
    preview.wideSamples = sizeof(Sample) == 4;
    // With null samples or empty counts the preview gets no traces, but the editor still opens.
    if (samples != nullptr && data->samplesPerTrace > 0 && data->traceCount > 0) {
      // The preview block holds at most kMostPreviewTraces traces, whatever trace count the host
      // passes.
      preview.traces = TraceBlock(data->samplesPerTrace, std::min(data->traceCount, kMostPreviewTraces));
      ToFloat(samples, preview.traces);
    }
    // The callback and context are captured by value, so a later FilterListSetPreviewColours call
    // does not affect an editor that is already open.
    if (list->previewColours != nullptr)
      preview.colours = [colours = list->previewColours,
                         context = list->previewContext](const TraceBlock& block) {
        // The host colours samples as it stores them.
        std::vector<Sample> stored(block.data.size());
        FromFloat(block, stored.data());
        std::vector<std::uint32_t> pixels(stored.size());
        // One pixel is asked for each stored sample, so pixels has exactly as many entries as the
        // block.
        colours(stored.data(), pixels.data(), stored.size(), context);
        return pixels;
      };
    return RunChainEditor(list->chain, std::move(preview), parentWindow) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

extern "C" {

SievexList* FilterListCreate(void) {
  try {
    // A failed allocation returns null instead of throwing across the C boundary.
    return new SievexList;
  } catch (...) {
    return nullptr;
  }
}

// Deleting a null pointer does nothing, so a null handle is accepted.
void FilterListDestroy(SievexList* list) { delete list; }

int FilterListLoad(SievexList* list, const char* path) {
  if (list == nullptr || path == nullptr || *path == '\0') return 0;
  try {
    std::optional<FilterChain> chain = LoadChainFile(path);
    if (!chain) return 0;
    // The chain is replaced only after a successful load, so a failed load keeps the old chain.
    list->chain = std::move(*chain);
    return 1;
  } catch (...) {
    return 0;
  }
}

int FilterListSave(SievexList* list, const char* path) {
  if (list == nullptr || path == nullptr || *path == '\0') return 0;
  try {
    return SaveChainFile(path, list->chain) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

int FilterListGetSize(SievexList* list) { return list != nullptr ? static_cast<int>(list->chain.size()) : 0; }

SievexFilterInfo* FilterInfoCreate(void) {
  try {
    return new SievexFilterInfo{};
  } catch (...) {
    return nullptr;
  }
}

int FilterListGetFilter(SievexList* list, SievexFilterInfo* info, int index) {
  // The index is checked against the chain, so 0 is returned for any step that does not exist.
  if (list == nullptr || info == nullptr || index < 0 || index >= static_cast<int>(list->chain.size()))
    return 0;
  try {
    const FilterStep& step = list->chain[static_cast<std::size_t>(index)];
    CopyText(info->name, std::string(step.kind->name));
    CopyText(info->title, std::string(step.kind->title));
    info->enabled = step.enabled ? 1 : 0;
    // A long description is cut to fit the fixed field by CopyText.
    CopyText(info->parameters, DescribeParameters(step));
    return 1;
  } catch (...) {
    return 0;
  }
}

void FilterInfoDestroy(SievexFilterInfo* info) { delete info; }

int FilterListEdit(SievexList* list, void* parentWindow, const int16_t* samples,
                   SievexDataDescription* data) {
  return Edit(list, parentWindow, samples, data);
}

int FilterListEdit32(SievexList* list, void* parentWindow, const int32_t* samples,
                     SievexDataDescription* data) {
  return Edit(list, parentWindow, samples, data);
}

int FilterListSetPreviewColours(SievexList* list, SievexPreviewColours colours, void* context) {
  if (list == nullptr) return 0;
  // A null callback is stored as it is, and Edit then leaves preview.colours empty, which gives
  // grey pictures.
  list->previewColours = colours;
  list->previewContext = context;
  return 1;
}

// The 16-bit and 32-bit entry points share one template, and differ only in sample type.
int FilterListApply(SievexList* list, const int16_t* source, int16_t* destination,
                    SievexDataDescription* data) {
  return Apply(list, source, destination, data);
}

int FilterListApply32(SievexList* list, const int32_t* source, int32_t* destination,
                      SievexDataDescription* data) {
  return Apply(list, source, destination, data);
}

}  // extern "C"
