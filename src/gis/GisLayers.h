#pragma once
#include <string>

#include "gis/GisFormat.h"
#include "viewstate/MarkerSelection.h"

namespace tarvix {

class KTarvixProject;

struct GisExportOptions {
  GisFormat format = GisFormat::GeoPackage;
  // GPS projects: the WGS 84 / UTM zone of the first fix rather than longitude and latitude
  // (formats of degrees only keep to degrees).
  bool utm = false;
};

// Where the layers go for a chosen path: the file itself, or for formats of one layer a file the
// folder named by the path without its extension.
std::string GisOutputPath(const std::string& chosen, GisFormat format);

// Writes the layers "markers" (the selected markers as points) and "profiles" (one line a
// profile) through GDAL. Everything is written beside the target first and replaces it only when
// complete. False, with the reason in `error`, when nothing was written.
bool WriteGisLayers(const std::string& path, const KTarvixProject& project, const MarkerSelection& selected,
                    const GisExportOptions& options, std::string& error);

}  // namespace tarvix
