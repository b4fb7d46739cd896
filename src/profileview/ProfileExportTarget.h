#pragma once

namespace tarvix {

class KRadarProfile;
struct TraceReading;

// Where the profile view's "Export profile as SEG-Y..." goes; the program hands it down.
class ProfileExportTarget {
 public:
  virtual ~ProfileExportTarget() = default;
  // Exports the profile's traces read as the view reads them.
  virtual void ExportProfile(const KRadarProfile& profile, const TraceReading& reading) = 0;
};

}  // namespace tarvix
