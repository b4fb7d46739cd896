// The site map on paper.
#include <algorithm>

#include "document/CTarvixDoc.h"
#include "settings/AppContext.h"
#include "settings/TextHelpers.h"
#include "sitemap/CMapView.h"
#include "sitemap/MapPainter.h"
#include "viewstate/MarkerDrawing.h"

namespace tarvix {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
// The screen's plot is fitted this far inside the page area.
constexpr int kPageFitMargin = 100;

// Puts the view's scrolling and zoom back as they were on screen, however the printing ends.
class SavedView {
 public:
  explicit SavedView(CMapView& view) : view_(view), x_(view.scrollX), y_(view.scrollY), zoom_(view.zoom) {}
  ~SavedView() {
    view_.scrollX = x_;
    view_.scrollY = y_;
    view_.zoom = zoom_;
    view_.printMargin = 0;
  }
  SavedView(const SavedView&) = delete;
  SavedView& operator=(const SavedView&) = delete;

 private:
  CMapView& view_;
  int x_;
  int y_;
  double zoom_;
};

}  // namespace

std::string CMapView::PrintTitle() const {
  const auto& settings = App().settings;
  if (settings.TitleFlag == 1) return settings.TitleText;
  return "Site Map: " + FileNameOfPath(doc_.GetPathName());
}

void CMapView::OnPrint(Canvas& canvas, const PaperPage& paper, int) {
  const int dpi = paper.dpi;
  const int width = paper.size.cx;
  const int height = paper.size.cy;
  // Single precision, as the map's scales have always been computed.
  const float scale = static_cast<float>(dpi) / static_cast<float>(std::max(paper.screenDpi, 1));
  SavedView saved(*this);
  printMargin = dpi;
  // A page area inside half an inch left and right and an inch above and below.
  const Rect area{dpi / 2, dpi, width - dpi / 2, height - dpi};
  const double factor =
      std::min((area.Width() - kPageFitMargin) / static_cast<double>(std::max(client_.cx, 1)),
               (area.Height() - kPageFitMargin) / static_cast<double>(std::max(client_.cy, 1)));
  if (factor > 0) {
    // The screen's left edge comes to the page area's, as its bottom edge comes to the area's
    // bottom by the print margin; left at the page's edge, the white margin would hide the map's
    // left side.
    zoom *= factor;
    scrollX = TruncToInt(scrollX * factor) - area.left;
    scrollY = TruncToInt(scrollY * factor);
    MapTransform transform = Transform();
    transform.height = height;
    PaintMapPlan(canvas,
                 {doc_.project, doc_.state, markers_, transform, App().settings.MaxProfile, true, scale});
  }
  canvas.FillRect({0, 0, width, area.top}, kWhite);
  canvas.FillRect({0, 0, area.left, height}, kWhite);
  canvas.FillRect({area.right, 0, width, height}, kWhite);
  canvas.FillRect({0, area.bottom, width, height}, kWhite);
  if (showScales && HasProfiles()) DrawScales(canvas, area, scrollY - printMargin, scale);

  if (!canvas.SetFont(PaperTextFont(scale))) ShowFontError();
  canvas.SetTextColour(kBlack);
  canvas.SetBackgroundMode(BackgroundMode::Transparent);
  canvas.DrawTextCentred({20, 0, width - 20, dpi}, PrintTitle());
}

}  // namespace tarvix
