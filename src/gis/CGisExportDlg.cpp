/*
 * Holds the export dialog's choices; a baseline project is offered only formats of local metres,
 * and UTM counts only for a GPS project.
 */
#include "gis/CGisExportDlg.h"

namespace tarvix {

CGisExportDlg::CGisExportDlg(bool gpsProject, bool startInUtm) : utm(startInUtm), gps_(gpsProject) {}

std::vector<GisFormatInfo> CGisExportDlg::Formats() const {
  std::vector<GisFormatInfo> formats;
  for (const auto& info : GisFormats())
    if (gps_ || info.holdsLocalMetres) formats.push_back(info);
  return formats;
}

bool CGisExportDlg::UtmEnabled() const { return gps_ && InfoOf(format).holdsUtm; }

}  // namespace tarvix
