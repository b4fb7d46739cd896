/*
 * Holds the fixed table of GIS formats and finds a format in it by its enum value or by its
 * command-line name.
 */
#include "gis/GisFormat.h"

#include "settings/FileTypes.h"

namespace tarvix {

std::string GisFormatInfo::Filter() const { return FileTypeFilter(label, extension); }

const std::vector<GisFormatInfo>& GisFormats() {
  // Built once, on the first call; the columns follow GisFormatInfo: format, name, label, driver,
  // extension, layerPerFile, holdsUtm, holdsLocalMetres.
  static const std::vector<GisFormatInfo> formats = {
      {GisFormat::GeoPackage, "gpkg", "GeoPackage", "GPKG", "gpkg", false, true, true},
      {GisFormat::GeoJson, "geojson", "GeoJSON", "GeoJSON", "geojson", true, true, false},
      {GisFormat::Kml, "kml", "KML", "KML", "kml", false, false, false},
      {GisFormat::Shapefile, "shp", "ESRI Shapefile", "ESRI Shapefile", "shp", true, true, true},
  };
  return formats;
}

const GisFormatInfo& InfoOf(GisFormat format) {
  for (const auto& info : GisFormats())
    if (info.format == format) return info;
  // A value without a row falls back to the first row, GeoPackage.
  return GisFormats().front();
}

std::optional<GisFormat> GisFormatNamed(const std::string& name) {
  for (const auto& info : GisFormats())
    if (name == info.name) return info.format;
  return std::nullopt;
}

}  // namespace tarvix
