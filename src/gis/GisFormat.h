#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tarvix {

enum class GisFormat { GeoPackage, GeoJson, Kml, Shapefile };

// A format the GIS layers are written in.
struct GisFormatInfo {
  GisFormat format;
  const char* name;       // as the command line names it
  const char* label;      // as the dialog shows it
  const char* driver;     // GDAL's driver
  const char* extension;  // without the dot
  // One layer a file: the two layers go into a folder, as markers.<ext> and profiles.<ext>.
  bool layerPerFile;
  // Whether the format holds a UTM grid, and local metres without any coordinate system
  // (KML holds longitude and latitude only; GeoJSON without a coordinate system is read as such).
  bool holdsUtm;
  bool holdsLocalMetres;

  // "Label (*.ext)|*.ext|All files (*.*)|*.*||" for the save dialog.
  std::string Filter() const;
};

// GeoPackage first: the default.
const std::vector<GisFormatInfo>& GisFormats();
const GisFormatInfo& InfoOf(GisFormat format);
std::optional<GisFormat> GisFormatNamed(const std::string& name);

}  // namespace tarvix
