#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "viewstate/MarkerSelection.h"

namespace tarvix {

class KRadarProfile;
class KTarvixProject;
struct point3D;

// One DXF export (AutoCAD R12, AC1009) of a project: baselines and profiles as lines, every
// selected marker as two circles, one at its depth and one at the surface, on layers of its
// type. Lengths are written in the display unit.
class CDXFObject {
 public:
  // Content flags.
  static constexpr std::uint8_t kBaselines = 1;
  static constexpr std::uint8_t kProfiles = 2;
  static constexpr std::uint8_t kMarkers = 4;

  // `radius` tenths of a metre for the marker circles; "CoordOrder" goes to the writer state.
  CDXFObject(const KTarvixProject& project, MarkerSelection selected, std::uint8_t content, int radius,
             int coordOrder);

  // False, with no file written, when the file cannot be written.
  bool Write(const std::string& path);

 private:
  void BuildTypeList();
  void NameMarkerLayers() const;
  std::string Header() const;
  std::string Tables() const;
  std::string Entities() const;
  void AppendMarkers(std::string& out, const KRadarProfile& profile, int& global) const;
  int SlotOf(int type) const;

  const KTarvixProject& project_;
  MarkerSelection selected_;
  std::uint8_t content_;
  int radius_;
  std::vector<int> exportedTypes_;  // in order of first appearance; a type's place is its slot
};

}  // namespace tarvix
