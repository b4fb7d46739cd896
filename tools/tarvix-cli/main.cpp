// tarvix-cli: Tarvix's core without windows, for scripts, reports and checks.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Commands.h"
#include "model/OpenFileLimit.h"

namespace tarvix::cli {

namespace {

// The help text printed with every usage error; it names the same commands as the table in main,
// and render and print use --set both for a set number and for NAME=VALUE settings.
const char* kUsageText =
    "usage: tarvix-cli COMMAND ...\n"
    "  info PATH [--positions N] [--set NAME=VALUE]...\n"
    "      PATH is a .tvx project or a profile (its base path or its .rad, .rd3 or .rd7 file);\n"
    "      prints it as JSON, with the positions of every N-th trace when asked\n"
    "  traces PATH --first F --count C [--filters FILE] [--migrate] [--set NAME=VALUE]...\n"
    "      prints traces F .. F+C-1, one a line, samples separated by commas (zeros outside the file);\n"
    "      --filters applies the filter chain of FILE, --migrate migrates the traces read as one block\n"
    "  render PATH --out FILE.png [--width W] [--height H] [--set N] [--first-profile K]\n"
    "         [--first-column C] [--first-sample S] [--filters FILE] [--migrate] [--set NAME=VALUE]...\n"
    "      paints the profile view of a .tvx project (profile set N, default 0) or of one profile\n"
    "      into a PNG of the window's size (default 1600 x 1000); filtered only with --filters\n"
    "  utm LAT LON [--regular]\n"
    "      WGS-84 latitude/longitude to UTM zone, northing and easting (--regular: no exception zones)\n"
    "  latlon ZONE NORTHING EASTING\n"
    "      WGS-84 UTM to latitude and longitude\n"
    "  map PATH --out FILE.png [--width W] [--height H] [--utm] [--grid] [--no-scales] [--set "
    "NAME=VALUE]...\n"
    "      draws the site map of a .tvx project, fitted as when first shown (default 1200 x 900)\n"
    "  export PROJECT.tvx --format ascii|trelwin|dxf|gpkg|geojson|kml|shp --out FILE [--type N] [--utm]\n"
    "         [--objects baselines,profiles,markers] [--radius R] [--set NAME=VALUE]...\n"
    "      writes every marker of the project: the marker table, the Trelwin point list of marker\n"
    "      type N (1-based, default 1; GPS projects only), a DXF drawing of the objects named\n"
    "      (default all) with circles of R tenths of a metre (1 to 1000, default 1), or GIS layers\n"
    "      (shp and geojson: a folder named FILE without its extension); --utm puts a GPS project's\n"
    "      table and layers on the UTM grid; prints the path written\n"
    "  convert PROJECT.tvx --out NEW.tvx --start LAT,LON --end LAT,LON [--yes] [--set NAME=VALUE]...\n"
    "      turns a baseline project into a GPS project from the positions of its first baseline's\n"
    "      start and end points, in decimal degrees (-3.5) or as D:M:S with each part signed\n"
    "      (-3:-30:0); a baseline whose length disagrees by more than 1 m converts only with --yes\n"
    "  import-segy FILE.sgy... --out FOLDER [--bits 16|32] [--trace-interval M] [--set NAME=VALUE]...\n"
    "      makes each SEG-Y file a profile of its name in FOLDER (16 bits unless --bits or the settings\n"
    "      say 32), with a coordinate file when its traces carry longitude and latitude; the trace\n"
    "      interval comes from the traces' coordinates unless given in metres; prints each header written\n"
    "  export-segy PROFILE --out FILE.sgy [--filters FILE] [--migrate] [--set NAME=VALUE]...\n"
    "      writes the profile's traces as IEEE floats, through the filter chain of FILE and migrated\n"
    "      as the view does when asked, with their positions; prints the path written\n"
    "  print PROJECT.tvx --out FILE.pdf [--map] [--set N] [--paper A4|A3|Letter] [--landscape] [--dpi D]\n"
    "        [--view-width W] [--view-height H] [--pages FROM-TO] [--filters FILE] [--migrate]\n"
    "        [--set NAME=VALUE]...\n"
    "      writes the radargram pages of profile set N (default 0), or with --map the site map, as printed\n"
    "      from a view of W x H pixels (default 1600 x 1000) on a printer of D dots per inch (default 600)\n"
    "      on the paper given (default A4 portrait, no printer margins); prints {\"pages\": N,\n"
    "      \"imageHeight\": h, \"columnsPerPage\": m, \"scale\": f}, the pages written\n"
    "  new PROJECT.tvx --baseline PROFILE... [--baseline PROFILE...]... [--set NAME=VALUE]...\n"
    "  new PROJECT.tvx --gps PROFILE... [--set NAME=VALUE]...\n"
    "      makes a baseline project, one baseline of each --baseline's profiles (data files or base\n"
    "      paths) in the order of their paths, 1 m apart, or a GPS project of profiles with coordinate\n"
    "      files; profiles from another folder are copied beside the project; prints the project\n"
    "  layout PROJECT.tvx --baseline N --interval D [--left] [--alternate] [--no-equal-interval]\n"
    "      lays out baseline N (1-based) as \"General\" does: D apart in the display unit, right of the\n"
    "      baseline start unless --left, every second profile reversed with --alternate; saves\n"
    "  geometry PROJECT.tvx --baseline N --profile K [--start X,Y] [--stop X,Y] [--distance D]\n"
    "           [--angle A] [--crossing L] [--shift-following] [--recalculate-directions] [--alternate]\n"
    "      places profile K of baseline N and the baseline's end points as \"Advanced properties\" does;\n"
    "      --shift-following moves the following profiles with a changed distance; saves\n"
    "--set overrides one of your settings for this run only (for example --set ProfSize=1).\n";

}  // namespace

// Every command returns this straight away on bad arguments, so its kUsage becomes the process's
// exit status.
int UsageError(const std::string& error) {
  // An empty error, as when no command is given, prints the usage alone.
  if (!error.empty()) std::cerr << "tarvix-cli: " << error << "\n";
  // The full usage goes to standard error as well, so none of it reaches standard output.
  std::cerr << kUsageText;
  return kUsage;
}

}  // namespace tarvix::cli

// Dispatches on the first argument: the command named there receives the remaining arguments, and
// its result is the exit status.
int main(int argc, char** argv) {
  using namespace tarvix::cli;
  // Each command has the same signature, taking the words after its name and returning an exit
  // status; a std::map looks them up by exact string, so table order does not matter.
  const std::map<std::string, int (*)(const std::vector<std::string>&)> commands = {
      {"info", RunInfo},
      {"traces", RunTraces},
      {"utm", RunUtm},
      {"latlon", RunLatLon},
      {"render", RunRender},
      {"map", RunMap},
      {"export", RunExport},
      {"convert", RunConvert},
      {"import-segy", RunImportSegy},
      {"export-segy", RunExportSegy},
      {"print", RunPrint},
      {"new", RunNew},
      {"layout", RunLayout},
      {"geometry", RunGeometry}};
  // Without a command only the usage text is printed.
  if (argc < 2) return UsageError("");
  // Raised after the argument check but before the command is looked up, so it precedes every
  // command's file work.
  tarvix::RaiseOpenFileLimit();  // a large project keeps a file open per profile
  const auto command = commands.find(argv[1]);
  // Names match exactly, so "Info" or "import_segy" is an unknown command.
  if (command == commands.end()) return UsageError(std::string("unknown command ") + argv[1]);
  // For example "tarvix-cli traces a.rad --first 0 --count 3" passes a.rad, --first, 0, --count
  // and 3.
  return command->second(std::vector<std::string>(argv + 2, argv + argc));
}
