/*
 * Main window that owns the MDI area, a standard tool bar, two status panes, the remote-control
 * and marker bars and window-wide shortcuts, and routes every command id through RunCommand.
 * StateOf gives each id's enabled and checked state from the profile view's interaction, the
 * frame's own widgets or the application. UpdateCommandUI applies those states to menu items,
 * tool-bar buttons and the profile frame's buttons, fills the status panes, and rebuilds the menus
 * when the open project or the recent-file list changes. SetApplication must be called after
 * construction: until app_ is set, commands are refused and no state is refreshed.
 */
#include "gui/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/AcceleratorTable.h"
#include "app/CTarvixApp.h"
#include "app/FrameLayout.h"
#include "app/MainFrameTexts.h"
#include "app/MarkerBarPlacement.h"
#include "document/CTarvixDoc.h"
#include "gui/CAboutDlg.h"
#include "gui/CChildFrame.h"
#include "gui/CMapFrame.h"
#include "gui/CMapViewWidget.h"
#include "gui/CMarkerControl.h"
#include "gui/CRemoteControl.h"
#include "gui/CSlideToolBar.h"
#include "gui/CSplashWnd.h"
#include "gui/CTarvixViewWidget.h"
#include "gui/CWallFrame.h"
#include "gui/QtInput.h"
#include "profileview/GainSlider.h"
#include "settings/AppContext.h"

namespace tarvix {

namespace {

// Period of the timer that refreshes command states; it starts in SetApplication.
constexpr int kIdleMilliseconds = 250;
// Commands whose menu items carry a check mark.
constexpr int kCheckedCommands[] = {command::kSiteMap, command::kMigration, command::kMarkerList,
                                    command::kViewToolBar, command::kViewStatusBar};

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Linear search over the short list; ids found here get checkable actions.
bool IsChecked(int id) {
  for (const int checked : kCheckedCommands)
    if (checked == id) return true;
  return false;
}

}  // namespace

CMainFrame::CMainFrame() : wall_(new CWallFrame(this)) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/tarvix.svg")));
  setWindowTitle(FromUtf8(MainFrameTitle(nullptr)));
  setCentralWidget(wall_);
  CreateMainToolBar();
  CreateStatusBar();
  CreateBars();
  CreateAccelerators();
  // Every activation of a sub window goes through OnSubWindowActivated, which lets a profile frame
  // run its first-activation step.
  connect(wall_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
  connect(&idle_, &QTimer::timeout, this, &CMainFrame::UpdateCommandUI);
  CSplashWnd::ShowSplashScreen(this);
}

CMainFrame::~CMainFrame() = default;

// MarkerList dereferences app_ without a check, so nothing that reaches it may run before this
// call.
void CMainFrame::SetApplication(CTarvixApp& app) {
  app_ = &app;
  // The bar comes back where it was once it holds its list.
  markerBar_->SetModel(app.MarkerList());
  const auto placement = MarkerBarPlacement::Load(App().store);
  // A stored size is used when there is one; otherwise the bar takes its own size hint.
  const QSize size = placement.size ? QSize(placement.size->cx, placement.size->cy) : markerBar_->sizeHint();
  markerBar_->setGeometry(QRect(QPoint(placement.position.x, placement.position.y), size));
  markerBar_->setVisible(placement.visible);
  RebuildMenus();
  UpdateCommandUI();
  // The menus and states are built once here, and the timer keeps them current afterwards.
  idle_.start(kIdleMilliseconds);
}

MarkerListModel& CMainFrame::MarkerList() const { return app_->MarkerList(); }

// Triggering the action goes through RunCommand, which checks the command's enabled state again
// before running it.
QAction* CMainFrame::CommandAction(const QString& text, int id, bool checkable) {
  auto* action = new QAction(text, this);
  action->setCheckable(checkable);
  connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
  return action;
}

void CMainFrame::CreateMainToolBar() {
  mainToolBar_ = addToolBar(QStringLiteral("Standard"));
  mainToolBar_->setObjectName(QStringLiteral("mainToolBar"));
  struct Button {
    int id;
    const char* icon;
    const char* tip;
  };
  // An entry with id 0 adds a separator. These buttons are created once and kept in fixedActions_,
  // unlike the menu actions that each rebuild replaces.
  const Button buttons[] = {{command::kNew, "new", "Create a new project"},
                            {command::kOpen, "open", "Open an existing project"},
                            {command::kSave, "save", "Save the project"},
                            {0, nullptr, nullptr},
                            {command::kPrintDirect, "print", "Print the active window on the chosen printer"},
                            {0, nullptr, nullptr},
                            {command::kAbout, "about", "Program information and version"}};
  for (const auto& button : buttons) {
    if (button.id == 0) {
      mainToolBar_->addSeparator();
      continue;
    }
    QAction* action = CommandAction(QString::fromLatin1(button.tip), button.id, false);
    action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(button.icon))));
    action->setStatusTip(QString::fromLatin1(button.tip));
    mainToolBar_->addAction(action);
    fixedActions_.emplace(button.id, action);
  }
}

void CMainFrame::CreateStatusBar() {
  paneProfile_ = new QLabel(QString::fromLatin1(kEmptyPaneText));
  paneProfile_->setMinimumWidth(200);
  panePosition_ = new QLabel(QString::fromLatin1(kEmptyPaneText));
  panePosition_->setMinimumWidth(300);
  statusBar()->addPermanentWidget(paneProfile_);
  statusBar()->addPermanentWidget(panePosition_);
}

void CMainFrame::CreateBars() {
  remoteBar_ = new CRemoteControl(this);
  // Remote positions reach the view only while a profile frame exists; the interaction's result is
  // applied to its view widget.
  remoteBar_->SetPositionHandler([this](const RemoteControlModel& remote, int position) {
    if (CChildFrame* frame = ProfileFrame())
      frame->ViewWidget().Apply(frame->ViewWidget().Interaction().OnRemotePosition(remote, position));
  });
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    remoteBar_->move(screen->geometry().width() - 330, 50);

  markerBar_ = new CMarkerControl(this);
}

void CMainFrame::CreateAccelerators() {
  for (const auto& accelerator : kMainAccelerators) {
    auto* action = new QAction(this);
    // WindowShortcut makes each key active anywhere in the main window, including inside the MDI
    // sub windows. These actions are never disabled, so RunCommand's enabled check is what stops a
    // shortcut for an unavailable command.
    action->setShortcut(QKeySequence(QString::fromLatin1(accelerator.keys), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    const int id = accelerator.command;
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    addAction(action);
  }
}

void CMainFrame::RebuildMenus() {
  // The project flag and the recent-file entries the menus were built for are kept, so
  // UpdateCommandUI can tell when a rebuild is due.
  menuForProject_ = app_->Document() != nullptr;
  menuRecentFiles_ = app_->RecentFiles().Entries();
  // deleteLater leaves the deletion to the event loop, so an action whose triggered handler is
  // still running is not destroyed under it.
  for (auto& [id, action] : menuActions_) action->deleteLater();
  menuActions_.clear();
  menuBar()->clear();
  // Each item runs its command and takes the command's state whenever a menu opens.
  const ActionMaker commandAction = [this](QMenu& menu, const MenuItem& item) {
    QAction* action = CommandAction(FromUtf8(item.text), item.id, IsChecked(item.id));
    menu.addAction(action);
    menuActions_.emplace(item.id, action);
    return action;
  };
  for (const auto& popup : MainMenu(menuForProject_, menuRecentFiles_)) {
    QMenu* menu = menuBar()->addMenu(FromUtf8(popup.text));
    AddMenuItems(*menu, popup.submenu, commandAction);
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    // Submenus refresh states too, so items such as recent files are current whenever any level
    // opens.
    for (QMenu* submenu : menu->findChildren<QMenu*>())
      connect(submenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
  }
}

// Returns the first CChildFrame among the sub windows, whether or not it is active, or null when
// there is none.
CChildFrame* CMainFrame::ProfileFrame() const {
  for (QMdiSubWindow* window : wall_->subWindowList())
    if (auto* frame = qobject_cast<CChildFrame*>(window)) return frame;
  return nullptr;
}

// Any id other than kPaneProfile selects the position pane.
QLabel& CMainFrame::Pane(int id) const { return id == kPaneProfile ? *paneProfile_ : *panePosition_; }

// Collects every action for the id across the menus, the main tool bar and the profile frame's
// tool bar, which holds at most one button per id.
std::vector<QAction*> CMainFrame::ActionsOf(int id) const {
  std::vector<QAction*> actions;
  for (const auto* map : {&menuActions_, &fixedActions_})
    for (auto [it, end] = map->equal_range(id); it != end; ++it) actions.push_back(it->second);
  if (CChildFrame* frame = ProfileFrame()) {
    const auto& buttons = frame->ToolBar().Buttons();
    if (const auto button = buttons.find(id); button != buttons.end()) actions.push_back(button->second);
  }
  return actions;
}

// Answers only for ids the profile view handles; nullopt means the id is not a view command. For
// marker tools, the id at kMarkerTools[tool - 1] is tool number tool: the id at index 0 is checked
// when the armed marker type is 1.
std::optional<CommandState> CMainFrame::ViewStateOf(int id) const {
  CChildFrame* frame = ProfileFrame();
  if (id == command::kGoToTenMetres) return CommandState{frame != nullptr, false};
  const ProfileViewInteraction* interaction = frame ? &frame->ViewWidget().Interaction() : nullptr;
  if (id == CSlideToolBar::kHyperbolaTool)
    return CommandState{interaction != nullptr, interaction && interaction->HyperbolaMode()};
  for (int tool = 1; tool <= ProfileViewInteraction::kMarkerTools; ++tool)
    if (id == CSlideToolBar::kMarkerTools[tool - 1])
      return CommandState{interaction != nullptr, interaction && interaction->ArmedMarkerType() == tool};
  return std::nullopt;
}

bool CMainFrame::RunViewCommand(int id) {
  CChildFrame* frame = ProfileFrame();
  // ViewStateOf doubles as the test for whether the id is a view command at all.
  if (!frame || !ViewStateOf(id)) return false;
  ProfileViewInteraction& interaction = frame->ViewWidget().Interaction();
  if (id == command::kGoToTenMetres) {
    interaction.OnGoTo();
  } else if (id == CSlideToolBar::kHyperbolaTool) {
    interaction.OnHyperbolaTool();
  } else {
    for (int tool = 1; tool <= ProfileViewInteraction::kMarkerTools; ++tool)
      if (id == CSlideToolBar::kMarkerTools[tool - 1]) interaction.OnMarkerTool(tool);
  }
  // The widget is repainted so the changed tool or position shows at once.
  frame->ViewWidget().update();
  return true;
}

// An active site map with a view widget is printed first; otherwise the profile frame is printed
// even when it is not active. Without an open document nothing is printable.
std::pair<PrintableView*, QWidget*> CMainFrame::PrintedView() const {
  if (!app_ || !app_->Document()) return {nullptr, nullptr};
  if (auto* map = qobject_cast<CMapFrame*>(wall_->activeSubWindow()); map && map->ViewWidget())
    return {&map->ViewWidget()->View(), map->ViewWidget()};
  if (CChildFrame* frame = ProfileFrame()) return {&frame->ViewWidget().View(), &frame->ViewWidget()};
  return {nullptr, nullptr};
}

void CMainFrame::RunPrintCommand(int id) {
  const auto [view, window] = PrintedView();
  if (!view) return;
  // The window's logical DPI is passed so the view can scale its output; kPrint passes true and
  // kPrintDirect false.
  if (id == command::kPrintPreview)
    printing_.Preview(*view, window->logicalDpiX());
  else
    printing_.Print(*view, window->logicalDpiX(), id == command::kPrint);
}

CommandState CMainFrame::StateOf(int id) const {
  using namespace command;
  const bool projectOpen = app_ && app_->Document();
  // View commands are answered first, so the application is never asked about them.
  if (const auto view = ViewStateOf(id)) return *view;
  switch (id) {
    case kAbout:
    case kPrintSetup:
      return {true, false};
    case kPrint:
    case kPrintDirect:
    case kPrintPreview:
      // The print commands are enabled only when PrintedView finds something to print.
      return {PrintedView().first != nullptr, false};
    case kMarkerList:
      return {true, markerBar_->isVisible()};
    case kViewToolBar:
      return {true, mainToolBar_->isVisible()};
    case kViewStatusBar:
      return {true, statusBar()->isVisible()};
    case kCascade:
    case kTile:
    case kNextPane:
    case kPreviousPane:
      return {projectOpen, false};
    case kToggleFilters: {
      CommandState state = app_ ? app_->State(id) : CommandState{};
      // The button shows the filters switched off.
      if (CChildFrame* frame = ProfileFrame()) state.checked = !frame->ViewWidget().View().filtersEnabled;
      return state;
    }
    default:
      return app_ ? app_->State(id) : CommandState{};
  }
}

bool CMainFrame::RunCommand(int id) {
  using namespace command;
  // A disabled command, or any command before SetApplication, is refused and returns false.
  if (!app_ || !StateOf(id).enabled) return false;
  switch (id) {
    case kAbout: {
      CAboutDlg about(this);
      about.exec();
      break;
    }
    case kPrintSetup:
      printing_.PageSetup();
      break;
    case kPrint:
    case kPrintDirect:
    case kPrintPreview:
      RunPrintCommand(id);
      break;
    case kMarkerList:
      markerBar_->setVisible(!markerBar_->isVisible());
      break;
    case kViewToolBar:
      mainToolBar_->setVisible(!mainToolBar_->isVisible());
      break;
    case kViewStatusBar:
      statusBar()->setVisible(!statusBar()->isVisible());
      break;
    case kCascade:
      wall_->cascadeSubWindows();
      break;
    case kTile:
      wall_->tileSubWindows();
      break;
    case kNextPane:
      wall_->activateNextSubWindow();
      break;
    case kPreviousPane:
      wall_->activatePreviousSubWindow();
      break;
    case kExit:
      // Closing the window runs the exit flow.
      close();
      break;
    default:
      // Ids not handled above go to the profile view when they are view commands, otherwise to the
      // application.
      if (!RunViewCommand(id)) app_->Run(id);
      break;
  }
  // Every command that ran is followed by a refresh, so menus, buttons and panes show its effect
  // at once.
  UpdateCommandUI();
  return true;
}

void CMainFrame::ApplyState(QAction* action, int id) const {
  const CommandState state = StateOf(id);
  action->setEnabled(state.enabled);
  if (action->isCheckable()) action->setChecked(state.checked);
  // An empty text in the state keeps the action's current caption.
  if (!state.text.empty()) action->setText(FromUtf8(state.text));
}

void CMainFrame::UpdateCommandUI() {
  if (!app_) return;
  // A rebuild is needed when a project has opened or closed, or when the recent-file list changed
  // since the menus were last built.
  if (menuForProject_ != (app_->Document() != nullptr) || menuRecentFiles_ != app_->RecentFiles().Entries())
    RebuildMenus();
  for (const auto* map : {&menuActions_, &fixedActions_})
    for (const auto& [id, action] : *map) ApplyState(action, id);
  CChildFrame* frame = ProfileFrame();
  if (frame) {
    const bool filtersOn = frame->ViewWidget().View().filtersEnabled;
    for (auto [it, end] = menuActions_.equal_range(command::kToggleFilters); it != end; ++it)
      it->second->setText(FromUtf8(ToggleFiltersText(filtersOn)));
    // The profile frame's buttons take the same states as menu items with the same ids.
    for (const auto& [id, button] : frame->ToolBar().Buttons()) ApplyState(button, id);
    frame->ToolBar().RefreshToolTips();
    frame->ToolBar().ShowGain(GainSlider::Position());
    frame->RefreshTitle();
  }
  // The site map fills the panes while it is active.
  auto* map = qobject_cast<CMapFrame*>(wall_->activeSubWindow());
  if (map && map->ViewWidget()) {
    map->UpdateCommandUI();
    paneProfile_->setText(FromUtf8(map->ViewWidget()->View().PaneText(kPaneProfile)));
    panePosition_->setText(FromUtf8(map->ViewWidget()->View().PaneText(kPanePosition)));
  } else if (frame && wall_->activeSubWindow() == frame) {
    paneProfile_->setText(FromUtf8(frame->ViewWidget().Interaction().ProfilePaneText()));
    panePosition_->setText(FromUtf8(frame->ViewWidget().Interaction().TracePaneText()));
  } else {
    // With no map or profile frame active, the profile pane shows the data width when a project is
    // open and the empty text otherwise.
    paneProfile_->setText(app_->Document() ? FromUtf8(DataWidthPaneText(App().is32BitData))
                                           : QString::fromLatin1(kEmptyPaneText));
    panePosition_->setText(QString::fromLatin1(kEmptyPaneText));
  }
  RefreshTitle();
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window) {
  // The frame acts only on its first activation after InitialUpdate; later activations just
  // refresh the title.
  if (auto* frame = qobject_cast<CChildFrame*>(window)) frame->OnActivated();
  RefreshTitle();
}

void CMainFrame::RefreshTitle() {
  const CTarvixDoc* document = app_ ? app_->Document() : nullptr;
  const QString title = FromUtf8(MainFrameTitle(document ? &document->GetPathName() : nullptr));
  if (windowTitle() != title) setWindowTitle(title);
  // The window is marked modified only while an open document reports unsaved changes.
  setWindowModified(document && document->IsModified());
}

void CMainFrame::CloseProfileWindow() {
  // The application decides what closing the profile window does; the refresh then shows the
  // result.
  app_->OnCloseProfileWindow();
  UpdateCommandUI();
}

void CMainFrame::SetRemoteMode(int value, RemoteMode mode) { remoteBar_->SetRemoteMode(value, mode); }

void CMainFrame::ShowHyperbola(const HyperbolaParameters& hyperbola) { remoteBar_->ShowHyperbola(hyperbola); }

MapFrame* CMainFrame::CreateMapFrame(CTarvixDoc& document) {
  auto* map = new CMapFrame(document, MarkerList());
  wall_->addSubWindow(map);
  // Without stored placements the two frames stand side by side, so the map is not hidden behind
  // the profiles.
  const QRect client = wall_->viewport()->rect();
  // The side-by-side layout is computed from the MDI area's visible client rectangle.
  const FrameLayout layout = SideBySideFrames({client.width(), client.height()});
  map->setGeometry(ToQRect(layout.map));
  // The profile frame is moved only when it did not restore a stored placement.
  if (CChildFrame* profiles = ProfileFrame(); profiles && !profiles->PlacementRestored())
    profiles->setGeometry(ToQRect(layout.profile));
  map->show();
  // The map is shown before InitialUpdate, so it sets itself up at its real size.
  map->InitialUpdate();
  return map;
}

void CMainFrame::TileWindows() { wall_->tileSubWindows(); }

void CMainFrame::OpenDocumentWindows(CTarvixDoc& document) {
  auto* frame = new CChildFrame(document, *this);
  wall_->addSubWindow(frame);
  // Without a stored placement the radargram takes the whole client area.
  frame->setGeometry(wall_->viewport()->rect());
  frame->RestorePlacement();
  frame->show();
  // InitialUpdate follows show so the view lays itself out at its shown size and the active-window
  // check can see the frame.
  frame->InitialUpdate();
  UpdateCommandUI();
}

void CMainFrame::CloseDocumentWindows(CTarvixDoc& document) {
  // subWindowList returns a list by value, so closing frames while looping does not disturb the
  // iteration.
  for (QMdiSubWindow* window : wall_->subWindowList()) {
    if (auto* frame = qobject_cast<CChildFrame*>(window); frame && &frame->Document() == &document)
      frame->CloseByProgram();
    else if (auto* map = qobject_cast<CMapFrame*>(window); map && map->Document() == &document)
      map->CloseByProgram();
  }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The marker bar's placement is stored before the exit question, so it is saved even when the
  // exit is cancelled.
  const QRect bar = markerBar_->geometry();
  MarkerBarPlacement::Save(App().store, Rect{bar.left(), bar.top(), bar.right() + 1, bar.bottom() + 1},
                           markerBar_->isVisible());
  // When the application refuses to exit, the close is ignored and the states are refreshed to
  // show what the exit flow changed.
  if (app_ && !app_->OnAppExit()) {
    event->ignore();
    UpdateCommandUI();
    return;
  }
  // The timer stops so UpdateCommandUI is no longer called once the window is closing.
  idle_.stop();
  event->accept();
}

}  // namespace tarvix
