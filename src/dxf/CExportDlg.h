#pragma once
#include <cstdint>
#include <string>

#include "platform/UserInterface.h"

namespace tarvix {

// "Export to DXF": what the drawing holds and how large the marker circles are.
class CExportDlg : public DialogModel {
 public:
  static constexpr const char* kName = "CExportDlg";
  static constexpr const char* kCaption = "Export to DXF";
  static constexpr int kMinRadius = 1;
  static constexpr int kMaxRadius = 1000;

  // The selected markers among all, and the project's version (1 baseline, 2 GPS).
  CExportDlg(int selectedCount, int total, int version);
  std::string DialogName() const override { return kName; }

  bool baseLine = true;
  bool profiles = true;
  bool markers = true;
  int radius = kMinRadius;  // tenths of a metre

  // "(selected / total)" beside "Markers".
  std::string CountText() const;
  // Only baseline projects have baselines to export.
  bool BaseLineShown() const { return version_ == 1; }
  // The radius matters only for markers.
  bool RadiusEnabled() const { return markers; }
  // The content flags of the drawing; 0 when nothing is to be exported.
  std::uint8_t ContentFlags() const;
  // The radius after the spin control's arrows, which run upside down: up lowers it.
  static int Spin(int value, int upSteps);

 private:
  int selectedCount_;
  int total_;
  int version_;
};

}  // namespace tarvix
