/*
 * Wraps a filter library list handle. Load and Edit replace the chain under an exclusive lock and
 * then recount its filters, while Apply and Apply32 run under shared locks, so several background
 * readers can filter at once. A failed application falls back to copying the block unchanged.
 */
#include "filters/CFilterList.h"

#include <cstddef>
#include <cstring>
#include <mutex>

namespace tarvix {

namespace {

template <typename Sample>
void CopyUnfiltered(const Sample* source, Sample* destination, const SievexDataDescription& description) {
  // Nothing is copied for null buffers or for a block with no samples or no traces.
  if (source == nullptr || destination == nullptr || description.samplesPerTrace <= 0 ||
      description.traceCount <= 0)
    return;
  const std::size_t count = static_cast<std::size_t>(description.samplesPerTrace) *
                            static_cast<std::size_t>(description.traceCount);
  // memmove keeps the copy correct even when source and destination overlap.
  std::memmove(destination, source, count * sizeof(Sample));
}

}  // namespace

CFilterList::CFilterList() : handle(FilterListCreate()) {}

CFilterList::~CFilterList() {
  if (handle != nullptr) FilterListDestroy(handle);
}

int CFilterList::Load(const std::string& path) {
  const std::unique_lock change(chainMutex_);
  const int result = FilterListLoad(handle, path.c_str());
  if (result != 0) RefreshFilterCount();
  return result;
}

bool CFilterList::Save(const std::string& path) { return FilterListSave(handle, path.c_str()) != 0; }

int CFilterList::GetSize() { return FilterListGetSize(handle); }

template <typename Sample>
int CFilterList::EditWithPreview(const Sample* samples, SievexDataDescription description) {
  constexpr bool wide = sizeof(Sample) == 4;
  // The lambda captures nothing, so the unary plus below turns it into a plain function pointer;
  // the std::function reaches it through the context pointer.
  const auto colour = [](const void* block, std::uint32_t* pixels, std::size_t count, void* context) {
    (*static_cast<const PreviewColours*>(context))(block, wide, pixels, count);
  };
  // The library holds the colours for this edit only: the function must not outlive the call.
  const std::unique_lock change(chainMutex_);
  FilterListSetPreviewColours(handle, previewColours ? +colour : nullptr, &previewColours);
  int result = 0;
  if constexpr (wide)
    result = FilterListEdit32(handle, nullptr, samples, &description);
  else
    result = FilterListEdit(handle, nullptr, samples, &description);
  // The colours are cleared again so the library holds no pointer to previewColours once the edit
  // is over.
  FilterListSetPreviewColours(handle, nullptr, nullptr);
  if (result != 0) {
    RefreshFilterCount();
    edited = true;
  }
  return result;
}

int CFilterList::Edit(const std::int16_t* samples, SievexDataDescription description) {
  return EditWithPreview(samples, description);
}

int CFilterList::Edit32(const std::int32_t* samples, SievexDataDescription description) {
  return EditWithPreview(samples, description);
}

void CFilterList::Apply(const std::int16_t* source, std::int16_t* destination,
                        SievexDataDescription description) {
  // The library gets a pointer to `description`, so the fallback copy is sized from this copy,
  // taken before the call.
  const SievexDataDescription original = description;
  const std::shared_lock reading(chainMutex_);
  if (FilterListApply(handle, source, destination, &description) == 0)
    CopyUnfiltered(source, destination, original);
}

void CFilterList::Apply32(const std::int32_t* source, std::int32_t* destination,
                          SievexDataDescription description) {
  const SievexDataDescription original = description;
  const std::shared_lock reading(chainMutex_);
  if (FilterListApply32(handle, source, destination, &description) == 0)
    CopyUnfiltered(source, destination, original);
}

void CFilterList::RefreshFilterCount() {
  SievexFilterInfo* info = FilterInfoCreate();
  int count = 0;
  // Only the indices the library describes successfully are counted, so filterCount can be lower
  // than GetSize().
  for (int index = 0; index < GetSize(); ++index)
    if (FilterListGetFilter(handle, info, index) != 0) ++count;
  FilterInfoDestroy(info);
  filterCount = count;
}

}  // namespace tarvix
