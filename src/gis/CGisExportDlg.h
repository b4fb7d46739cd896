#pragma once
#include <string>
#include <vector>

#include "gis/GisFormat.h"
#include "gis/GisLayers.h"
#include "platform/UserInterface.h"

namespace tarvix {

// "Export to GIS": the format of the layers and, for a GPS project, their coordinates.
class CGisExportDlg : public DialogModel {
 public:
  static constexpr const char* kName = "CGisExportDlg";
  static constexpr const char* kCaption = "Export to GIS";
  static constexpr const char* kDegrees = "Longitude and latitude (WGS 84)";
  static constexpr const char* kUtm = "UTM (WGS 84, the zone of the first fix)";
  static constexpr const char* kLocalNote =
      "Local coordinates in metres: the layers carry no coordinate system.";

  // The coordinates start as the site map shows them.
  CGisExportDlg(bool gpsProject, bool utm);
  std::string DialogName() const override { return kName; }

  // The formats offered: for a baseline project only those that hold local metres.
  std::vector<GisFormatInfo> Formats() const;
  bool CoordinatesShown() const { return gps_; }
  // The note beside a baseline project's layers; empty for a GPS project.
  std::string Note() const { return gps_ ? "" : kLocalNote; }
  // UTM can be chosen only for a GPS project and a format that holds it.
  bool UtmEnabled() const;
  GisExportOptions Options() const { return {format, gps_ && utm}; }

  GisFormat format = GisFormat::GeoPackage;
  bool utm = false;

 private:
  bool gps_;
};

}  // namespace tarvix
