#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/KRadarProfile.h"

namespace tarvix {

// A profile that the project file lists but that did not load. The set keeps it, so that saving
// writes it back as it was read and nothing the user did not delete leaves the file.
struct KUnloadedProfile {
  std::size_t position = 0;  // its place among the set's entries in the file
  std::string name;
  point3D baselineStart;
  point3D baselineStop;
  double xLength = 0;
  double xAngle = 0;
  double xDist2Base = 0;
  std::string problem;  // why it did not load
};

// The profiles of one baseline, or the one set of a GPS project, in display order.
class KRadarProfileSet {
 public:
  virtual ~KRadarProfileSet() = default;

  std::vector<std::unique_ptr<KRadarProfile>> profiles;
  bool descending = false;
  // In the order of their positions.
  std::vector<KUnloadedProfile> unloaded;

  // A profile that does not load shows why, unless `problem` is given to take the text.
  bool AddBaseLineProfile(const std::string& basePath, const point3D& baselineStart,
                          const point3D& baselineStop, double xLength, double xAngle, double xDist2Base,
                          std::string* problem = nullptr);
  // 0 added; 1 header or data unreadable; 2 coordinates unreadable.
  int AddGPSProfile(const std::string& basePath, std::string* problem = nullptr);
  void RemoveProfile(int index);
  void SetDescending(bool flag) { descending = flag; }
  // Orders baseline profiles by their distance along the baseline; GPS sets keep their order.
  void SortProfiles();
};

}  // namespace tarvix
