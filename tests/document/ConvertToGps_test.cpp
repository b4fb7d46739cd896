// Converting a baseline project into a GPS project. Expected positions come from PROJ, an
// independent UTM implementation.
#include <proj.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "document/CConvertDlg.h"
#include "document/CTarvixDoc.h"
#include "document/RecordingViews.h"
#include "document/UtmBaseline.h"
#include "model/KBaseLineProfile.h"
#include "model/KGPSProfile.h"
#include "support/FailingDisk.h"
#include "support/ProjectBuilder.h"
#include "support/ScopedCurrentDirectory.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;
namespace fs = std::filesystem;

constexpr double kTraceInterval = 0.5;
constexpr const char* kLengthQuestion =
    "Coordinates for base line can be wrong because its counted length differs more than 1 meter from the "
    "given one! Do you want to proceed anyway?";

// UTM zone 33 north on WGS-84, by PROJ: degrees in, metres out, and back.
class ProjZone33 {
 public:
  ProjZone33()
      : context_(proj_context_create()),
        utm_(proj_create(context_,
                         "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad "
                         "+step +proj=utm +zone=33 +datum=WGS84")) {}
  ~ProjZone33() {
    proj_destroy(utm_);
    proj_context_destroy(context_);
  }
  ProjZone33(const ProjZone33&) = delete;
  ProjZone33& operator=(const ProjZone33&) = delete;

  // Easting in x, northing in y.
  point3D ToGrid(double latitude, double longitude) const {
    const PJ_COORD grid = proj_trans(utm_, PJ_FWD, proj_coord(longitude, latitude, 0, 0));
    return {grid.xy.x, grid.xy.y, 0};
  }

 private:
  PJ_CONTEXT* context_;
  PJ* utm_;
};

double Distance(const point3D& a, const point3D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

CConvertDlg::Angle Dms(int degrees, int minutes, double seconds) { return {degrees, minutes, seconds}; }

// The end points of the example: 55° 42' 0'' N 13° 12' 0'' E, and 3'' further north.
CConvertDlg LundEndPoints() {
  CConvertDlg points;
  points.startLatitude = Dms(55, 42, 0);
  points.startLongitude = Dms(13, 12, 0);
  points.endLatitude = Dms(55, 42, 3);
  points.endLongitude = Dms(13, 12, 0);
  return points;
}

// A folder of profiles with a baseline project over them, and a document over a recorded host.
struct ConversionFixture {
  ConversionFixture() {
    app.settings().Orientation = 1;  // right handed: a profile at 90 degrees turns clockwise
    doc->AttachView(profileView);
    doc->AttachView(mapView);
  }

  // A profile of `traces` traces half a metre apart, with the companion files asked for.
  void Profile(const std::string& name, int traces, bool add = false, bool em = false) {
    survey.Header(name, {"SAMPLES:4", "LAST TRACE:" + std::to_string(traces), "DISTANCE FLAG:1",
                         "DISTANCE INTERVAL:" + std::to_string(kTraceInterval)});
    survey.Data16(name, 4, traces);
    survey.Markers(name, "HEADER VERSION:100\r\n3\t1\t2\tstone\r\n");
    if (add) WriteFileBytes(folder + name + ".add", "add of " + name);
    if (em) WriteFileBytes(folder + name + ".em", "em of " + name);
  }
  // The project "site": profiles p1, p2, p3 crossing a baseline of this length along local x.
  std::string ThreeProfileSite(double baselineLength, int traces = 41) {
    Profile("p1", traces, true, true);
    Profile("p2", traces, true);
    Profile("p3", traces);
    return projects.BaselineProject("site", {{{"p1", 10, 90, 5}, {"p2", 40, 90, 5}, {"p3", 80, 90, 5}}},
                                    {{0, 0, baselineLength, 0}});
  }
  void Open(const std::string& path) { ASSERT_TRUE(doc->OnOpenDocument(path)) << path; }
  bool Convert(const std::string& newName, const CConvertDlg& endPoints = LundEndPoints()) {
    return doc->ConvertBaselineProjectToGps(folder + newName + ".tvx", endPoints);
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
      names.insert(fs::relative(entry.path(), dir.Path()).string());
    return names;
  }
  // First and last trace of every profile, set by set, in the project's plan.
  std::vector<point3D> EndsOfProfiles() const {
    std::vector<point3D> ends;
    for (const auto& set : doc->project.sets)
      for (const auto& profile : set->profiles) {
        ends.push_back(profile->GetTracePosition(0));
        ends.push_back(profile->GetTracePosition(profile->header.lastTrace - 1));
      }
    return ends;
  }
  // The fixes of every converted profile, on the grid of zone 33 by PROJ.
  std::vector<point3D> FixesOnTheGrid() const {
    std::vector<point3D> fixes;
    for (const auto& profile : doc->project.sets.at(0)->profiles)
      for (const auto& fix : dynamic_cast<const KGPSProfile&>(*profile).coords)
        fixes.push_back(proj.ToGrid(fix->latitude, fix->longitude));
    return fixes;
  }
  bool HoldsTheSiteAsItWas(const std::string& sitePath, std::size_t profiles) const {
    std::size_t count = 0;
    for (const auto& set : doc->project.sets) count += set->profiles.size();
    return doc->project.version == 1 && doc->project.basePath + ".tvx" == sitePath && count == profiles &&
           doc->GetPathName().empty() && host.recentFiles.empty();
  }

  testing::TestApp app;
  testing::ScopedCurrentDirectory currentDirectory;
  testing::TempDir dir;
  std::string folder = dir.Path().string() + "/";
  testing::SurveyBuilder survey{dir.Path().string()};
  testing::ProjectBuilder projects{dir.Path().string()};
  testing::RecordingHost host;
  testing::RecordingProfileView profileView{host.log};
  testing::RecordingMapView mapView{host.log};
  std::unique_ptr<CTarvixDoc> doc = std::make_unique<CTarvixDoc>(host);
  ProjZone33 proj;
};

TEST(CConvertDlgTest, RefusesMinutesOrSecondsOfSixtyAndAddsThePartsAsTyped) {
  struct Case {
    CConvertDlg::Angle angle;
    bool accepted;
    double decimal;
  };
  const Case cases[] = {
      {Dms(55, 59, 59.999), true, 55 + 59 / 60.0 + 59.999 / 3600},
      {Dms(55, 60, 0), false, 56},
      {Dms(55, 0, 60.0), false, 55 + 60 / 3600.0},
      {Dms(-3, 30, 0), true, -2.5},  // each part keeps its own sign
      {Dms(-3, -30, 0), true, -3.5},
      {Dms(-3, -60, 0), false, -4},
  };
  for (const auto& c : cases) {
    testing::TestApp app;
    CConvertDlg dialog;
    dialog.endLongitude = c.angle;
    EXPECT_EQ(dialog.OnOK(), c.accepted) << c.decimal;
    EXPECT_DOUBLE_EQ(c.angle.Decimal(), c.decimal);
    if (c.accepted) {
      EXPECT_TRUE(app.ui.messages.empty());
    } else {
      ASSERT_EQ(app.ui.messages.size(), 1u);
      EXPECT_EQ(app.ui.messages[0].text, "Minutes and seconds can't have value more than 60!");
    }
  }
  // Decimal degrees split into parts that add up again, each with the angle's sign.
  const auto west = CConvertDlg::Angle::FromDecimal(-3.5);
  EXPECT_EQ(west.degrees, -3);
  EXPECT_EQ(west.minutes, -30);
  EXPECT_NEAR(CConvertDlg::Angle::FromDecimal(13.2).Decimal(), 13.2, 1e-12);
}

TEST(ConvertToGpsTest, ConvertsEveryProfileUnderItsNewNameWithFixesWhereTheBaselinePutsIt) {
  ConversionFixture f;
  const std::string site = f.ThreeProfileSite(92.7);
  WriteFileBytes(f.folder + "Project3.tvx", "");
  f.Open(site);
  const std::string siteFile = ReadFileBytes(site);
  // A marker placed since the last save goes into the new project.
  f.doc->project.sets[0]->profiles[0]->markers.items[0].comment = "stone, moved";
  f.doc->SetModifiedFlag();
  f.app.ui.SaveFile(f.folder + "Site.tvx").Dialog(CConvertDlg::kName, [](DialogModel& model) {
    auto& dialog = static_cast<CConvertDlg&>(model);
    EXPECT_EQ(dialog.startLatitude.Decimal(), 0);
    dialog = LundEndPoints();
    return true;
  });

  f.doc->ConvertBaselineProjectToGps();

  EXPECT_TRUE(f.app.ui.messages.empty()) << f.app.ui.messages.front().text;
  ASSERT_EQ(f.app.ui.fileDialogs.size(), 1u);
  const auto& request = f.app.ui.fileDialogs[0];
  EXPECT_EQ(request.initialName, f.folder + "Project5");  // one above the next new project's number
  EXPECT_EQ(request.filter, "Tarvix project files (*.tvx)|*.tvx|All files (*.*)|*.*||");
  EXPECT_EQ(request.defaultExtension, "tvx");
  EXPECT_TRUE(request.overwritePrompt);

  // Every profile's files under the new name, the companions where there were any.
  const char* const sources[] = {"p1", "p2", "p3"};
  for (int i = 0; i < 3; ++i) {
    const std::string from = f.folder + sources[i];
    const std::string to = f.folder + "Site000" + std::to_string(i + 1);
    for (const char* ext : {".rad", ".rd3", ".add", ".em"}) {
      EXPECT_EQ(fs::exists(to + ext), fs::exists(from + ext)) << to << ext;
      if (fs::exists(from + ext)) {
        EXPECT_EQ(ReadFileBytes(to + ext), ReadFileBytes(from + ext)) << to << ext;
      }
    }
  }
  EXPECT_EQ(ReadFileBytes(f.folder + "Site0001.mrk"), "HEADER VERSION:100\r\n3\t1\t2\tstone, moved\r\n");
  EXPECT_EQ(ReadFileBytes(f.folder + "Site.tvx"),
            "VERSION:2\r\nNUMBER_OF_PROFILES:3\r\nSite0001\r\nSite0002\r\nSite0003\r\n");
  EXPECT_EQ(ReadFileBytes(site), siteFile);
  EXPECT_EQ(ReadFileBytes(f.folder + "p1.mrk"), "HEADER VERSION:100\r\n3\t1\t2\tstone\r\n");

  // The document holds the new project, read back from its files.
  ASSERT_EQ(f.doc->project.version, 2);
  ASSERT_EQ(f.doc->project.sets.size(), 1u);
  ASSERT_EQ(f.doc->project.sets[0]->profiles.size(), 3u);
  EXPECT_EQ(f.doc->project.sets[0]->profiles[1]->GetDataPath(), f.folder + "Site0002.rd3");
  EXPECT_EQ(f.doc->GetPathName(), f.folder + "Site.tvx");
  EXPECT_EQ(f.host.recentFiles, std::vector<std::string>{f.folder + "Site.tvx"});
  EXPECT_FALSE(f.doc->IsModified());
  EXPECT_EQ(f.doc->state.profileShift, (std::vector<std::vector<std::int32_t>>{{0, 0, 0}}));
  EXPECT_EQ(f.host.log, (testing::EventLog{"title", "profile reload", "profile scroll bars",
                                           "profile repaint", "map initial update", "map repaint"}));

  // Two fixes a profile, at its first and last trace, counted from 1, where PROJ puts the
  // traces along the baseline's grid direction and clockwise across it.
  const point3D start = f.proj.ToGrid(55.7, 13.2);
  const point3D end = f.proj.ToGrid(55.7 + 3 / 3600.0, 13.2);
  const double length = Distance(start, end);
  const point3D along{(end.x - start.x) / length, (end.y - start.y) / length, 0};
  const point3D across{along.y, -along.x, 0};
  const double crossings[] = {10, 40, 80};
  const auto fixes = f.FixesOnTheGrid();
  ASSERT_EQ(fixes.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    const auto& coords = dynamic_cast<const KGPSProfile&>(*f.doc->project.sets[0]->profiles[i]).coords;
    EXPECT_EQ(coords[0]->trace, 1);
    EXPECT_EQ(coords[1]->trace, 41);
    for (int k : {0, 1}) {
      const double s = (k == 0 ? 0 : 40) * kTraceInterval - 5;
      const point3D expected{start.x + along.x * crossings[i] + across.x * s,
                             start.y + along.y * crossings[i] + across.y * s, 0};
      EXPECT_LT(Distance(fixes[static_cast<std::size_t>(2 * i + k)], expected), 0.01) << "profile " << i;
    }
  }
}

TEST(ConvertToGpsTest, ABaselineWhoseLengthDisagreesByAMetreAsksFirst) {
  // The example's end points lie 92.76 m apart on the grid of zone 33U.
  const CConvertDlg points = LundEndPoints();
  const UtmBaseline grid(points, {0, 0, 0}, {92.7, 0, 0});
  EXPECT_EQ(grid.start.zone, "33U");
  EXPECT_NEAR(grid.start.northing, 6174159.3, 0.05);
  EXPECT_NEAR(grid.start.easting, 386876.7, 0.05);
  EXPECT_NEAR(grid.GridLength(), 92.76, 0.005);
  EXPECT_FALSE(grid.ZonesDiffer());

  struct Case {
    double baselineLength;
    std::optional<MessageAnswer> answer;
    bool converted;
  };
  const Case cases[] = {
      {92.7, std::nullopt, true}, {95, MessageAnswer::No, false}, {95, MessageAnswer::Yes, true}};
  for (const auto& c : cases) {
    ConversionFixture f;
    const std::string site = f.ThreeProfileSite(c.baselineLength);
    f.Open(site);
    if (c.answer) f.app.ui.Answer(*c.answer);
    const auto before = f.Files();
    EXPECT_EQ(f.Convert("Site"), c.converted) << c.baselineLength;
    EXPECT_EQ(f.app.ui.MessageTexts(),
              c.answer ? std::vector<std::string>{kLengthQuestion} : std::vector<std::string>{});
    if (c.converted) {
      EXPECT_EQ(f.doc->project.version, 2);
      EXPECT_TRUE(fs::exists(f.folder + "Site0003.cor"));
    } else {
      EXPECT_TRUE(f.HoldsTheSiteAsItWas(site, 3));
      EXPECT_EQ(f.Files(), before);
    }
  }
}

// Every baseline of the project shares one local plan; the conversion carries all of it onto the
// grid, so the profiles of the second baseline keep their place beside those of the first.
TEST(ConvertToGpsTest, ProfilesOfEveryBaselineKeepTheirPlaceOnTheGrid) {
  ConversionFixture f;
  for (const char* name : {"a1", "a2", "b1", "b2"}) f.Profile(name, 61);
  const std::string site = f.projects.BaselineProject(
      "site", {{{"a1", 10, 90, 5}, {"a2", 60, 120, 8}}, {{"b1", 15, 270, 3}, {"b2", 30, 90, 0}}},
      {{0, 0, 92.7, 0}, {-20, 40, 40, 70}});
  f.Open(site);
  const auto local = f.EndsOfProfiles();

  ASSERT_TRUE(f.Convert("Site"));
  ASSERT_EQ(f.doc->project.sets.at(0)->profiles.size(), 4u);
  EXPECT_EQ(f.doc->project.sets[0]->profiles[3]->GetDataPath(), f.folder + "Site0004.rd3");
  const auto grid = f.FixesOnTheGrid();
  ASSERT_EQ(grid.size(), local.size());
  for (std::size_t i = 0; i < grid.size(); ++i)
    for (std::size_t j = i + 1; j < grid.size(); ++j)
      EXPECT_NEAR(Distance(grid[i], grid[j]), Distance(local[i], local[j]), 0.01) << i << " to " << j;
  // Turned, not mirrored: every triangle of trace positions keeps its signed area.
  const auto signedArea = [](const point3D& a, const point3D& b, const point3D& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  for (std::size_t i : {1u, 3u, 5u}) {
    ASSERT_GT(std::fabs(signedArea(local[0], local[i], local[7])), 100) << i;
    EXPECT_NEAR(signedArea(grid[0], grid[i], grid[7]), signedArea(local[0], local[i], local[7]), 1.0) << i;
  }
}

// A failed copy leaves the baseline project open as it was and no new file behind; a file an
// earlier conversion wrote under the same name is put back.
TEST(ConvertToGpsTest, AFailedCopyIsReportedAndLeavesEverythingAsItWas) {
  struct Case {
    const char* name;
    const char* newFolder;  // where the new project goes, below the survey's folder
    std::function<bool(const std::function<bool()>&)> run;
    const char* failedSource;
  };
  const Case cases[] = {
      {"full disk", "",
       [](const std::function<bool()>& convert) {
         bool result = false;
         testing::WithFullDisk(4000, [&] { result = convert(); });
         return result;
       },
       "p1.rd3"},
      {"read-only folder", "out/",
       [](const std::function<bool()>& convert) { return testing::InReadOnlyProcess(convert); }, "p1.add"},
  };
  for (const auto& c : cases) {
    ConversionFixture f;
    const std::string site = f.ThreeProfileSite(92.7, 1000);  // data files of 8000 bytes
    fs::create_directories(f.folder + c.newFolder);
    WriteFileBytes(f.folder + c.newFolder + "Site0001.rad", "earlier");
    fs::permissions(f.folder + c.newFolder, fs::perms(c.newFolder[0] ? 0555 : 0755));
    f.Open(site);
    const auto before = f.Files();

    const bool heldUp = c.run([&] {
      const bool converted =
          f.doc->ConvertBaselineProjectToGps(f.folder + c.newFolder + "Site.tvx", LundEndPoints());
      const auto& shown = f.app.ui.messages;
      const bool reported = shown.size() == 1 && shown[0].caption == "Error" &&
                            shown[0].text == "Cannot copy file:\n" + f.folder + c.failedSource +
                                                 "\nThe project was not converted.";
      return !converted && reported && f.HoldsTheSiteAsItWas(site, 3);
    });
    EXPECT_TRUE(heldUp) << c.name;
    fs::permissions(f.folder + c.newFolder, fs::perms(0755));
    EXPECT_EQ(f.Files(), before) << c.name;
    EXPECT_EQ(ReadFileBytes(f.folder + c.newFolder + "Site0001.rad"), "earlier") << c.name;
  }
}

TEST(ConvertToGpsTest, SaysWhyItCannotConvertAndWarnsOfTwoZones) {
  struct Case {
    const char* name;
    std::function<std::string(ConversionFixture&)> project;
    CConvertDlg endPoints;
    std::vector<std::string> messages;
    bool converted;
  };
  CConvertDlg twoZones = LundEndPoints();
  twoZones.startLongitude = Dms(17, 59, 59);  // zone 33
  twoZones.endLongitude = Dms(18, 0, 1);      // zone 34
  const std::string emptyFirst =
      "The first baseline has no profiles, so there is no baseline to place the project by.";
  const Case cases[] = {
      {"no baselines",
       [](ConversionFixture& f) { return f.projects.BaselineProject("site", {}); },
       LundEndPoints(),
       {emptyFirst},
       false},
      {"empty first baseline",
       [](ConversionFixture& f) {
         f.Profile("p1", 41);
         return f.projects.BaselineProject("site", {{}, {{"p1", 10, 90, 5}}});
       },
       LundEndPoints(),
       {emptyFirst},
       false},
      {"the new files would replace old ones",
       [](ConversionFixture& f) {
         f.Profile("Site0002", 41);
         f.Profile("p2", 41);
         return f.projects.BaselineProject("site", {{{"Site0002", 10, 90, 5}, {"p2", 40, 90, 5}}},
                                           {{0, 0, 92.7, 0}});
       },
       LundEndPoints(),
       {"The new project would replace a file of the project being converted:\n{folder}Site0002.rad\n"
        "Choose another name for the new project."},
       false},
      {"end points in two zones",
       [](ConversionFixture& f) { return f.ThreeProfileSite(92.7); },
       twoZones,
       {"The baseline's end points lie in different UTM zones (33U and 34U). Every position is computed in "
        "the "
        "start point's zone 33U.",
        kLengthQuestion},
       true},
  };
  for (const auto& c : cases) {
    ConversionFixture f;
    const std::string site = c.project(f);
    f.Open(site);
    f.app.ui.Answer(MessageAnswer::Yes);
    const auto before = f.Files();
    EXPECT_EQ(f.Convert("Site", c.endPoints), c.converted) << c.name;
    auto expected = c.messages;
    for (auto& text : expected)
      if (const auto at = text.find("{folder}"); at != std::string::npos) text.replace(at, 8, f.folder);
    EXPECT_EQ(f.app.ui.MessageTexts(), expected) << c.name;
    if (!c.converted) {
      EXPECT_EQ(f.Files(), before) << c.name;
    }
  }

  // A GPS project has nothing to convert: the command is disabled, and a direct call says so.
  ConversionFixture f;
  f.Profile("t1", 41);
  f.survey.Coordinates("t1", "1\t2024-01-01\t12:00:00\t55.7\tN\t13.2\tE\t0.0\tM\t0.0\r\n");
  f.Open(f.projects.GpsProject("tracks", {"t1"}));
  EXPECT_FALSE(f.doc->Commands().State(command::kConvertToGps)->enabled);
  EXPECT_FALSE(f.Convert("Site"));
  EXPECT_EQ(f.app.ui.MessageTexts(),
            std::vector<std::string>{"Only a baseline project can be converted to a GPS project."});
}

}  // namespace
}  // namespace tarvix
