#pragma once
#include <optional>

#include "document/DocumentView.h"

namespace tarvix {

class KRadarProfile;

// A place in a profile the radargram is to show: a trace, the sample when it matters, and the
// marker standing there (its global index, −1 for none), which the view briefly highlights.
struct ProfilePlace {
  const KRadarProfile* profile = nullptr;
  int trace = 0;
  std::optional<int> sample;
  int marker = -1;
  friend bool operator==(const ProfilePlace&, const ProfilePlace&) = default;
};

// A radargram view of the document.
class ProfileDocumentView : public DocumentView {
 public:
  // Reads the traces of its window again; false when the shown profiles differ in sample count.
  virtual bool ReloadTraceWindow() = 0;
  virtual void SetupScrollBars() = 0;
  // Switches reading through the filter list on or off.
  virtual void ToggleFilters() = 0;
  // Scrolls so that the place stands in the middle of the view, when its profile is shown; the
  // refresh that follows shows it.
  virtual void ShowPlace(const ProfilePlace& place) = 0;
};

}  // namespace tarvix
