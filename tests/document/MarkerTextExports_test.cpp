/*
 * Tests WriteMarkerTable and WriteTrelwinPoints directly on a project read from the export
 * surveys, with no document or dialogs. Selection is passed as a MarkerSelection predicate over
 * global marker indices. Tables are compared to golden files; Trelwin lists are compared to exact
 * strings. Every case builds a fresh fixture, so units set by one case never reach the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "document/MarkerTextExports.h"
#include "model/KTarvixProject.h"
#include "support/ExportSurvey.h"
#include "support/Golden.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::ExportSurvey;
using testing::MatchesGolden;
using testing::ReadFileBytes;

// Sets ZeroLevel to 20 and names types 0 and 6; the golden tables rely on these settings.
struct TextExportFixture {
  TextExportFixture() {
    app.settings().ZeroLevel = 20;
    app.settings().markerTypeNames[0] = "Pipe";
    app.settings().markerTypeNames[6] = "Cable";
  }
  const KTarvixProject& Open(const std::string& path) {
    EXPECT_TRUE(project.Read(path));
    return project;
  }
  // The lambda captures the set by value, so the predicate stays valid after this call returns.
  static MarkerSelection Rows(std::set<int> rows) {
    return [rows](int global) { return rows.count(global) != 0; };
  }

  testing::TestApp app;
  testing::TempDir dir;
  ExportSurvey survey{dir.Path().string()};
  KTarvixProject project;
};

std::string Golden(const std::string& name) { return std::string(TARVIX_GOLDEN_DIR) + "/" + name; }

TEST(MarkerTableTest, ThreeLayoutsInTheDisplayUnitOrInMetres) {
  struct Case {
    const char* golden;
    bool gps;
    int units;
    GpsTableCoordinates coordinates;
    std::set<int> selected;
  };
  // An empty selection still writes a file, matched by its own golden table.
  const Case cases[] = {
      {"site-table-m.txt", false, 0, GpsTableCoordinates::Utm, {0, 1, 2, 3, 4}},
      // Feet for the baseline project's positions and depths ...
      {"site-table-ft.txt", false, 1, GpsTableCoordinates::Utm, {0, 3, 4}},
      // ... but never for a GPS project's depth and altitude.
      {"track-table-utm.txt", true, 1, GpsTableCoordinates::Utm, {0, 1, 2}},
      {"track-table-deg.txt", true, 0, GpsTableCoordinates::LatitudeLongitude, {1, 2}},
      {"site-table-none.txt", false, 0, GpsTableCoordinates::Utm, {}},
  };
  for (const auto& c : cases) {
    TextExportFixture f;
    f.app.settings().Units = c.units;
    const KTarvixProject& project = f.Open(c.gps ? f.survey.gpsProject : f.survey.baselineProject);
    const std::string out = f.dir.File("table.txt");
    ASSERT_TRUE(WriteMarkerTable(out, project, TextExportFixture::Rows(c.selected), c.coordinates));
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(out), Golden(c.golden)));
  }
}

TEST(TrelwinPointsTest, TheSelectedMarkersOfTheChosenTypeOnly) {
  struct Case {
    int type;
    std::set<int> selected;
    int units;
    std::string expected;
  };
  // With Units 1, depths are written in feet: -0.10 m becomes -0.33 ft (0.1 × 3.28084 ≈ 0.328),
  // and 0.60 m becomes 1.97 ft. Latitude and longitude are unchanged.
  const Case cases[] = {
      {2, {0, 1, 2}, 0, "   55.700000\t   13.190000\t    -0.10\r\n   55.700800\t   13.191400\t     0.60\r\n"},
      {2, {0, 1, 2}, 1, "   55.700000\t   13.190000\t    -0.33\r\n   55.700800\t   13.191400\t     1.97\r\n"},
      {2, {2}, 0, "   55.700800\t   13.191400\t     0.60\r\n"},
      // A type with no selected marker writes an empty list.
      {0, {0, 2}, 0, ""},
  };
  for (const auto& c : cases) {
    TextExportFixture f;
    f.app.settings().Units = c.units;
    const KTarvixProject& project = f.Open(f.survey.gpsProject);
    const std::string out = f.dir.File("points.txp");
    ASSERT_TRUE(WriteTrelwinPoints(out, project, TextExportFixture::Rows(c.selected), c.type));
    EXPECT_EQ(ReadFileBytes(out), c.expected) << c.type;
  }
}

// Both writers return false, the missing folder is not created, and neither shows a message.
TEST(MarkerTextExportsTest, AFileThatCannotBeWrittenIsNotWrittenAtAll) {
  TextExportFixture f;
  const KTarvixProject& project = f.Open(f.survey.gpsProject);
  const std::string out = f.dir.File("no/such/folder/table.txt");
  const auto all = [](int) { return true; };
  EXPECT_FALSE(WriteMarkerTable(out, project, all, GpsTableCoordinates::Utm));
  EXPECT_FALSE(WriteTrelwinPoints(out, project, all, 2));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(out).parent_path()));
  EXPECT_TRUE(f.app.ui.messages.empty());
}

}  // namespace
}  // namespace tarvix
