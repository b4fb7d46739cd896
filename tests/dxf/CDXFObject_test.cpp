#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "DxfReaders.h"
#include "dxf/CDXFObject.h"
#include "dxf/CDXFWriterState.h"
#include "model/GpsPosition.h"
#include "model/KTarvixProject.h"
#include "support/ExportSurvey.h"
#include "support/Golden.h"
#include "support/ProjectBuilder.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::DxfReading;
using testing::ExportSurvey;
using testing::ReadFileBytes;

constexpr std::uint8_t kAll = CDXFObject::kBaselines | CDXFObject::kProfiles | CDXFObject::kMarkers;

// The export surveys, and a fresh writer state: handles start at 1 in every test.
struct DxfFixture {
  DxfFixture() { app.settings().markerTypeNames[6] = "Cable"; }

  const KTarvixProject& Open(const std::string& path) {
    EXPECT_TRUE(project.Read(path));
    return project;
  }
  // Writes the project's drawing and returns its bytes.
  std::string Export(
      std::uint8_t content, int radius, int coordOrder = 0,
      MarkerSelection selected = [](int) { return true; }) {
    CDXFObject dxf(project, std::move(selected), content, radius, coordOrder);
    EXPECT_TRUE(dxf.Write(Out()));
    return ReadFileBytes(Out());
  }
  std::string Out() const { return dir.File("out.dxf"); }

  testing::TestApp app;
  ScopedDxfWriterState writer;
  testing::TempDir dir;
  ExportSurvey survey{dir.Path().string()};
  KTarvixProject project;
};

std::string Golden(const std::string& name) { return std::string(TARVIX_GOLDEN_DIR) + "/" + name; }

// The file's group code and value pairs.
std::vector<std::pair<int, std::string>> Groups(const std::string& dxf) {
  std::vector<std::pair<int, std::string>> groups;
  std::istringstream lines(dxf);
  std::string code, value;
  while (std::getline(lines, code) && std::getline(lines, value)) {
    const auto first = value.find_first_not_of(' ');
    const auto last = value.find_last_not_of(" \r");
    groups.emplace_back(std::stoi(code),
                        first == std::string::npos ? "" : value.substr(first, last - first + 1));
  }
  return groups;
}

std::vector<unsigned> Handles(const std::string& dxf) {
  std::vector<unsigned> handles;
  for (const auto& [code, value] : Groups(dxf))
    if (code == 5) handles.push_back(static_cast<unsigned>(std::stoul(value)));
  return handles;
}

TEST(CDXFObjectTest, DrawingsOfABaselineAndAGpsProjectAreWrittenByteForByte) {
  // The baseline project's markers are of types 3, 1, 3, 21 and 7 in that order: type 3 takes
  // the first layers (colour 2, its depth circles colour 0), type 1 the second. In the GPS
  // project "Base Line" stays checked and draws nothing; its first marker lies at the first
  // arrival under an antenna 0.5 m below a fix at 100 m, so both circles are at 99.5 m.
  struct Case {
    const char* golden;
    bool gps;
    int radius;
  };
  for (const Case& c : {Case{"site.dxf", false, 1}, Case{"track.dxf", true, 10}}) {
    DxfFixture f;
    f.Open(c.gps ? f.survey.gpsProject : f.survey.baselineProject);
    EXPECT_TRUE(testing::MatchesGolden(f.Export(kAll, c.radius), Golden(c.golden)));
  }
}

TEST(CDXFObjectTest, TwoIndependentReadersSeeTheLayersEntitiesAndCoordinates) {
  struct Case {
    const char* name;
    bool gps;
    std::uint8_t content;
    std::map<std::string, int> entitiesByLayer;
    std::map<std::string, int> layerColours;
  };
  const Case cases[] = {
      {"baseline project",
       false,
       kAll,
       {{"BaseLine", 2},
        {"Profiles", 3},
        {"Markers - type #3 depth1", 2},
        {"Markers - type #3 depth2", 2},
        {"Markers - type #1 depth1", 1},
        {"Markers - type #1 depth2", 1},
        {"Markers - type #21 depth1", 1},
        {"Markers - type #21 depth2", 1},
        {"Markers - Cable depth1", 1},
        {"Markers - Cable depth2", 1}},
       {{"BaseLine", 1},
        {"Profiles", 5},
        {"Markers - type #3 depth1", 2},
        {"Markers - type #1 depth2", 3},
        {"Markers - type #21 depth1", 5},
        {"Markers - Cable depth2", 7}}},
      // Without markers the layer table lists only the baselines' and the profiles' layers.
      {"no markers",
       false,
       CDXFObject::kBaselines | CDXFObject::kProfiles,
       {{"BaseLine", 2}, {"Profiles", 3}},
       {}},
      // A GPS profile is drawn through its fixes, two lines for three fixes.
      {"GPS project",
       true,
       kAll,
       {{"Profiles", 4},
        {"Markers - type #3 depth1", 2},
        {"Markers - type #3 depth2", 2},
        {"Markers - type #1 depth1", 1},
        {"Markers - type #1 depth2", 1}},
       {{"Profiles", 5}, {"Markers - type #3 depth1", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DxfFixture f;
    f.Open(c.gps ? f.survey.gpsProject : f.survey.baselineProject);
    const bool markers = c.content & CDXFObject::kMarkers;
    f.Export(c.content, 1, 0, [markers](int) { return markers; });

    DxfReading ezdxf, gdal;
    ASSERT_TRUE(testing::ReadWithEzdxf(f.Out(), ezdxf));
    ASSERT_TRUE(testing::ReadWithGdal(f.Out(), gdal));
    EXPECT_EQ(ezdxf.errors, std::vector<std::string>{});
    EXPECT_EQ(gdal.errors, std::vector<std::string>{});
    EXPECT_EQ(ezdxf.version, "AC1009");
    EXPECT_EQ(ezdxf.measurement, 1);
    EXPECT_EQ(ezdxf.CountByLayer(), c.entitiesByLayer);
    EXPECT_EQ(gdal.CountByLayer(), c.entitiesByLayer);
    for (const auto& [layer, colour] : c.layerColours) EXPECT_EQ(ezdxf.layers.at(layer), colour) << layer;
    if (!markers) {
      // ezdxf adds its own "0" and "Defpoints"; the file itself holds no more than these two.
      std::set<std::string> listed;
      for (const auto& [layer, colour] : ezdxf.layers)
        if (layer != "0" && layer != "Defpoints") listed.insert(layer);
      EXPECT_EQ(listed, (std::set<std::string>{"BaseLine", "Profiles"}));
    }
    ASSERT_EQ(ezdxf.entities.size(), gdal.entities.size());
    for (std::size_t i = 0; i < ezdxf.entities.size(); ++i) {
      const auto& a = ezdxf.entities[i];
      const auto& b = gdal.entities[i];
      EXPECT_EQ(a.type, b.type) << i;
      ASSERT_EQ(a.points.size(), b.points.size()) << i;
      for (std::size_t p = 0; p < a.points.size(); ++p) {
        EXPECT_NEAR(a.points[p].x, b.points[p].x, 1e-6) << i;
        EXPECT_NEAR(a.points[p].y, b.points[p].y, 1e-6) << i;
        EXPECT_NEAR(a.points[p].z, b.points[p].z, 1e-6) << i;
      }
      EXPECT_NEAR(a.radius, b.radius, 1e-3) << i;
    }
  }
}

TEST(CDXFObjectTest, MarkerCirclesLieAtTheirTracesDepthAndSurface) {
  DxfFixture f;
  f.app.settings().ZeroLevel = 20;
  f.Open(f.survey.baselineProject);
  f.Export(kAll, 1);
  DxfReading ezdxf;
  ASSERT_TRUE(testing::ReadWithEzdxf(f.Out(), ezdxf));
  // The baselines run from (0, 0) to (10, 0); p1 crosses at 2 m, its trace 10 lies 0.5 m along
  // it, and its marker's sample 120 is 100 samples of 5 mm below the first arrival.
  EXPECT_EQ(ezdxf.entities[0].type, "LINE");
  EXPECT_EQ(ezdxf.entities[0].points, (std::vector<point3D>{{0, 0, 0}, {10, 0, 0}}));
  const auto& depth = ezdxf.entities[2];
  const auto& surface = ezdxf.entities[3];
  EXPECT_EQ(depth.type, "CIRCLE");
  EXPECT_NEAR(depth.points[0].x, 2.0, 1e-6);  // pi of six decimals turns the profile a hair
  EXPECT_NEAR(depth.points[0].y, -0.5, 1e-6);
  EXPECT_NEAR(depth.points[0].z, -0.5, 1e-9);
  EXPECT_NEAR(surface.points[0].z, 0.0, 1e-9);
  EXPECT_DOUBLE_EQ(depth.radius, 0.1);
  EXPECT_EQ(depth.colour, 0);
  EXPECT_EQ(surface.colour, 7);

  // A GPS marker in metres of its UTM zone, at the antenna's ground level less its depth.
  DxfFixture g;
  g.app.settings().ZeroLevel = 20;
  g.Open(g.survey.gpsProject);
  g.Export(kAll, 1);
  ASSERT_TRUE(testing::ReadWithEzdxf(g.Out(), ezdxf = {}));
  const auto& gps = ezdxf.entities[4];  // after g1's two track lines and its first marker
  const point3D at = g.project.sets[0]->profiles[0]->GetTracePosition(25);
  const UtmCoordinate utm = UtmOf(at);
  EXPECT_NEAR(gps.points[0].x, utm.easting, 1e-6);
  EXPECT_NEAR(gps.points[0].y, utm.northing, 1e-6);
  EXPECT_NEAR(gps.points[0].z, at.z - 0.5 - 0.5, 1e-9);
}

TEST(CDXFObjectTest, FeetEastingOrderAndRunningHandles) {
  DxfFixture f;
  f.Open(f.survey.baselineProject);
  const std::string first = f.Export(kAll, 10);

  // A second export in the same run continues the handles of the first.
  const std::string second = f.Export(kAll, 10);
  const auto firstHandles = Handles(first);
  const auto secondHandles = Handles(second);
  ASSERT_FALSE(firstHandles.empty());
  EXPECT_EQ(firstHandles.front(), 1u);
  EXPECT_EQ(secondHandles.front(), firstHandles.back() + 1);
  EXPECT_EQ(secondHandles.size(), firstHandles.size());

  // Feet: $MEASUREMENT 0, and a radius of 10 tenths is one metre in feet.
  f.app.settings().Units = 1;
  const auto feet = Groups(f.Export(kAll, 10));
  EXPECT_EQ(feet[4], (std::pair<int, std::string>{9, "$MEASUREMENT"}));
  EXPECT_EQ(feet[5], (std::pair<int, std::string>{70, "0"}));
  std::set<std::string> radii;
  for (const auto& [code, value] : feet)
    if (code == 40) radii.insert(value);
  EXPECT_EQ(radii, std::set<std::string>{"3.280839895013e+000"});
  // The first line is the first baseline, which ends at 10 m.
  const auto line = std::find(feet.begin(), feet.end(), std::pair<int, std::string>{0, "LINE"});
  ASSERT_LT(line + 7, feet.end());
  EXPECT_EQ(line[7], (std::pair<int, std::string>{11, "3.280839895013e+001"}));

  // Northing first swaps the values of 10/20 and 11/21, never 30/31.
  f.app.settings().Units = 0;
  auto eastingFirst = Groups(f.Export(kAll, 1, 0));
  const auto northingFirst = Groups(f.Export(kAll, 1, 1));
  ASSERT_EQ(eastingFirst.size(), northingFirst.size());
  for (std::size_t i = 0; i + 1 < eastingFirst.size(); ++i) {
    if (eastingFirst[i].first == 5) eastingFirst[i].second = northingFirst[i].second;  // handles ran on
    if (eastingFirst[i].first == 10 || eastingFirst[i].first == 11)
      std::swap(eastingFirst[i].second, eastingFirst[i + 1].second);
  }
  EXPECT_EQ(eastingFirst, northingFirst);
}

TEST(CDXFObjectTest, TypesBeyondTheSeventhGetLayersOfTheirOwn) {
  testing::TestApp app;
  ScopedDxfWriterState writer;
  testing::TempDir dir;
  testing::SurveyBuilder survey(dir.Path().string());
  survey.Profile("many", 8, 20);
  std::string markers = "HEADER VERSION:100\r\n";
  for (int type = 0; type < 9; ++type)
    markers += std::to_string(type) + "\t1\t" + std::to_string(type) + "\t\r\n";
  survey.Markers("many", markers);
  KTarvixProject project;
  ASSERT_TRUE(
      project.Read(testing::ProjectBuilder(dir.Path().string()).BaselineProject("many", {{{"many", 5}}})));
  CDXFObject dxf(
      project, [](int) { return true; }, kAll, 1, 0);
  const std::string out = dir.File("many.dxf");
  ASSERT_TRUE(dxf.Write(out));

  DxfReading ezdxf, gdal;
  ASSERT_TRUE(testing::ReadWithEzdxf(out, ezdxf));
  ASSERT_TRUE(testing::ReadWithGdal(out, gdal));
  EXPECT_EQ(ezdxf.errors, std::vector<std::string>{});
  EXPECT_EQ(ezdxf.layers.at("Markers - type #7 depth1"), 8);
  EXPECT_EQ(ezdxf.layers.at("Markers - type #8 depth1"), 30);
  EXPECT_EQ(ezdxf.layers.at("Markers - type #9 depth2"), 50);
  EXPECT_EQ(gdal.CountByLayer().at("Markers - type #9 depth2"), 1);
  for (const auto& entity : ezdxf.entities)
    EXPECT_TRUE(entity.layer != "Markers - type #8 depth2" || entity.colour == 30) << entity.colour;

  // The next export, of two types, names only their layers.
  CDXFObject fewer(
      project, [](int global) { return global < 2; }, kAll, 1, 0);
  ASSERT_TRUE(fewer.Write(out));
  ASSERT_TRUE(testing::ReadWithEzdxf(out, ezdxf = {}));
  std::set<std::string> layers;
  for (const auto& [layer, colour] : ezdxf.layers) layers.insert(layer);
  EXPECT_EQ(layers, (std::set<std::string>{"0", "Defpoints", "BaseLine", "Profiles",
                                           "Markers - type #1 depth1", "Markers - type #1 depth2",
                                           "Markers - type #2 depth1", "Markers - type #2 depth2"}));
}

TEST(CDXFObjectTest, AFileThatCannotBeWrittenIsNotWritten) {
  DxfFixture f;
  f.Open(f.survey.baselineProject);
  CDXFObject dxf(
      f.project, [](int) { return true; }, kAll, 1, 0);
  EXPECT_FALSE(dxf.Write(f.dir.File("no/such/folder/out.dxf")));
  EXPECT_FALSE(std::filesystem::exists(f.dir.File("no")));
}

}  // namespace
}  // namespace tarvix
