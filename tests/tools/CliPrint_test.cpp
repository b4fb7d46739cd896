/*
 * Drives the tool's print command on the demo baseline project and checks the PDF it writes with
 * poppler's pdfinfo and pdftoppm, run through RunProgram. PrintFixture::Print builds the command
 * line, checks the exit status and parses the single JSON line the tool reports (pages, scale,
 * imageHeight, columnsPerPage). ReadPdf reads back the page count and size, and RenderPage
 * rasterises one page to a QImage. CountPixels with the colour predicates then measures how much
 * radargram grey, axis black, marker red and label yellow each page holds.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliRunner.h"
#include "DemoSurvey.h"
#include "support/TempDir.h"

namespace tarvix {
namespace {

using testing::RunCli;
using testing::RunProgram;

// What pdfinfo reads of a PDF: its page count and the first page's size in points.
struct PdfInfo {
  int pages = 0;
  std::string pageSize;
};

// Parses pdfinfo's "Key: value" lines, skipping lines without a colon and the leading spaces of
// each value; fields that are not found stay 0 and empty.
PdfInfo ReadPdf(const std::string& path) {
  const auto result = RunProgram({"pdfinfo", path});
  EXPECT_EQ(result.status, 0) << "pdfinfo cannot read " << path;
  PdfInfo info;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = line.substr(0, colon);
    const auto start = line.find_first_not_of(' ', colon + 1);
    const std::string value = start == std::string::npos ? "" : line.substr(start);
    if (key == "Pages") info.pages = std::stoi(value);
    if (key == "Page size") info.pageSize = value;
  }
  return info;
}

// A page of the PDF rendered back to an image by poppler.
QImage RenderPage(const std::string& pdf, int page, int dpi, const std::string& folder) {
  // -singlefile makes pdftoppm write stem.png with no page suffix, which is the name loaded below;
  // a missing file gives a null QImage.
  const std::string stem = folder + "/page" + std::to_string(page);
  const auto result = RunProgram({"pdftoppm", "-png", "-r", std::to_string(dpi), "-f", std::to_string(page),
                                  "-l", std::to_string(page), "-singlefile", pdf, stem});
  EXPECT_EQ(result.status, 0) << "pdftoppm cannot render page " << page;
  return QImage(QString::fromStdString(stem + ".png"));
}

// Visits every pixel once and counts those the predicate accepts.
int CountPixels(const QImage& image, const std::function<bool(QRgb)>& wanted) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixel(x, y)) ? 1 : 0;
  return count;
}

// Only equal channels between 40 and 220 count as grey, so white paper and near-black axes and
// text are left out.
bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 40 && qRed(p) < 220; }
bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }
bool IsLabelYellow(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 150 && qBlue(p) < 210; }
bool IsBlack(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

struct PrintFixture {
  std::string Project() const { return folder + demo::kDemoBaselineProject; }
  // Runs print with these options into `pdf`, expecting this exit status; the JSON it printed.
  nlohmann::json Print(std::vector<std::string> options, const std::string& pdf, int expectedStatus = 0) {
    std::vector<std::string> words = {"print", Project(), "--out", pdf};
    words.insert(words.end(), options.begin(), options.end());
    const auto result = RunCli(words, config.Path().string());
    EXPECT_EQ(result.status, expectedStatus) << result.out;
    // A failed run returns a null JSON value without parsing, since its output need not be JSON;
    // callers check is_object.
    if (result.status != 0) return {};
    // The report must be exactly one line.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
    return nlohmann::json::parse(result.out);
  }

  testing::TempDir dir;
  testing::TempDir config;
  const std::string& folder = testing::DemoSurveyFolder();
};

TEST(CliPrintTest, TheDemoRadargramsPrintAsManyPagesAsReportedWithImageAxesAndMarkers) {
  PrintFixture f;
  const std::string pdf = f.dir.File("report.pdf");
  const auto report = f.Print({}, pdf);
  ASSERT_TRUE(report.is_object());
  // A 1600 x 1000 view of three bands on A4 at 600 dpi from a 96-dpi screen.
  EXPECT_EQ(report["imageHeight"], 900);
  EXPECT_EQ(report["columnsPerPage"], 578);
  // 6.25 is 600 dpi divided by the 96-dpi screen.
  EXPECT_EQ(report["scale"], 6.25);
  const int pages = report["pages"];
  EXPECT_GT(pages, 1);
  const PdfInfo info = ReadPdf(pdf);
  EXPECT_EQ(info.pages, pages);
  EXPECT_EQ(info.pageSize, "595 x 842 pts (A4)");

  // Every page holds the greys of its radargram and the black of its axes and texts; the
  // markers (red crosses of type 1) and their yellow labels turn up on the pages.
  int red = 0;
  int yellow = 0;
  for (int page = 1; page <= pages; ++page) {
    const QImage image = RenderPage(pdf, page, 50, f.dir.Path().string());
    ASSERT_FALSE(image.isNull());
    // A4 is 595 × 842 points; at 50 dpi that is 595 / 72 × 50 ≈ 413.2 and 842 / 72 × 50 ≈ 584.7,
    // which come out as 414 × 585 pixels.
    EXPECT_EQ(image.size(), QSize(414, 585)) << page;
    // More than a third of each page must be radargram grey.
    EXPECT_GT(CountPixels(image, IsGrey), image.width() * image.height() / 3) << page;
    EXPECT_GT(CountPixels(image, IsBlack), 1000) << page;
    red += CountPixels(image, IsRed);
    yellow += CountPixels(image, IsLabelYellow);
  }
  EXPECT_GT(red, 10);
  EXPECT_GT(yellow, 100);
}

TEST(CliPrintTest, TheSiteMapPrintsOnOnePage) {
  PrintFixture f;
  const std::string pdf = f.dir.File("map.pdf");
  const auto report = f.Print({"--map", "--landscape", "--view-width", "1000", "--view-height", "700"}, pdf);
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["pages"], 1);
  // A map has no radargram, so the report leaves the image height and the columns per page null.
  EXPECT_TRUE(report["imageHeight"].is_null());
  EXPECT_TRUE(report["columnsPerPage"].is_null());
  EXPECT_EQ(report["scale"], 6.25);
  const PdfInfo info = ReadPdf(pdf);
  EXPECT_EQ(info.pages, 1);
  // --landscape turns the A4 page to 842 × 595 points.
  EXPECT_EQ(info.pageSize, "842 x 595 pts (A4)");
  const QImage image = RenderPage(pdf, 1, 100, f.dir.Path().string());
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(CountPixels(image, IsRed), 50);      // the type-1 markers' crosses and the baselines
  EXPECT_GT(CountPixels(image, IsBlack), 2000);  // profiles, scales, title
}

TEST(CliPrintTest, PaperResolutionAndPagesAsAsked) {
  PrintFixture f;
  // The full page count, against which the page-range cases are checked.
  const int all = f.Print({}, f.dir.File("all.pdf"))["pages"];
  ASSERT_GT(all, 3);
  // A range past the end is clipped: with all = 5, "3-999" prints pages 3 to 5, that is all − 2.
  // At 300 dpi the scale halves to 300 / 96 = 3.125.
  const struct {
    std::vector<std::string> options;
    int pages;
    double scale;
    std::string pageSize;
  } cases[] = {
      {{"--pages", "2-3"}, 2, 6.25, "595 x 842 pts (A4)"},
      {{"--pages", "3-999"}, all - 2, 6.25, "595 x 842 pts (A4)"},
      {{"--paper", "Letter", "--landscape", "--dpi", "300"}, -1, 3.125, "792 x 612 pts (letter)"},
      {{"--paper", "A3", "--set", "1"}, -1, 6.25, "842 x 1191 pts (A3)"},
  };
  for (const auto& c : cases) {
    const std::string pdf = f.dir.File("case.pdf");
    const auto report = f.Print(c.options, pdf);
    ASSERT_TRUE(report.is_object()) << c.options[0];
    // A page count of −1 skips this check; the count is still compared with the PDF below.
    if (c.pages > 0) EXPECT_EQ(report["pages"], c.pages) << c.options[0];
    EXPECT_EQ(report["scale"], c.scale) << c.options[0];
    const PdfInfo info = ReadPdf(pdf);
    EXPECT_EQ(info.pages, report["pages"].get<int>()) << c.options[0];
    EXPECT_EQ(info.pageSize, c.pageSize) << c.options[0];
  }
}

TEST(CliPrintTest, BadRequestsWriteNothingAndLeaveAnOldFileAsItWas) {
  PrintFixture f;
  const std::string pdf = f.dir.File("kept.pdf");
  // A file already at the output path, which every failing case below must leave untouched.
  std::ofstream(pdf) << "an older report";
  const struct {
    std::vector<std::string> options;
    int status;
  } cases[] = {
      {{"--pages", "999-1000"}, 1},  // beyond the last page
      {{"--set", "7"}, 1},           // no such profile set
      {{"--filters", f.dir.File("missing.dat")}, 1},
      {{"--paper", "B5"}, 2},
      {{"--pages", "3-2"}, 2},
      {{"--pages", "0-2"}, 2},
      {{"--pages", "two"}, 2},
      {{"--dpi", "10"}, 2},
      {{"--view-width", "0"}, 2},
  };
  for (const auto& c : cases) {
    f.Print(c.options, pdf, c.status);
    std::ifstream in(pdf);
    std::string content;
    std::getline(in, content);
    // Only the first line is compared, since the old content is one line with no newline.
    EXPECT_EQ(content, "an older report") << c.options[0] << " " << c.options[1];
  }
  // A missing --out and a single .rad profile instead of a project are usage errors, while an
  // output folder that does not exist fails at run time with 1.
  EXPECT_EQ(RunCli({"print", f.Project()}, f.config.Path().string()).status, 2);  // no --out
  EXPECT_EQ(RunCli({"print", f.folder + "line01.rad", "--out", pdf}, f.config.Path().string()).status, 2);
  EXPECT_EQ(
      RunCli({"print", f.Project(), "--out", f.dir.File("no/such/folder/r.pdf")}, f.config.Path().string())
          .status,
      1);
}

}  // namespace
}  // namespace tarvix
