// tarvix-cli print: a project's radargram pages, or its site map, as a PDF, drawn by the views'
// own print code as if printed from a window of the view's size on a printer of the given
// resolution and paper, without printer margins.
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "CliSession.h"
#include "Commands.h"
#include "OffscreenQt.h"
#include "ProfileViewSetup.h"
#include "document/CTarvixDoc.h"
#include "document/HeadlessDocumentHost.h"
#include "profileview/CTarvixView.h"
#include "qtplatform/QtPrinting.h"
#include "sitemap/CMapView.h"

namespace tarvix::cli {

namespace {

// The view's assumed window size in pixels and the PDF resolution, with the limits that
// --view-width, --view-height and --dpi are checked against.
constexpr int kDefaultViewWidth = 1600;
constexpr int kDefaultViewHeight = 1000;
constexpr int kLargestSide = 20000;
constexpr int kDefaultDpi = 600;
constexpr int kLowestDpi = 72;
constexpr int kHighestDpi = 2400;
// The screen the view is thought to be shown on.
constexpr int kScreenDpi = 96;

// Names are matched exactly, so "a4" is refused.
std::optional<QPageSize::PageSizeId> PaperNamed(const std::string& name) {
  if (name == "A4") return QPageSize::A4;
  if (name == "A3") return QPageSize::A3;
  if (name == "Letter") return QPageSize::Letter;
  return std::nullopt;
}

bool ParseWhole(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end && !text.empty();
}

// "FROM-TO" with 1 <= FROM <= TO.
bool ParsePageRange(const std::string& text, int& from, int& to) {
  // For example, "2-5" gives 2 and 5, while "5-2", "0-3", "3" and "-2" (empty FROM) are refused.
  // The values are written before the checks, but a false return ends the command.
  const auto dash = text.find('-');
  return dash != std::string::npos && ParseWhole(text.substr(0, dash), from) &&
         ParseWhole(text.substr(dash + 1), to) && from >= 1 && from <= to;
}

}  // namespace

int RunPrint(const std::vector<std::string>& words) {
  std::string error;
  auto line = CommandLine::Parse(
      words, {"out", "set", "paper", "dpi", "view-width", "view-height", "pages", "filters"},
      {"map", "landscape", "migrate"}, error);
  if (!line) return UsageError(error);
  if (line->positional.size() != 1 || !IsProjectPath(line->positional[0]))
    return UsageError("print takes one PROJECT.tvx");
  if (!line->options.count("out")) return UsageError("print needs --out FILE.pdf");
  int dpi = kDefaultDpi;
  int width = kDefaultViewWidth;
  int height = kDefaultViewHeight;
  if (!line->IntOptionInRange("dpi", kLowestDpi, kHighestDpi, dpi, error) ||
      !line->IntOptionInRange("view-width", 1, kLargestSide, width, error) ||
      !line->IntOptionInRange("view-height", 1, kLargestSide, height, error))
    return UsageError(error);
  const auto paperId = PaperNamed(line->options.count("paper") ? line->options.at("paper") : "A4");
  if (!paperId) return UsageError("--paper takes A4, A3 or Letter");
  int from = 1;
  // Without --pages the range runs to the largest int; it is clamped to the page count once that
  // is known.
  int to = std::numeric_limits<int>::max();
  if (line->options.count("pages") && !ParsePageRange(line->options.at("pages"), from, to))
    return UsageError("--pages takes FROM-TO, from page 1 on");
  const bool map = line->flags.count("map") != 0;
  CliSession session;
  if (!session.Start(*line, error)) return UsageError(error);

  HeadlessDocumentHost host;
  CTarvixDoc document(host);
  if (!OpenDocument(document, line->positional[0], session.ui())) return kFailed;
  CTarvixView profiles(document, host.MarkerList());
  CMapView siteMap(document, host.MarkerList());
  // The site map is the default view and is sized and fitted only with --map. Otherwise
  // ShowProfileSet prepares the radargram view from the command line, and view is switched to it.
  PrintableView* view = &siteMap;
  if (map) {
    siteMap.OnSize(width, height);
    siteMap.OnInitialUpdate();
  } else {
    if (!ShowProfileSet(document, profiles, *line, {width, height})) return kFailed;
    view = &profiles;
  }

  // Created after loading and kept until the function returns, so the writer and the painting have
  // their Qt application.
  const OffscreenQt qt;
  const std::string& out = line->options.at("out");
  // Written aside and put in place only when complete: a failed print leaves what was there.
  QSaveFile file(QString::fromStdString(out));
  if (!file.open(QIODevice::WriteOnly)) {
    std::cerr << "tarvix-cli: cannot write " << out << "\n";
    return kFailed;
  }
  QPdfWriter writer(&file);
  writer.setCreator(QStringLiteral("Tarvix"));
  writer.setPageLayout(QPageLayout(
      QPageSize(*paperId), line->flags.count("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF()));
  writer.setResolution(dpi);
  // The paper geometry comes from the writer's page layout and resolution, related to the 96-dpi
  // screen the view is sized for; OnPreparePrinting counts pages from it.
  const PaperPage paper = PaperOf(writer, kScreenDpi);
  const int pages = view->OnPreparePrinting(paper);
  // A printout of zero pages also ends here, since from is at least 1. Returning without a commit
  // leaves the target file as it was.
  if (from > pages) {
    std::cerr << "tarvix-cli: the printout has " << pages << (pages == 1 ? " page" : " pages") << "\n";
    return kFailed;
  }
  // For example, --pages 2-100 on a 7-page printout prints pages 2 to 7 and reports 6.
  to = std::min(to, pages);
  const bool printed = PrintPages(writer, *view, paper, from, to);
  // Messages are shown before the write result, so they appear even when the commit fails.
  PrintMessagesToStderr(session.ui());
  if (!printed || !file.commit()) {
    std::cerr << "tarvix-cli: cannot write " << out << "\n";
    return kFailed;
  }

  nlohmann::ordered_json report = {{"pages", to - from + 1},
                                   {"imageHeight", nullptr},
                                   {"columnsPerPage", nullptr},
                                   {"scale", paper.Scale()}};
  // imageHeight and columnsPerPage stay null for the map, and whenever the profile view gives no
  // layout for this paper.
  if (const auto layout = map ? std::nullopt : profiles.PrintLayoutFor(paper)) {
    report["imageHeight"] = layout->imageHeight;
    report["columnsPerPage"] = layout->columnsPerPage;
  }
  std::cout << report.dump() << "\n";
  return kOk;
}

}  // namespace tarvix::cli
