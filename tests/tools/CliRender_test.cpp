/*
 * Checks the tool's render command, which paints a project or a single profile into a PNG, by
 * loading the image with QImage and testing its size and pixel colours. RenderFixture::Render adds
 * the command name and an --out path in a temporary folder, so each render overwrites the same
 * view.png, and it returns a null image when the run fails. DemoCrossingColumn works out from the
 * demo survey's placements where a baseline's crossing line should fall, and RedColumns finds that
 * line in the image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>

#include "CliRunner.h"
#include "DemoSurvey.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::DemoSurveyFolder;
using testing::RunCli;

// Where the profiles of a demo baseline cross it, in display columns: the furthest crossing
// trace, counted from the end for the profiles drawn reversed (those at angles up to 180°).
int DemoCrossingColumn(int baseline) {
  // The interval of the first matching profile is used for every placement, and the largest column
  // is kept. For example, xLength 12.5 and interval 0.05 give column 250, and at an angle of 90°
  // with 1000 traces it becomes 1000 − 250 = 750.
  int crossing = 0;
  double interval = 0;
  for (const auto& placement : demo::DemoBaselinePlacements()) {
    if (placement.baseline != baseline) continue;
    for (const auto& profile : demo::DemoProfiles()) {
      if (profile.name != placement.profile) continue;
      if (interval == 0) interval = profile.model.traceInterval;
      int column = static_cast<int>(placement.xLength / interval);
      if (placement.xAngle <= 180) column = profile.model.traces - column;
      crossing = std::max(crossing, column);
    }
  }
  return crossing;
}

bool IsRed(QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0; }
bool IsWhite(QRgb pixel) { return (pixel & 0xFFFFFF) == 0xFFFFFF; }

// The columns of the image whose pixels are red over the whole height given.
std::vector<int> RedColumns(const QImage& image, int top, int bottom) {
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x) {
    bool red = true;
    // A column counts only if every row from top to bottom − 1 is pure red; the loop stops at the
    // first pixel that is not.
    for (int y = top; y < bottom && red; ++y) red = IsRed(image.pixel(x, y));
    if (red) columns.push_back(x);
  }
  return columns;
}

struct RenderFixture {
  testing::TempDir out;
  testing::TempDir config;
  QImage Render(std::vector<std::string> words, int expectedStatus = 0) {
    const std::string png = out.File("view.png");
    words.insert(words.begin(), {"render"});
    words.insert(words.end(), {"--out", png});
    const auto result = RunCli(words, config.Path().string());
    EXPECT_EQ(result.status, expectedStatus);
    // The PNG is loaded here, before the next render overwrites it.
    return result.status == 0 ? QImage(QString::fromStdString(png)) : QImage();
  }
};

TEST(CliRenderTest, PaintsTheDemoProjectWithItsCrossingLine) {
  RenderFixture f;
  const QImage whole = f.Render({DemoSurveyFolder() + demo::kDemoBaselineProject});
  ASSERT_FALSE(whole.isNull());
  // With no size given the view is 1600 × 1000.
  EXPECT_EQ(whole.size(), QSize(1600, 1000));

  const int crossing = DemoCrossingColumn(0);
  // Starting the view 500 columns before the crossing puts the line at view column 500, which the
  // test expects near pixel 50 + 500.
  const int firstColumn = crossing - 500;
  const QImage image = f.Render({DemoSurveyFolder() + demo::kDemoBaselineProject, "--width", "1200",
                                 "--height", "800", "--first-column", std::to_string(firstColumn)});
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(1200, 800));
  // The radargram fills its rectangle with greys; the margins stay white.
  int grey = 0;
  // Samples every tenth pixel: 70 rows × 108 columns = 7560 points, of which more than 6000 must
  // be a grey that is not white.
  for (int y = 50; y < 750; y += 10)
    for (int x = 50; x < 1130; x += 10) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && !IsWhite(p)) ++grey;
    }
  EXPECT_GT(grey, 6000);
  EXPECT_TRUE(IsWhite(image.pixel(1190, 790)));
  // A 2-pixel red line at the crossing, 50 pixels in from the left, over the whole image height.
  const auto red = RedColumns(image, 60, 740);
  ASSERT_FALSE(red.empty());
  EXPECT_LE(red.front(), 50 + 500);
  EXPECT_GE(red.back(), 50 + 500);
  // The red columns must span at most three pixels.
  EXPECT_LE(red.back() - red.front(), 2);
}

TEST(CliRenderTest, ChoosesTheSetAndRendersSingleProfiles) {
  RenderFixture f;
  const QImage first =
      f.Render({DemoSurveyFolder() + demo::kDemoBaselineProject, "--width", "800", "--height", "600"});
  const QImage second = f.Render(
      {DemoSurveyFolder() + demo::kDemoBaselineProject, "--set", "1", "--width", "800", "--height", "600"});
  ASSERT_FALSE(first.isNull());
  ASSERT_FALSE(second.isNull());
  // Set 1 must paint a different picture from the default set.
  EXPECT_NE(first, second);
  // --set 2 is a well-formed request that fails at run time with 1.
  f.Render({DemoSurveyFolder() + demo::kDemoBaselineProject, "--set", "2"}, 1);

  // A single profile is accepted by its base name, by its data file and by another profile's base
  // name.
  for (const std::string& profile :
       {DemoSurveyFolder() + "line04", DemoSurveyFolder() + "line04.rd3", DemoSurveyFolder() + "track01"}) {
    const QImage image = f.Render({profile, "--width", "700", "--height", "400"});
    ASSERT_FALSE(image.isNull()) << profile;
    // Pixel (100, 100) is painted, not left white.
    EXPECT_FALSE(IsWhite(image.pixel(100, 100))) << profile;
  }
}

TEST(CliRenderTest, MigrationAndFiltersChangeThePicture) {
  RenderFixture f;
  const std::vector<std::string> view = {DemoSurveyFolder() + "line01",
                                         "--width",
                                         "900",
                                         "--height",
                                         "700",
                                         "--set",
                                         "ZeroLevel=" + std::to_string(demo::kDemoZeroLevel)};
  const QImage plain = f.Render(view);
  auto migrated = view;
  migrated.push_back("--migrate");
  auto filtered = view;
  const std::string filters = f.out.File("filters.dat");
  testing::WriteFileBytes(filters, "SIEVEX32 FILTERS 1\r\nbackground on traces=all\r\n");
  filtered.insert(filtered.end(), {"--filters", filters});
  ASSERT_FALSE(plain.isNull());
  // Migration and a background filter must each change the image.
  EXPECT_NE(f.Render(migrated), plain);
  EXPECT_NE(f.Render(filtered), plain);
  auto missing = view;
  missing.insert(missing.end(), {"--filters", f.out.File("none.dat")});
  // A filters file that does not exist fails the run with 1.
  f.Render(missing, 1);
}

TEST(CliRenderTest, BadArgumentsAreUsageErrors) {
  RenderFixture f;
  const std::string project = DemoSurveyFolder() + demo::kDemoBaselineProject;
  const std::vector<std::vector<std::string>> cases = {
      {"render", project},                       // no --out
      {"render", "--out", f.out.File("x.png")},  // no PATH
      {"render", project, "--out", f.out.File("x.png"), "--width", "0"},
      {"render", project, "--out", f.out.File("x.png"), "--set", "-1"},
      {"render", project, "--out", f.out.File("x.png"), "--first-sample", "many"},
      {"info", project, "--set", "1"},  // a set number means nothing to info
  };
  for (const auto& words : cases)
    EXPECT_EQ(RunCli(words, f.config.Path().string()).status, 2) << words.back();
  // A missing project file is a load failure (1), not a usage error.
  EXPECT_EQ(RunCli({"render", f.out.File("none.tvx"), "--out", f.out.File("x.png")}, f.config.Path().string())
                .status,
            1);
}

}  // namespace
}  // namespace tarvix
