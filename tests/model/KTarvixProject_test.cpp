/*
 * Tests KTarvixProject, which reads and writes ".tvx" project files of baselines, each holding
 * profiles, and loads each listed profile into a KRadarProfileSet. The Fixture builds five 32-bit
 * profiles, a1 a2 b1 b2 b3, each of 4 samples and 6 traces. TwoBaselines writes a version 1 file
 * listing them under two baselines. The tests read, change and write projects and compare sets,
 * profiles, messages or bytes. They cover profiles that fail to load, damaged files, unknown
 * versions, saves on a failing disk and merging projects from other folders.
 */
#include "model/KTarvixProject.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "model/KBaseLineProfile.h"
#include "support/FailingDisk.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace tarvix {
namespace {

using testing::ReadFileBytes;
using testing::SurveyBuilder;
using testing::TempDir;
using testing::TestApp;
using testing::WriteFileBytes;

struct Fixture {
  TestApp app;
  TempDir dir;
  SurveyBuilder survey{dir.Path().string()};
  // Paths are built as folder plus name, so the trailing slash is needed.
  std::string folder = dir.Path().string() + "/";

  Fixture() {
    for (const char* name : {"a1", "a2", "b1", "b2", "b3"}) survey.Profile(name, 4, 6, true);
  }
};

// at() throws on a bad set or profile index instead of reading past the end.
const KBaseLineProfile& Baseline(const KTarvixProject& project, std::size_t set, std::size_t profile) {
  return static_cast<const KBaseLineProfile&>(*project.sets.at(set)->profiles.at(profile));
}

// startYKey lets the file spell START_Y with a space or a colon. The first baseline lists a2
// before a1 with padded numbers, and the second has three profiles with unpadded values.
std::string TwoBaselines(const char* startYKey) {
  return std::string("VERSION:1\r\nNUMBER_OF_BASELINES:2\r\n") + "BASELINE:1\r\nSTART_X:1.000        \r\n" +
         startYKey +
         "2.000        \r\nSTOP_X:11.000       \r\n"
         "STOP_Y:2.000        \r\nNUMBER_OF_PROFILES:2\r\n"
         "a2\r\nX_LENGTH:3.000        \r\nX_ANGLE:90.000       \r\nX_DIST2BASE:7.000        \r\n"
         "a1\r\nX_LENGTH:1.500\r\nX_ANGLE:270\r\nX_DIST2BASE:2.5\r\n"
         "BASELINE:2\r\nSTART_X:0\r\nSTART_Y:0\r\nSTOP_X:0\r\nSTOP_Y:20\r\nNUMBER_OF_PROFILES:3\r\n"
         "b1\r\nX_LENGTH:0\r\nX_ANGLE:90\r\nX_DIST2BASE:1\r\n"
         "b2\r\nX_LENGTH:0\r\nX_ANGLE:90\r\nX_DIST2BASE:2\r\n"
         "b3\r\nX_LENGTH:0\r\nX_ANGLE:90\r\nX_DIST2BASE:3\r\n";
}

// Both spellings read alike. a1 at distance 2.5 sorts before a2 at 7.0, basePath is the file path
// without ".tvx", and the data files are ".rd7" because the fixture built 32-bit profiles.
TEST(KTarvixProjectTest, ReadsBaselineProjectsWithEitherStartYKey) {
  for (const char* key : {"START_Y ", "START_Y:"}) {
    Fixture f;
    WriteFileBytes(f.folder + "site.tvx", TwoBaselines(key));
    KTarvixProject project;
    ASSERT_TRUE(project.Read(f.folder + "site.tvx")) << key;
    EXPECT_EQ(project.basePath, f.folder + "site");
    EXPECT_EQ(project.version, 1);
    ASSERT_EQ(project.sets.size(), 2u);
    ASSERT_EQ(project.sets[0]->profiles.size(), 2u);
    const auto& first = Baseline(project, 0, 0);  // sorted by distance along the baseline
    EXPECT_EQ(first.GetDataPath(), f.folder + "a1.rd7");
    EXPECT_EQ(first.xDist2Base, 2.5);
    EXPECT_EQ(first.xAngle, 270);
    EXPECT_EQ(first.xLength, 1.5);
    EXPECT_EQ(first.baselineStart, (point3D{1, 2, 0}));
    EXPECT_EQ(first.baselineStop, (point3D{11, 2, 0}));
    EXPECT_EQ(project.sets[1]->profiles.size(), 3u);
    EXPECT_EQ(Baseline(project, 1, 2).baselineStop, (point3D{0, 20, 0}));
    EXPECT_TRUE(f.app.ui.messages.empty());
  }
}

// The writer spells START_Y with a space and pads numbers. 0.3456 is written with three decimals
// as 0.346, so the read-back value is 0.346, not the value that was set. Writing also saves each
// profile's markers, so the added default marker appears in a1.mrk as "0\t0\t0\t".
TEST(KTarvixProjectTest, WriteThenReadGivesTheSameProject) {
  Fixture f;
  WriteFileBytes(f.folder + "site.tvx", TwoBaselines("START_Y:"));
  KTarvixProject project;
  ASSERT_TRUE(project.Read(f.folder + "site.tvx"));
  project.sets[0]->profiles[0]->markers.items.push_back(KMarker{});
  static_cast<KBaseLineProfile&>(*project.sets[1]->profiles[0]).xDist2Base = 0.3456;
  ASSERT_TRUE(project.Write());

  const std::string text = ReadFileBytes(f.folder + "site.tvx");
  EXPECT_EQ(text.substr(0, 33), "VERSION:1\r\nNUMBER_OF_BASELINES:2\r");
  EXPECT_NE(text.find("\r\nSTART_Y 2.000        \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nX_DIST2BASE:0.346        \r\n"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(f.folder + "a1.mrk"), "HEADER VERSION:100\r\n0\t0\t0\t\r\n");

  KTarvixProject back;
  ASSERT_TRUE(back.Read(f.folder + "site.tvx"));
  ASSERT_EQ(back.sets.size(), 2u);
  EXPECT_EQ(back.sets[0]->profiles[0]->markers.items.size(), 1u);
  // Only three decimals survive the file, so the expected value is 0.346, not 0.3456.
  EXPECT_DOUBLE_EQ(Baseline(back, 1, 0).xDist2Base, 0.346);
  // a2 is second after reading because profiles are sorted by distance, not by file order.
  EXPECT_EQ(Baseline(back, 0, 1).GetDataPath(), f.folder + "a2.rd7");
}

// Profiles that do not load stay in the project file: reading goes on past them, one message
// names them all, and writing puts them back where they were.
TEST(KTarvixProjectTest, ProfilesThatDoNotLoadAreToldOnceAndWrittenBackUnchanged) {
  Fixture f;
  WriteFileBytes(f.folder + "site.tvx", TwoBaselines("START_Y "));
  {
    KTarvixProject whole;
    ASSERT_TRUE(whole.Read(f.folder + "site.tvx"));
    // The reference bytes come from the program's own writer, since its padding differs from the
    // hand-made text.
    ASSERT_TRUE(whole.Write());  // the file as the program writes it
  }
  const std::string written = ReadFileBytes(f.folder + "site.tvx");
  // Three kinds of failure follow: a missing header for a1, a missing data file for b2, and an
  // impossible sample count for b3.
  std::filesystem::remove(f.folder + "a1.rad");
  std::filesystem::remove(f.folder + "b2.rd7");
  f.survey.Header("b3", {"SAMPLES:999999999"});

  KTarvixProject project;
  ASSERT_TRUE(project.Read(f.folder + "site.tvx"));
  ASSERT_EQ(project.sets.size(), 2u);
  EXPECT_EQ(project.sets[0]->profiles.size(), 1u);
  EXPECT_EQ(project.sets[1]->profiles.size(), 1u);
  // All three count as unloaded, while damage stays empty because the project file itself reads
  // fine. A single Warning lists each reason.
  EXPECT_EQ(project.UnloadedCount(), 3u);
  EXPECT_TRUE(project.damage.empty());
  ASSERT_EQ(f.app.ui.messages.size(), 1u);
  EXPECT_EQ(f.app.ui.messages[0].text,
            "3 profiles of site.tvx could not be loaded:\n"
            "Cannot read header file: " +
                f.folder +
                "a1.rad\n"
                "Cannot read data file: " +
                f.folder +
                "b2.rd7\n"
                "Header " +
                f.folder +
                "b3.rad: SAMPLES:999999999 is not a possible number of samples.\n\n"
                "They stay in the project file and are saved back unchanged.");
  EXPECT_EQ(f.app.ui.messages[0].caption, "Warning");

  // The write gives byte-identical text, with the unloaded profiles back in their places.
  ASSERT_TRUE(project.Write());
  EXPECT_EQ(ReadFileBytes(f.folder + "site.tvx"), written);
  // A baseline none of whose profiles load keeps its geometry too.
  std::filesystem::remove(f.folder + "b1.rd7");
  KTarvixProject none;
  ASSERT_TRUE(none.Read(f.folder + "site.tvx"));
  EXPECT_TRUE(none.sets[1]->profiles.empty());
  ASSERT_TRUE(none.Write());
  EXPECT_EQ(ReadFileBytes(f.folder + "site.tvx"), written);
}

// A damaged project file opens with what can be read and says where it is damaged.
TEST(KTarvixProjectTest, DamagedProjectFilesSayWhereAndOpenWhatTheyCan) {
  // head stops after START_Y of baseline 1. firstBaseline completes that baseline but lists only
  // a1 of its two profiles.
  const std::string head = "VERSION:1\r\nNUMBER_OF_BASELINES:2\r\nBASELINE:1\r\nSTART_X:0\r\nSTART_Y:0\r\n";
  const std::string firstBaseline = head +
                                    "STOP_X:30\r\nSTOP_Y:0\r\nNUMBER_OF_PROFILES:2\r\n"
                                    "a1\r\nX_LENGTH:0\r\nX_ANGLE:90\r\nX_DIST2BASE:1\r\n";
  // damage is the expected text, sets the sets kept, and profiles the loaded and unloaded entries
  // kept.
  const struct {
    std::string text;
    std::string damage;
    std::size_t sets, profiles;
  } cases[] = {
      {head + "STOP_X:3", "it ends inside baseline 1", 0, 0},
      {firstBaseline, "it ends inside baseline 1", 1, 1},
      {firstBaseline + "a2\r\nX_LENGTH:0\r\nX_ANGLE:90\r\nX_DIST2BASE:2\r\n",
       "it lists 2 baselines but ends after 1", 1, 2},
      {"VERSION:1\r\nNUMBER_OF_BASELINES:2000000000\r\n", "it lists 2000000000 baselines but ends after 0", 0,
       0},
      {"VERSION:1\r\nNUMBER_OF_BASELINES:\x01\x7f\xfe\r\n",
       "the NUMBER_OF_BASELINES value of the project cannot be read", 0, 0},
      {head + "STOP_X:\x80\x81\r\nSTOP_Y:0\r\nNUMBER_OF_PROFILES:0\r\n",
       "the STOP_X value of baseline 1 cannot be read", 1, 0},
      {"VERSION:2\r\nNUMBER_OF_PROFILES:3\r\na1\r\n", "it lists 3 profiles but ends after 1", 1, 1},
  };
  for (const auto& c : cases) {
    Fixture f;
    WriteFileBytes(f.folder + "site.tvx", c.text);
    KTarvixProject project;
    ASSERT_TRUE(project.Read(f.folder + "site.tvx")) << c.damage;
    EXPECT_EQ(project.damage, c.damage);
    ASSERT_EQ(project.sets.size(), c.sets) << c.damage;
    std::size_t entries = 0;
    // Unloaded entries are counted too, so the total does not depend on whether a profile loads.
    for (const auto& set : project.sets) entries += set->profiles.size() + set->unloaded.size();
    EXPECT_EQ(entries, c.profiles) << c.damage;
    ASSERT_FALSE(f.app.ui.messages.empty()) << c.damage;
    // rfind at position 0 returns 0 only when the message starts with that prefix.
    EXPECT_EQ(f.app.ui.messages[0].text.rfind("site.tvx is damaged: " + c.damage + ".\n", 0), 0u)
        << f.app.ui.messages[0].text;
  }
}

// A missing file and version 3 both fail, and the failed read leaves no sets.
TEST(KTarvixProjectTest, UnknownVersionsUnopenableFilesAndJunk) {
  Fixture f;
  KTarvixProject project;
  EXPECT_FALSE(project.Read(f.folder + "none.tvx"));
  WriteFileBytes(f.folder + "v3.tvx", "VERSION:3\r\nNUMBER_OF_BASELINES:1\r\n");
  EXPECT_FALSE(project.Read(f.folder + "v3.tvx"));
  EXPECT_TRUE(project.sets.empty());
  // Absurd counts and junk end at the end of the file, without hanging or exhausting memory.
  WriteFileBytes(f.folder + "junk.tvx",
                 "VERSION:1\r\nNUMBER_OF_BASELINES:2000000000\r\nBASELINE:1\r\nxx\r\n");
  // A junk file still returns true but records where it ends.
  EXPECT_TRUE(project.Read(f.folder + "junk.tvx"));
  EXPECT_TRUE(project.sets.empty());
  EXPECT_EQ(project.damage, "it ends inside baseline 1");
  WriteFileBytes(f.folder + "long.tvx",
                 "VERSION:1\r\nNUMBER_OF_BASELINES:1\r\nBASELINE:1" + std::string(100000, 'z'));
  // 100000 characters with no line break after BASELINE:1 still return from Read.
  EXPECT_TRUE(project.Read(f.folder + "long.tvx"));
}

// An empty first set is written and read back in its place, and an 80-character profile name keeps
// its full path.
TEST(KTarvixProjectTest, EmptySetsKeepTheirPlaceAndLongNamesSurvive) {
  Fixture f;
  const std::string longName(80, 'n');
  f.survey.Profile(longName, 4, 3, true);
  KTarvixProject project;
  project.basePath = f.folder + "made";
  project.sets.push_back(std::make_unique<KRadarProfileSet>());
  project.sets.push_back(std::make_unique<KRadarProfileSet>());
  ASSERT_TRUE(project.sets[1]->AddBaseLineProfile(f.folder + longName, {0, 0, 0}, {5, 5, 0}, 1, 90, 2));
  ASSERT_TRUE(project.Write());

  KTarvixProject back;
  ASSERT_TRUE(back.Read(f.folder + "made.tvx"));
  ASSERT_EQ(back.sets.size(), 2u);
  EXPECT_TRUE(back.sets[0]->profiles.empty());
  ASSERT_EQ(back.sets[1]->profiles.size(), 1u);
  EXPECT_EQ(back.sets[1]->profiles[0]->GetDataPath(), f.folder + longName + ".rd7");
}

// WriteTo writes "copy.tvx" but leaves the project's base path on "site".
TEST(KTarvixProjectTest, WriteToKeepsTheProjectPathAndFailedSavesKeepTheOldFile) {
  Fixture f;
  WriteFileBytes(f.folder + "site.tvx", TwoBaselines("START_Y:"));
  KTarvixProject project;
  ASSERT_TRUE(project.Read(f.folder + "site.tvx"));
  ASSERT_TRUE(project.WriteTo(f.folder + "copy"));
  EXPECT_EQ(project.GetBasePath(), f.folder + "site");
  EXPECT_TRUE(std::filesystem::exists(f.folder + "copy.tvx"));

  const std::string before = ReadFileBytes(f.folder + "site.tvx");
  const std::string markersBefore = ReadFileBytes(f.folder + "a1.mrk");
  project.sets[0]->profiles[0]->markers.items.push_back(KMarker{});
  bool written = true;
  // When the write fails on the full disk, the old ".tvx" and ".mrk" bytes must both stay as they
  // were.
  testing::WithFullDisk(8, [&] { written = project.Write(); });
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(f.folder + "site.tvx"), before);
  EXPECT_EQ(ReadFileBytes(f.folder + "a1.mrk"), markersBefore);

  // Making the directory read-only makes Write fail. Write permission is restored before the file
  // is read again, and it is still unchanged.
  chmod(f.dir.Path().c_str(), 0555);
  EXPECT_FALSE(testing::InReadOnlyProcess([&] { return project.Write(); }));
  chmod(f.dir.Path().c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(f.folder + "site.tvx"), before);
}

// Merging a project from another folder copies its profile into this folder, so the data path
// becomes folder plus "far.rd7", keeps its one marker, and keeps baseline stop (3, 4).
TEST(KTarvixProjectTest, MergeCopiesProfilesFromOtherFoldersAndRefusesOtherVersions) {
  Fixture f;
  TempDir otherDir;
  SurveyBuilder other(otherDir.Path().string());
  other.Profile("far", 4, 6, true);
  other.Markers("far", "HEADER VERSION:100\r\n1\t1\t1\tkept\r\n");
  WriteFileBytes(otherDir.File("o.tvx"),
                 "VERSION:1\r\nNUMBER_OF_BASELINES:1\r\nBASELINE:1\r\nSTART_X:0\r\nSTART_Y:0\r\nSTOP_X:3\r\n"
                 "STOP_Y:4\r\nNUMBER_OF_PROFILES:1\r\nfar\r\nX_LENGTH:1\r\nX_ANGLE:90\r\nX_DIST2BASE:2\r\n");
  WriteFileBytes(f.folder + "site.tvx", TwoBaselines("START_Y:"));

  KTarvixProject project;
  ASSERT_TRUE(project.Read(f.folder + "site.tvx"));
  KTarvixProject incoming;
  ASSERT_TRUE(incoming.Read(otherDir.File("o.tvx")));
  project.Merge(incoming);
  ASSERT_EQ(project.sets.size(), 3u);
  ASSERT_EQ(project.sets[2]->profiles.size(), 1u);
  EXPECT_EQ(project.sets[2]->profiles[0]->GetDataPath(), f.folder + "far.rd7");
  EXPECT_EQ(project.sets[2]->profiles[0]->markers.items.size(), 1u);
  EXPECT_EQ(Baseline(project, 2, 0).baselineStop, (point3D{3, 4, 0}));

  // From the same folder nothing is copied and the same data files are loaded a second time.
  KTarvixProject same;
  ASSERT_TRUE(same.Read(f.folder + "site.tvx"));
  project.Merge(same);
  // Merging a project from the same folder copies nothing, so 3 sets become 5 and set 4 holds b1,
  // b2 and b3.
  EXPECT_EQ(project.sets.size(), 5u);
  EXPECT_EQ(project.sets[4]->profiles.size(), 3u);

  KTarvixProject gps;
  gps.version = 2;
  // A version 2 project is refused with a message, and the set count stays at 5.
  project.Merge(gps);
  EXPECT_EQ(project.sets.size(), 5u);
  ASSERT_FALSE(f.app.ui.messages.empty());
  EXPECT_EQ(f.app.ui.messages.back().text,
            "It is not possible to merge project files with different version numbers");
}

}  // namespace
}  // namespace tarvix
