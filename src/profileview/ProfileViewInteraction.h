#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/ScrollBar.h"
#include "profileview/BandLayout.h"
#include "profileview/FirstArrivalDrag.h"
#include "profileview/HyperbolaTool.h"
#include "profileview/MarkerDrag.h"

namespace tarvix {

class CTarvixDoc;
class CTarvixView;
class MarkerListModel;
class ProfileExportTarget;
class RemoteControlModel;

// What the window does after an input. Radargram repaints have already been asked of the
// document's views; `overlay` asks only for the lines drawn over the unchanged radargram.
struct ViewResponse {
  bool overlay = false;
  Cursor cursor = Cursor::Arrow;
  std::optional<bool> capture;  // true: capture the mouse; false: release it
  // The first column or sample moved: the scroll bars show the document's new position.
  bool scrolled = false;
  // A menu to show where the input was; the choice goes to OnMenuCommand.
  PopupMenu menu;
  // A note for the status bar's message pane, when there is one.
  std::string statusMessage;
};

// The tools of the profile view's tool bar. With the select tool (none armed) a click selects
// markers and drags them; an armed marker tool inserts markers of its type (0..6), a run of them
// while the button is down; the hyperbola tool selects like the select tool and fits a hyperbola.
struct SelectTool {};
struct MarkerTool {
  int type = 0;
  bool inserting = false;
  // While inserting: where the mouse was at the last press or move, and the places (profile and
  // display trace) the run has a marker at, so that going back over them adds no second one.
  Point last;
  std::set<std::pair<const KRadarProfile*, int>> inserted;
};
using Tool = std::variant<SelectTool, MarkerTool, HyperbolaTool>;

// What the user does in the profile view with mouse and keys, dispatched by the active tool and
// what the mouse is over or dragging: selecting, inserting and dragging markers, moving the
// first-arrival line, the hyperbola tool, the context menus, scrolling and the status texts.
class ProfileViewInteraction {
 public:
  static constexpr int kMarkerTools = 7;

  ProfileViewInteraction(CTarvixDoc& document, CTarvixView& view, MarkerListModel& markerList);

  void SetRemoteControl(RemoteControlTarget* remote) { remote_ = remote; }
  // With a target, the radargram menu offers to export the profile under the mouse.
  void SetProfileExport(ProfileExportTarget* target) { export_ = target; }

  ViewResponse Handle(const InputEvent& event);
  // The choice from the menu of the last context-menu input.
  ViewResponse OnMenuCommand(int id);

  // Tool bar: marker tool 1..7 (type k − 1), pressed again to disarm, and the hyperbola tool.
  void OnMarkerTool(int tool);
  void OnHyperbolaTool();
  // Ctrl+G: to the column ten kilometres of traces in.
  void OnGoTo();
  // The remote-control slider moved.
  ViewResponse OnRemotePosition(const RemoteControlModel& remote, int position);
  // The view is set up again: no marker tool stays armed and no drag goes on. The hyperbola
  // tool stays, as only its button leaves it.
  void Reset();

  // Lines drawn over the radargram: the hyperbola, the first-arrival feedback, the drag box.
  void DrawOverlay(Canvas& canvas);

  std::string ProfilePaneText() const;
  std::string TracePaneText() const;

  // 0 when no marker tool is armed, else the tool's number 1..7.
  int ArmedMarkerType() const;
  bool HyperbolaMode() const { return std::holds_alternative<HyperbolaTool>(tool_); }
  RemoteMode HyperbolaParameter() const;
  const Hyperbola* CurrentHyperbola() const;
  bool OverSelectedMarker() const { return hover_ == Hover::SelectedMarker; }
  bool OverFirstArrival() const { return hover_ == Hover::FirstArrival; }
  bool DraggingMarker() const { return std::holds_alternative<MarkerDrag>(drag_); }
  bool DraggingFirstArrival() const { return std::holds_alternative<FirstArrivalDrag>(drag_); }
  const KRadarProfile* ProfileUnderMouse() const { return underMouse_.profile; }

 private:
  // What the mouse is over while no drag goes on.
  enum class Hover { Nothing, SelectedMarker, FirstArrival };
  using Drag = std::variant<std::monostate, MarkerDrag, FirstArrivalDrag>;
  // The profile, trace and sample under the mouse, for the status bar.
  struct UnderMouse {
    const KRadarProfile* profile = nullptr;
    bool forward = true;
    int trace = 0;
    int sample = 0;
  };

  ViewResponse Press(const BandLayout& layout, const InputEvent& event);
  ViewResponse Move(const BandLayout& layout, Point point);
  ViewResponse Release(const BandLayout& layout, Point point);
  ViewResponse ContextMenu(const BandLayout& layout, const InputEvent& event);
  ViewResponse KeyPress(const InputEvent& event);
  ViewResponse Scroll(const InputEvent& event);

  // The button went down with a marker tool: a marker where it went down, or a beep.
  void StartInserting(MarkerTool& tool, const BandLayout& layout, Point point);
  // The button is down and the mouse moved: a marker at every twentieth trace of every column
  // crossed since the last event, whatever the mouse's speed; a beep when it ends off the profile.
  void InsertAlong(MarkerTool& tool, const BandLayout& layout, Point to);
  // A marker at the place unless the run has one there already.
  void InsertOnce(MarkerTool& tool, const BandLayout& layout, const BandPlace& place);
  // The button came up, or the tool goes: the run of inserted markers is complete.
  void StopInserting();
  void ClearSelection(Modifiers modifiers);
  // Selects the first marker hit in each band; true when one was hit.
  bool SelectHits(const BandLayout& layout, Point point);
  // The selected marker under the point, which a press then drags; true when there is one.
  bool HoverSelectedMarker(const BandLayout& layout, Point point);
  void FinishMarkerDrag(const BandLayout& layout, const MarkerDrag& drag);
  void TrackMouse(const BandLayout& layout, Point point);
  void HyperbolaOff();
  // The remote-control bar shows the hyperbola's parameters as they are now.
  void ShowHyperbolaNumbers();
  Cursor CursorFor(const BandLayout& layout, Point point) const;
  ViewResponse ScrollColumnTo(int column);
  ViewResponse ScrollSampleTo(int sample);
  // The band of the profile under the mouse while it is still shown; none when the mouse is not
  // over a band.
  const DisplayedProfile* BandUnderMouse(const BandLayout& layout) const;

  CTarvixDoc& doc_;
  CTarvixView& view_;
  MarkerListModel& list_;
  RemoteControlTarget* remote_ = nullptr;
  ProfileExportTarget* export_ = nullptr;

  Tool tool_;
  Hover hover_ = Hover::Nothing;
  Drag drag_;
  UnderMouse underMouse_;
  // Where the last radargram menu was opened, and the profile there.
  BandPlace menuPlace_;
  const KRadarProfile* menuProfile_ = nullptr;
};

}  // namespace tarvix
