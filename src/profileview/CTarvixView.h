#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "axis/AxisFrame.h"
#include "document/ProfileDocumentView.h"
#include "platform/Canvas.h"
#include "platform/Printing.h"
#include "platform/ScrollBar.h"
#include "profileview/BandLayout.h"
#include "profileview/PrintLayout.h"
#include "profileview/ProfileImage.h"
#include "profileview/ProfileViewInteraction.h"
#include "profileview/SampleColourMap.h"
#include "profileview/TraceWindow.h"
#include "profileview/TraceWindowLoader.h"
#include "viewstate/DisplayedProfiles.h"

namespace tarvix {

class CTarvixDoc;
class MarkerListModel;
class ProfileViewWindow;

// The profile view without its window: the radargram bands of the shown set, their layout and
// scroll bars, the trace window they are painted from, and the paint onto an off-screen canvas
// of the client size. The widget that shows it forwards sizes and paints and applies the bars.
class CTarvixView : public ProfileDocumentView, public PrintableView {
 public:
  static constexpr Point kOrigin{50, 50};
  // The client area left around the image: 120 pixels across, 100 down.
  static constexpr int kHorizontalMargin = 120;
  static constexpr int kVerticalMargin = 100;
  // How long a marker shown from the site map stays highlighted.
  static constexpr int kHighlightMilliseconds = 1500;

  struct ScrollPosition {
    int column = 0;
    int sample = 0;
    friend bool operator==(const ScrollPosition&, const ScrollPosition&) = default;
  };

  // The strips of the image recomputed by the last paint: `columns` over all rows, `rows` (of
  // every band) over all columns. A paint that recomputes everything counts every column.
  struct ImageUpdate {
    int columns = 0;
    int rows = 0;
  };

  CTarvixView(CTarvixDoc& document, MarkerListModel& markerList);

  // The window showing the view, or none (headless rendering).
  void SetWindow(ProfileViewWindow* window) { window_ = window; }
  // Where the trace windows are read: at once on this thread unless a runner is given.
  void SetTaskRunner(TaskRunner& runner) { loader_.SetRunner(runner); }

  // What the user does in the view with the mouse and the keys.
  ProfileViewInteraction& Interaction() { return interaction_; }

  void OnUpdate(ViewHint hint) override;
  // Sets the view up again from the document; the interaction starts afresh.
  void OnInitialUpdate() override;
  void RepaintNow() override;
  bool ReloadTraceWindow() override;
  void SetupScrollBars() override;
  void ToggleFilters() override { filtersEnabled = !filtersEnabled; }
  void ShowPlace(const ProfilePlace& place) override;
  // The marker the last ShowPlace highlights (its global index), −1 when none.
  int HighlightedMarker() const { return highlighted_; }
  void EndHighlight() { highlighted_ = -1; }
  // The highlight, drawn over the painted radargram while it lasts.
  void DrawHighlight(Canvas& canvas);
  // How the view reads its traces now: filters and migration as switched on.
  TraceReading CurrentReading() const;

  void OnSize(int cx, int cy);
  // The radargram's rectangle in client coordinates; pulls the scroll position back where the
  // image would end short of the data.
  Rect ImageRect();
  // Moves the trace window (and reads it again) when [column, column + width) lies outside it,
  // and reads the next window ahead near an edge; false when the width cannot fit the window or
  // the window is not read yet for these bands.
  bool WindowFor(int column, int width);
  // Paints the whole client area onto `canvas`, the off-screen image the window copies.
  void OnDraw(Canvas& canvas);

  // Printing: the displayed bands as high as the image is now, page after page along the
  // profiles from display column 0. The pages needed, and one of them drawn.
  std::optional<PrintLayout> PrintLayoutFor(const PaperPage& paper);
  int OnPreparePrinting(const PaperPage& paper) override;
  void OnPrint(Canvas& canvas, const PaperPage& paper, int page) override;

  std::vector<DisplayedProfile> Displayed() const;
  // The bands of the displayed profiles in the image as ImageRect places it.
  BandLayout Layout();
  int DisplayedCount() const;

  bool filtersEnabled = true;
  // The scroll position at the end of the last paint.
  ScrollPosition previousScroll;

  Size ClientSize() const { return client_; }
  const ScrollBarState& HorizontalBar() const { return horizontal_; }
  const ScrollBarState& VerticalBar() const { return vertical_; }
  const ProfileImage& Image() const { return image_; }
  const TraceWindow& Traces() const { return traces_; }
  // Whether the traces wanted are still being read, and the image shows what it has meanwhile.
  bool TracesPending() const { return loader_.Waiting(); }
  ImageUpdate LastImageUpdate() const { return update_; }
  const AxisFrame& Axes() const { return axes_; }

 private:
  // What the image's pixels were made from, so a scroll reuses them only when nothing else changed.
  struct ImageSource {
    std::vector<const KRadarProfile*> profiles;
    unsigned traceGeneration = 0;
    unsigned colourGeneration = 0;
    friend bool operator==(const ImageSource&, const ImageSource&) = default;
  };

  ScrollPosition Current() const;
  void ApplyScrollBars();
  TraceWindowRequest RequestFor(const std::vector<DisplayedProfile>& bands, int start) const;
  // Asks for the window the scrolling heads to once the view is this near its edge.
  void ReadAhead(const std::vector<DisplayedProfile>& bands, int column, int width);

  void UpdateImage(const BandLayout& layout);
  // Pixels [x0, x1) × [r0, r1) of band k; `held` tells whether the window holds its columns.
  void ComputePixels(const DisplayedProfile& band, std::size_t k, bool held, int top, int x0, int x1, int r0,
                     int r1);
  void DrawMarkers(Canvas& canvas, const BandLayout& layout);
  void DrawProfileNames(Canvas& canvas, const std::vector<DisplayedProfile>& bands, int w, int h,
                        bool nameFont);
  void DrawBandSeparators(Canvas& canvas, const BandLayout& layout);
  void DrawCrossingLine(Canvas& canvas, int w, int h);
  void DrawAxes(Canvas& canvas, const std::vector<DisplayedProfile>& bands, int w, int h);
  int CrossingColumn() const;

  CTarvixDoc& doc_;
  const MarkerListModel& markerList_;
  ProfileViewWindow* window_ = nullptr;
  Size client_;
  ScrollBarState horizontal_;
  ScrollBarState vertical_;
  ProfileImage image_;
  TraceWindow traces_;
  TraceWindowLoader loader_{traces_};
  // The start the window is to have, chosen as the scrolling reaches it; the window shown keeps
  // its own start until the wanted one is read.
  int wantedStart_ = 0;
  // Which way the view scrolled last, from the column it was last asked for.
  int lastColumn_ = 0;
  int scrollDirection_ = 0;
  SampleColourMap colours_;
  unsigned colourGeneration_ = 0;
  ImageSource imageSource_;
  ImageUpdate update_;
  AxisFrame axes_;
  int highlighted_ = -1;
  ProfileViewInteraction interaction_;
};

}  // namespace tarvix
