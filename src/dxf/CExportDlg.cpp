/*
 * Holds the DXF export dialog's choices and turns them into the content flags and the circle
 * radius the writer takes.
 */
#include "dxf/CExportDlg.h"

#include <algorithm>

#include "dxf/CDXFObject.h"

namespace tarvix {

CExportDlg::CExportDlg(int selectedCount, int total, int version)
    : selectedCount_(selectedCount), total_(total), version_(version) {}

std::string CExportDlg::CountText() const {
  return "(" + std::to_string(selectedCount_) + " / " + std::to_string(total_) + ")";
}

std::uint8_t CExportDlg::ContentFlags() const {
  std::uint8_t flags = 0;
  // A GPS project's hidden "Base Line" box stays checked but exports nothing.
  if (baseLine && BaseLineShown()) flags |= CDXFObject::kBaselines;
  if (profiles) flags |= CDXFObject::kProfiles;
  if (markers) flags |= CDXFObject::kMarkers;
  return flags;
}

// Up steps subtract, so 5 with 10 up steps gives -5, which is clamped to 1.
int CExportDlg::Spin(int value, int upSteps) { return std::clamp(value - upSteps, kMinRadius, kMaxRadius); }

}  // namespace tarvix
