/*
 * Tests KMarkerList, which reads and writes a marker file of one marker per line under a version
 * line. Each test builds files in a temporary directory through SurveyBuilder, calls Read with a
 * base path (the list adds ".mrk" itself), and checks the items field by field. Write goes to
 * markerPath, which either an earlier Read or the test sets directly. The tests cover tolerant
 * reading, version checks, appending reads, round trips, and the one-line form that comments take
 * in the file.
 */
#include "model/KMarkerList.h"

#include <gtest/gtest.h>

#include "support/SurveyBuilder.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::SurveyBuilder;
using testing::TempDir;

// Nine lines follow the header: CRLF and LF endings, one blank line, spaces instead of tabs, a
// line with no comment, a negative type, a trace that is not a number, a type above 16 bits and a
// 5000-character comment. The blank line, the "x" trace and the negative type are dropped, which
// leaves the 6 rows in expected. The type 65537 comes back as 1, which is 65537 modulo 65536.
TEST(KMarkerListTest, ReadsTolerantlyAndSkipsBadLines) {
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  const auto base = survey.Markers("p",
                                   "HEADER VERSION:100\r\n"
                                   "120\t45\t3\tvoid, 2 m\r\n"
                                   "\r\n"
                                   "7 8 2    spaced comment  \n"
                                   "1\t2\t0\r\n"
                                   "3\t4\t-1\tnegative type\r\n"
                                   "x\t4\t1\tword\r\n"
                                   "5\t6\t65537\twrapped type\r\n"
                                   "9\t9\t1\t" +
                                       std::string(5000, 'c') +
                                       "\r\n"
                                       "10\t11\t4\tafter long\r\n");
  KMarkerList list;
  ASSERT_TRUE(list.Read(base));
  // Read sets markerPath from the base path even though the caller never names the ".mrk" file.
  EXPECT_EQ(list.markerPath, base + ".mrk");
  ASSERT_EQ(list.items.size(), 6u);
  const struct {
    int trace, sample, type;
    const char* comment;
  } expected[] = {
      {120, 45, 3, "void, 2 m"}, {7, 8, 2, "spaced comment  "}, {1, 2, 0, ""}, {5, 6, 1, "wrapped type"},
      {9, 9, 1, nullptr},        {10, 11, 4, "after long"}};
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const auto& m = list.items[i];
    EXPECT_EQ(m.trace, expected[i].trace) << i;
    EXPECT_EQ(m.sample, expected[i].sample) << i;
    EXPECT_EQ(m.type, expected[i].type) << i;
    // Every marker that is read comes back visible, whatever its line held.
    EXPECT_EQ(m.visible, 1);
    // A null comment skips the check for the 5000-character line; that row only proves the line
    // parses and the next line still reads.
    if (expected[i].comment) {
      EXPECT_EQ(m.comment, expected[i].comment) << i;
    }
  }
}

// Version 101 is accepted and 99 is refused, and empty or garbage text gives false with no items.
// A missing file also fails but still leaves markerPath set.
TEST(KMarkerListTest, VersionsAndMissingFiles) {
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  const struct {
    const char* text;
    bool ok;
    std::size_t count;
  } cases[] = {{"HEADER VERSION:101\r\n1\t2\t3\tx\r\n", true, 1},
               {"HEADER VERSION:99\r\n1\t2\t3\tx\r\n", false, 0},
               {"", false, 0},
               {"garbage", false, 0}};
  for (const auto& c : cases) {
    const auto base = survey.Markers("v", c.text);
    KMarkerList list;
    EXPECT_EQ(list.Read(base), c.ok) << c.text;
    EXPECT_EQ(list.items.size(), c.count) << c.text;
  }
  KMarkerList missing;
  EXPECT_FALSE(missing.Read(survey.BasePath("none")));
  EXPECT_EQ(missing.markerPath, survey.BasePath("none") + ".mrk");
}

// Reading twice appends: two reads of a one-marker file give 2 items, not 1.
TEST(KMarkerListTest, ReadAppendsAndWriteRoundTripsWithHiddenMarkersVisible) {
  TempDir dir;
  SurveyBuilder survey(dir.Path().string());
  const auto base = survey.Markers("p", "HEADER VERSION:100\r\n1\t2\t3\tfirst\r\n");
  KMarkerList list;
  ASSERT_TRUE(list.Read(base));
  ASSERT_TRUE(list.Read(base));
  EXPECT_EQ(list.items.size(), 2u);

  // A hidden marker with an empty comment is still written as an ordinary line, and reading it
  // back makes it visible again, since the file holds no visibility.
  list.items[1].visible = 0;
  list.items[1].comment = "";
  KMarker added;
  added.trace = 40;
  // With 2 items, SetAtGrow(3) grows the list to 4. Index 2 is a default marker, written as
  // "0\t0\t0\t", and index 3 is the added one with trace 40.
  list.SetAtGrow(3, added);
  ASSERT_EQ(list.items.size(), 4u);
  ASSERT_TRUE(list.Write());
  EXPECT_EQ(testing::ReadFileBytes(base + ".mrk"),
            "HEADER VERSION:100\r\n1\t2\t3\tfirst\r\n1\t2\t3\t\r\n0\t0\t0\t\r\n40\t0\t0\t\r\n");

  KMarkerList back;
  ASSERT_TRUE(back.Read(base));
  ASSERT_EQ(back.items.size(), 4u);
  EXPECT_EQ(back.items[1].visible, 1);
}

// Even an empty list writes a file, holding only the version line.
TEST(KMarkerListTest, EmptyListWritesTheVersionLine) {
  TempDir dir;
  KMarkerList list;
  list.markerPath = dir.File("e.mrk");
  ASSERT_TRUE(list.Write());
  EXPECT_EQ(testing::ReadFileBytes(list.markerPath), "HEADER VERSION:100\r\n");
}

// The file holds one line per marker: line breaks and tabs in a comment become single spaces, so
// what is written is what is read back and no text is lost.
TEST(KMarkerListTest, CommentsWithLineBreaksAndTabsSurviveTheFile) {
  // Each case pairs the comment with what OneLine should store. Leading breaks and spaces are
  // removed, each break or tab becomes one space ("\n\n" gives two spaces), and trailing spaces
  // are kept.
  const struct {
    std::string comment, stored;
  } cases[] = {
      {"pipe\r\nat 2 m", "pipe at 2 m"},
      {"a\nb\rc\td", "a b c d"},
      {"\r\n  indented", "indented"},
      {"two\n\nbreaks ", "two  breaks "},
      {std::string(300, 'x') + "\tend", std::string(300, 'x') + " end"},
  };
  TempDir dir;
  KMarkerList list;
  list.markerPath = dir.File("line.mrk");
  for (const auto& c : cases) {
    EXPECT_EQ(KMarker::OneLine(c.comment), c.stored);
    KMarker marker;
    // The trace is set to the item's index, so the read-back order can be checked against cases.
    marker.trace = static_cast<int>(list.items.size());
    marker.comment = c.comment;
    list.items.push_back(marker);
  }
  ASSERT_TRUE(list.Write());
  KMarkerList back;
  // Read takes the base path without ".mrk", so "line" finds "line.mrk".
  ASSERT_TRUE(back.Read(dir.File("line")));
  ASSERT_EQ(back.items.size(), std::size(cases));
  for (std::size_t i = 0; i < back.items.size(); ++i) {
    EXPECT_EQ(back.items[i].trace, static_cast<int>(i));
    EXPECT_EQ(back.items[i].comment, cases[i].stored);
  }
}

}  // namespace
}  // namespace tarvix
