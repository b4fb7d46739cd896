// tarvix-cli export: every marker of a project, as "select all" would have it, to one of the
// program's export formats, by the program's own writers.

#include <iostream>
#include <sstream>

#include "CliSession.h"
#include "Commands.h"
#include "document/CTarvixDoc.h"
#include "document/HeadlessDocumentHost.h"
#include "document/MarkerTextExports.h"
#include "dxf/CDXFObject.h"
#include "dxf/CExportDlg.h"
#include "gis/GisLayers.h"
#include "viewstate/GlobalMarkers.h"

namespace tarvix::cli {

namespace {

// The objects of "--objects baselines,profiles,markers" as the DXF dialog's boxes; false for
// a word that names none of them.
bool ReadObjects(const std::string& list, CExportDlg& dialog, std::string& error) {
  // All three boxes are cleared first, so only the listed objects are exported. An empty word, as
  // in ",markers", names nothing and fails.
  dialog.baseLine = dialog.profiles = dialog.markers = false;
  std::istringstream words(list);
  std::string word;
  while (std::getline(words, word, ',')) {
    if (word == "baselines") {
      dialog.baseLine = true;
    } else if (word == "profiles") {
      dialog.profiles = true;
    } else if (word == "markers") {
      dialog.markers = true;
    } else {
      error = "--objects takes baselines, profiles and markers, separated by commas";
      return false;
    }
  }
  return true;
}

// A failure of the export itself exits with kFailed, unlike UsageError's kUsage for a bad command
// line.
int Failed(const std::string& reason) {
  std::cerr << "tarvix-cli: " << reason << "\n";
  return kFailed;
}

}  // namespace

int RunExport(const std::vector<std::string>& words) {
  std::string error;
  auto line = CommandLine::Parse(words, {"format", "out", "type", "objects", "radius"}, {"utm"}, error);
  if (!line) return UsageError(error);
  if (line->positional.size() != 1) return UsageError("export takes one PROJECT.tvx");
  if (!line->options.count("format") || !line->options.count("out"))
    return UsageError("export needs --format and --out");
  const std::string& format = line->options.at("format");
  const std::string& out = line->options.at("out");
  const auto gis = GisFormatNamed(format);
  // gis is set only for the GIS format names, so a name that is neither one of the three built-in
  // writers nor a GIS format is refused.
  if (format != "ascii" && format != "trelwin" && format != "dxf" && !gis)
    return UsageError("--format takes ascii, trelwin, dxf, gpkg, geojson, kml or shp");
  // Each option belongs to the exports that ask for it.
  const bool dxf = format == "dxf";
  if (!dxf && (line->options.count("objects") || line->options.count("radius")))
    return UsageError("--objects and --radius are for --format dxf");
  if (format != "trelwin" && line->options.count("type")) return UsageError("--type is for --format trelwin");
  if ((dxf || format == "trelwin") && line->flags.count("utm"))
    return UsageError("--utm is for the table and the GIS layers");
  // --type is 1-based on the command line (1..kMarkerTypeCount) and is passed on as type - 1.
  // --radius is read straight into the dialog's radius, which keeps the value it was constructed
  // with when the option is absent.
  int type = 1;
  CExportDlg dialog(0, 0, 1);
  if (!line->IntOptionInRange("type", 1, kMarkerTypeCount, type, error) ||
      !line->IntOptionInRange("radius", CExportDlg::kMinRadius, CExportDlg::kMaxRadius, dialog.radius,
                              error) ||
      (line->options.count("objects") && !ReadObjects(line->options.at("objects"), dialog, error)))
    return UsageError(error);
  const bool utm = line->flags.count("utm") != 0;

  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);
  HeadlessDocumentHost host;
  CTarvixDoc document(host);
  if (!OpenDocument(document, line->positional[0], session.ui())) return kFailed;
  PrintMessagesToStderr(session.ui());  // what loading had to say about the profiles
  const KTarvixProject& project = document.project;
  // Every marker is selected in the host's list, the state that "select all" leaves, and `all`
  // accepts every index for the writers.
  ForEachMarker(project, [&](const KRadarProfile&, const KMarker&, int global) {
    host.list.SelectMarker(global, true);
  });
  const MarkerSelection all = [](int) { return true; };

  std::string written = out;
  // The table holds UTM or latitude/longitude coordinates according to --utm; --utm was already
  // refused for trelwin and dxf.
  if (format == "ascii") {
    if (!WriteMarkerTable(out, project, all,
                          utm ? GpsTableCoordinates::Utm : GpsTableCoordinates::LatitudeLongitude))
      return Failed("cannot write " + out);
  } else if (format == "trelwin") {
    if (!project.IsGPSProject())
      return Failed("the Trelwin point list is of GPS positions, and " + line->positional[0] +
                    " is a baseline project");
    if (!HasMarkerOfType(project, type - 1)) return Failed("There are no markers of such type!");
    if (!WriteTrelwinPoints(out, project, all, type - 1)) return Failed("cannot write " + out);
  } else if (dxf) {
    // The object choices are copied into a dialog built for the project's version, whose
    // ContentFlags decide what goes into the drawing. The radius still comes from the first
    // dialog.
    const CExportDlg chosen = [&] {
      CExportDlg forProject(0, 0, project.version);
      forProject.baseLine = dialog.baseLine;
      forProject.profiles = dialog.profiles;
      forProject.markers = dialog.markers;
      return forProject;
    }();
    // When the combined content flags are zero, nothing is written.
    if (chosen.ContentFlags() == 0) return Failed("nothing to export: a GPS project has no baselines");
    CDXFObject drawing(project, all, chosen.ContentFlags(), dialog.radius, session.app().settings.CoordOrder);
    if (!drawing.Write(out)) return Failed("cannot write " + out);
  } else {
    if (!WriteGisLayers(out, project, all, {*gis, utm}, error)) return Failed(error);
    // The path printed on success is the one GisOutputPath gives for this format, not necessarily
    // --out itself.
    written = GisOutputPath(out, *gis);
    if (!project.IsGPSProject()) std::cerr << "tarvix-cli: local metres, without a coordinate system\n";
  }
  std::cout << written << "\n";
  return kOk;
}

}  // namespace tarvix::cli
