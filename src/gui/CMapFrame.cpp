/*
 * The site map's child window: an inner main window holds a tool bar built from kMapToolBar above
 * the map view widget. Each tool-bar button sends its command to the view's core, applies the
 * core's answer, and then refreshes every button's enabled and checked state from the core. The
 * frame's geometry is read from and written to the application store under one fixed value name.
 * Whether the user or the program closes it, teardown goes through Release, which saves the
 * placement, tells the core once that it is destroyed, and deletes the inner widget so the view
 * leaves the document.
 */
#include "gui/CMapFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QToolBar>

#include "app/WindowPlacement.h"
#include "document/CTarvixDoc.h"
#include "gui/CMapViewWidget.h"
#include "gui/QtInput.h"
#include "settings/AppContext.h"
#include "sitemap/MapCommands.h"

namespace tarvix {

namespace {

// InitialUpdate reads and SavePlacement writes the placement under this one name.
constexpr const char* kPlacementValue = "MapView";

// Ids without a case of their own, kUtmDisplay among them, get the default icon name.
const char* IconOf(int id) {
  switch (id) {
    case mapcommand::kDefaultView:
      return "zoom-fit";
    case mapcommand::kHorizontalFit:
      return "fit-horizontal";
    case mapcommand::kVerticalFit:
      return "fit-vertical";
    case mapcommand::kZoomIn:
      return "zoom-in";
    case mapcommand::kZoomOut:
      return "zoom-out";
    case mapcommand::kShowScales:
      return "scales";
    case mapcommand::kShowGrid:
      return "grid";
    default:
      return "utm";
  }
}

// Each prompt holds the status text and the tool tip, separated by a newline: section 0 is the
// status text and section 1 is the tip. An id with no prompt gives an empty string, and so does
// asking for the tip of a prompt that has no newline.
QString PromptOf(int id, bool toolTip) {
  for (const auto& prompt : kMapCommandPrompts)
    if (prompt.id == id) {
      const QString text = QString::fromLatin1(prompt.prompt);
      return text.section(QLatin1Char('\n'), toolTip ? 1 : 0, toolTip ? 1 : 0);
    }
  return {};
}

}  // namespace

CMapFrame::CMapFrame(CTarvixDoc& document, MarkerListModel& markerList, QWidget* parent)
    : QMdiSubWindow(parent), doc_(&document), view_(new CMapViewWidget(document, markerList)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Site Map"));
  setObjectName(QStringLiteral("siteMapFrame"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/sitemap.svg")));
  // The inner main window is flagged as a plain widget so it can carry a tool bar inside the
  // sub-window.
  auto* inner = new QMainWindow;
  inner->setWindowFlags(Qt::Widget);
  auto* toolBar = new QToolBar(inner);
  toolBar->setObjectName(QStringLiteral("mapToolBar"));
  for (const int id : kMapToolBar) {
    // A zero in kMapToolBar marks a separator.
    if (id == 0) {
      toolBar->addSeparator();
    } else if (id == mapcommand::kZoomBox) {
      zoomBox_ = new QLabel(QStringLiteral("100%"));
      zoomBox_->setObjectName(QStringLiteral("zoomBox"));
      zoomBox_->setFixedWidth(kZoomBoxWidth);
      zoomBox_->setAlignment(Qt::AlignCenter);
      zoomBox_->setFrameShape(QFrame::StyledPanel);
      toolBar->addWidget(zoomBox_);
    } else {
      QAction* action = toolBar->addAction(
          QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(IconOf(id)))), PromptOf(id, true));
      action->setStatusTip(PromptOf(id, false));
      // Only the zoom modes and the display toggles keep a checked state.
      action->setCheckable(id == mapcommand::kZoomIn || id == mapcommand::kZoomOut ||
                           id == mapcommand::kShowScales || id == mapcommand::kShowGrid ||
                           id == mapcommand::kUtmDisplay);
      // One command can change other buttons' states, so all of them are refreshed after each
      // command.
      connect(action, &QAction::triggered, this, [this, id] {
        view_->Apply(view_->View().OnCommand(id));
        UpdateCommandUI();
      });
      buttons_[id] = action;
    }
  }
  inner->addToolBar(Qt::TopToolBarArea, toolBar);
  inner->setCentralWidget(view_);
  setWidget(inner);
  view_->SetZoomBoxHandler([this](const QString& text) { zoomBox_->setText(text); });
  resize(520, 400);
}

CMapFrame::~CMapFrame() { Forget(); }

void CMapFrame::Forget() {
  if (doc_ && view_) view_->View().OnDestroy();
  doc_ = nullptr;
}

void CMapFrame::InitialUpdate() {
  // Without a stored placement the frame keeps the 520 by 400 size from the constructor.
  if (const auto placement = WindowPlacement::Read(App().store, kPlacementValue)) {
    setGeometry(ToQRect(placement->normalPosition));
  }
  // The map fits itself into the size its window has now, so the layout goes first.
  widget()->layout()->activate();
  // The core's initial update comes after the layout, and the buttons then take the state it
  // leaves.
  view_->View().OnInitialUpdate();
  UpdateCommandUI();
}

void CMapFrame::UpdateCommandUI() {
  // Once Release has cleared view_, there is nothing left to ask.
  if (!view_) return;
  for (const auto& [id, action] : buttons_) {
    const CommandState state = view_->View().StateOf(id);
    action->setEnabled(state.enabled);
    if (action->isCheckable()) action->setChecked(state.checked);
  }
}

void CMapFrame::SavePlacement() const {
  // After Release, doc_ and view_ are gone, so a second call writes nothing.
  if (!doc_ || !view_ || !view_->View().StoresPlacement()) return;
  WindowPlacement placement;
  const QRect normal = geometry();
  // QRect's right and bottom are inclusive, so one is added to get the outer edges: a frame 520
  // wide at x 10 has right() 529 and is stored with a right edge of 530.
  placement.normalPosition = {normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
  placement.Write(App().store, kPlacementValue);
}

void CMapFrame::Show(bool shown) {
  setVisible(shown);
  // Showing the frame also makes it the active sub-window so that it comes to the front.
  if (shown && mdiArea()) mdiArea()->setActiveSubWindow(this);
}

void CMapFrame::Release() {
  SavePlacement();
  Forget();
  // The view leaves the document now; the frame goes when the event loop has time.
  delete widget();
  view_ = nullptr;
}

// Release runs first, then the frame is hidden and removed from its area; deletion waits for the
// event loop.
void CMapFrame::CloseByProgram() {
  Release();
  hide();
  if (mdiArea()) mdiArea()->removeSubWindow(this);
  deleteLater();
}

void CMapFrame::closeEvent(QCloseEvent* event) {
  // A close by the user goes through the same Release before Qt closes and deletes the frame.
  Release();
  QMdiSubWindow::closeEvent(event);
}

}  // namespace tarvix
