#pragma once
#include "profileview/ProfileExportTarget.h"

namespace tarvix {

// "Export profile as SEG-Y..." of the profile view: asks where, writes, and tells what failed.
class SegyExportCommand : public ProfileExportTarget {
 public:
  void ExportProfile(const KRadarProfile& profile, const TraceReading& reading) override;
};

}  // namespace tarvix
