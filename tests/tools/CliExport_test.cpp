/*
 * Drives the tool's export command on the export surveys and checks what it writes: byte for byte
 * against the writers' golden files, by content for point lists, drawings, shapefile folders and
 * GeoPackages, and by exit status and message text for refusals and usage errors. The fixture
 * gives each test a settings folder and a freshly written survey, and outputs are named in the
 * survey's folder unless a test says otherwise.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CliRunner.h"
#include "support/ExportSurvey.h"
#include "support/ScopedCurrentDirectory.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::RunCli;

// The export surveys, and a settings folder of the test's own.
struct ExportCliFixture {
  // Only builds the words of an export command; the caller runs them with RunCli.
  std::vector<std::string> Export(const std::string& project, std::vector<std::string> options) const {
    std::vector<std::string> words = {"export", project};
    words.insert(words.end(), options.begin(), options.end());
    return words;
  }
  // Outputs are named in `dir`, the folder the survey was given.
  std::string Out(const std::string& name) const { return dir.File(name); }
  std::string Config() const { return config.Path().string(); }

  testing::TempDir dir;
  testing::TempDir config;
  // Declared after `dir`, and members are built in declaration order, so `dir` exists before the
  // survey is made from its path.
  testing::ExportSurvey survey{dir.Path().string()};
};

// Golden files sit under the tests' source folder, TARVIX_TESTS_DIR.
std::string Golden(const std::string& file) { return std::string(TARVIX_TESTS_DIR) + "/" + file; }

TEST(CliExportTest, WritesEveryMarkerAsTheProgramsWritersDo) {
  // The same golden files as the writers' own tests, whose markers were all selected, under
  // the settings of those tests (which start from a left-handed map).
  const std::vector<std::string> tables = {"--set",        "ZeroLevel=20", "--set",
                                           "Type #0=Pipe", "--set",        "Type #6=Cable"};
  // The drawings need only the cable type; the tables also set ZeroLevel and the pipe type.
  const std::vector<std::string> drawings = {"--set", "Type #6=Cable"};
  struct Case {
    bool gps;
    std::vector<std::string> options;
    // A reference to one of the two lists above, which outlive the loop.
    const std::vector<std::string>& settings;
    const char* golden;
  };
  const Case cases[] = {
      {false, {"--format", "ascii"}, tables, "document/golden/site-table-m.txt"},
      {true,
       {"--format", "ascii", "--utm", "--set", "Units=1"},
       tables,
       "document/golden/track-table-utm.txt"},
      {false, {"--format", "dxf"}, drawings, "dxf/golden/site.dxf"},
      {true, {"--format", "dxf", "--radius", "10"}, drawings, "dxf/golden/track.dxf"},
  };
  for (const auto& c : cases) {
    ExportCliFixture f;
    auto words = f.Export(c.gps ? f.survey.gpsProject : f.survey.baselineProject, c.options);
    words.insert(words.end(), c.settings.begin(), c.settings.end());
    // Appended after the case's own options and settings: Orientation=0 and the output file, the
    // same for every case.
    words.insert(words.end(), {"--set", "Orientation=0", "--out", f.Out("out")});
    const auto result = RunCli(words, f.Config(), true);
    ASSERT_EQ(result.status, 0) << c.golden << ": " << result.out;
    // On success the tool prints just the written file's path.
    EXPECT_EQ(result.out, f.Out("out") + "\n");
    // Compared byte for byte, line endings included.
    EXPECT_EQ(ReadFileBytes(f.Out("out")), ReadFileBytes(Golden(c.golden))) << c.golden;
  }
}

TEST(CliExportTest, PointListsObjectsAndLayers) {
  ExportCliFixture f;
  const std::string config = f.Config();
  // The point list of type 3, the two markers of g1 and g2.
  auto result = RunCli(
      f.Export(f.survey.gpsProject, {"--format", "trelwin", "--type", "3", "--out", f.Out("p.txp")}), config);
  ASSERT_EQ(result.status, 0);
  // One CRLF line per marker of type 3: latitude, longitude and a third column, tab-separated with
  // fixed widths.
  EXPECT_EQ(ReadFileBytes(f.Out("p.txp")),
            "   55.700000\t   13.190000\t     0.00\r\n   55.700800\t   13.191400\t     0.70\r\n");
  // Profiles only: one line a baseline profile, and no layer of markers.
  result = RunCli(f.Export(f.survey.baselineProject,
                           {"--format", "dxf", "--objects", "profiles", "--out", f.Out("p.dxf")}),
                  config);
  ASSERT_EQ(result.status, 0);
  const std::string dxf = ReadFileBytes(f.Out("p.dxf"));
  // No CIRCLE entity, so no markers were drawn.
  EXPECT_EQ(dxf.find("CIRCLE"), std::string::npos);
  // The BaseLine layer name is looked for only after the ENTITIES section starts, so the layer
  // tables before it do not count.
  EXPECT_EQ(dxf.find("\r\nBaseLine\r\n", dxf.find("ENTITIES")), std::string::npos);
  // A shapefile goes into a folder, whose path is printed.
  result = RunCli(f.Export(f.survey.gpsProject, {"--format", "shp", "--utm", "--out", f.Out("layers.shp")}),
                  config);
  ASSERT_EQ(result.status, 0);
  // For shp the printed path is the folder named by the out file's stem, layers.
  EXPECT_EQ(result.out, f.Out("layers") + "\n");
  for (const char* file : {"markers.shp", "markers.dbf", "markers.prj", "profiles.shp"})
    EXPECT_TRUE(fs::exists(f.Out(std::string("layers/") + file))) << file;
  // A baseline project's GeoPackage, said to be in local metres.
  result = RunCli(f.Export(f.survey.baselineProject, {"--format", "gpkg", "--out", f.Out("site.gpkg")}),
                  config, true);
  ASSERT_EQ(result.status, 0);
  // The message is matched by substring, wherever it appears in the output.
  EXPECT_NE(result.out.find("local metres, without a coordinate system"), std::string::npos) << result.out;
}

TEST(CliExportTest, RefusalsAndBadUsage) {
  ExportCliFixture f;
  const std::string config = f.Config();
  struct Case {
    bool gps;
    std::vector<std::string> options;
    int status;
    const char* says;
  };
  // Status 1 is a refusal, 2 a usage error; each case is matched by a fragment of its message and
  // must not create x.
  const Case cases[] = {
      {false, {"--format", "trelwin", "--out", f.Out("x")}, 1, "is a baseline project"},
      {true,
       {"--format", "trelwin", "--type", "5", "--out", f.Out("x")},
       1,
       "There are no markers of such type!"},
      {true, {"--format", "dxf", "--objects", "baselines", "--out", f.Out("x")}, 1, "nothing to export"},
      {false, {"--format", "kml", "--out", f.Out("x")}, 1, "KML is read as longitude and latitude"},
      {false, {"--format", "ascii", "--out", f.Out("no/such/folder/x")}, 1, "cannot write"},
      {false, {"--out", f.Out("x")}, 2, "export needs --format and --out"},
      {false, {"--format", "pdf", "--out", f.Out("x")}, 2, "--format takes"},
      {true, {"--format", "trelwin", "--type", "0", "--out", f.Out("x")}, 2, "--type takes 1 to 14"},
      {true, {"--format", "trelwin", "--type", "15", "--out", f.Out("x")}, 2, "--type takes 1 to 14"},
      {false, {"--format", "dxf", "--radius", "0", "--out", f.Out("x")}, 2, "--radius takes 1 to 1000"},
      {false, {"--format", "dxf", "--radius", "1001", "--out", f.Out("x")}, 2, "--radius takes 1 to 1000"},
      {false, {"--format", "dxf", "--objects", "circles", "--out", f.Out("x")}, 2, "--objects takes"},
      {false, {"--format", "ascii", "--radius", "3", "--out", f.Out("x")}, 2, "are for --format dxf"},
      {false, {"--format", "dxf", "--type", "3", "--out", f.Out("x")}, 2, "--type is for --format trelwin"},
      {false, {"--format", "dxf", "--utm", "--out", f.Out("x")}, 2, "--utm is for"},
  };
  for (const auto& c : cases) {
    const auto result =
        RunCli(f.Export(c.gps ? f.survey.gpsProject : f.survey.baselineProject, c.options), config, true);
    EXPECT_EQ(result.status, c.status) << c.says;
    EXPECT_NE(result.out.find(c.says), std::string::npos) << result.out;
    EXPECT_FALSE(fs::exists(f.Out("x"))) << c.says;
  }
  // A project that does not exist is a refusal.
  EXPECT_EQ(RunCli({"export", f.Out("missing.tvx"), "--format", "ascii", "--out", f.Out("x")}, config).status,
            1);
  // Leaving out the project is a usage error.
  EXPECT_EQ(RunCli({"export", "--format", "ascii", "--out", f.Out("x")}, config).status, 2);
}

// Opening a project makes its folder the current one: names given relative to the folder the tool
// was started in still mean the files there, for the project and for what is written.
TEST(CliExportTest, RelativeNamesAreTakenFromTheStartFolder) {
  ExportCliFixture f;
  testing::TempDir start;
  testing::ScopedCurrentDirectory restore;
  fs::current_path(start.Path());
  // The survey's project named relative to the start folder.
  const std::string project = fs::relative(f.survey.baselineProject, start.Path()).string();
  const auto result = RunCli({"export", project, "--format", "dxf", "--out", "drawing.dxf"}, f.Config(), true);
  ASSERT_EQ(result.status, 0) << result.out;
  // The relative --out lands in the start folder, not beside the opened project.
  EXPECT_TRUE(fs::exists(start.File("drawing.dxf")));
  EXPECT_FALSE(fs::exists(f.Out("drawing.dxf")));
}

}  // namespace
}  // namespace tarvix
