#pragma once
#include <vector>

#include "ViewFixture.h"
#include "profileview/ProfileViewInteraction.h"
#include "profileview/ProfileViewWindow.h"
#include "profileview/RemoteControlModel.h"
#include "profileview/RemoteControlTarget.h"

namespace tarvix::testing {

// A window that counts what the view asks of it, and a remote-control bar that records its modes.
struct CountingWindow : ProfileViewWindow {
  void Invalidate() override { ++invalidations; }
  void UpdateNow() override { ++invalidations; }
  void ApplyScrollBars(const ScrollBarState&, const ScrollBarState&) override {}
  void EndHighlightAfter(int milliseconds) override { highlightMilliseconds = milliseconds; }
  int invalidations = 0;
  int highlightMilliseconds = 0;
};

struct RecordingRemote : RemoteControlTarget {
  struct Call {
    int value;
    RemoteMode mode;
    friend bool operator==(const Call&, const Call&) = default;
  };
  void SetRemoteMode(int value, RemoteMode mode) override { calls.push_back({value, mode}); }
  void ShowHyperbola(const HyperbolaParameters& hyperbola) override { shown = hyperbola; }
  std::vector<Call> calls;
  HyperbolaParameters shown;
};

// The profile view with its interaction; client 620 × 400 gives an image of up to 500 × 300 at (50, 50).
struct InteractionFixture : ViewFixture {
  InteractionFixture() {
    view.SetWindow(&window);
    doc.AttachView(view);
    interaction.SetRemoteControl(&remote);
  }
  ~InteractionFixture() { doc.DetachView(view); }

  // The client point of display column `column` and band-relative row `row` in band `band`.
  Point At(int column, int row, int band = 0) {
    const Rect image = view.ImageRect();
    const int bandHeight = image.Height() / view.DisplayedCount();
    return {image.left + column - doc.state.firstColumn, image.top + band * bandHeight + row};
  }

  std::vector<int> SelectedRows() const {
    std::vector<int> rows;
    for (int r = 0; r < host.list.RowCount(); ++r)
      if (host.list.IsMarkerSelected(r)) rows.push_back(r);
    return rows;
  }

  ViewResponse Press(Point p, Modifiers modifiers = {}) {
    return interaction.Handle(MouseInput(Gesture::Press, p, modifiers));
  }
  ViewResponse Move(Point p) { return interaction.Handle(MouseInput(Gesture::Move, p)); }
  ViewResponse Release(Point p) { return interaction.Handle(MouseInput(Gesture::Release, p)); }
  ViewResponse Wheel(int delta) { return interaction.Handle(WheelInput(delta)); }
  ViewResponse PressKey(Key key, Modifiers modifiers = {}) {
    return interaction.Handle(KeyInput(key, modifiers));
  }
  PopupMenu ContextMenu(Point p, Modifiers modifiers = {}) {
    return interaction.Handle(MouseInput(Gesture::ContextMenu, p, modifiers)).menu;
  }
  // The button down at `fromColumn` of row `row` in the first band, then a move to every column
  // up to `toColumn`; the button stays down.
  void DragAlongRow(int fromColumn, int toColumn, int row) {
    Press(At(fromColumn, row));
    for (int column = fromColumn + 1; column <= toColumn; ++column) Move(At(column, row));
  }
  void Click(Point p, Modifiers modifiers = {}) {
    Move(p);
    Press(p, modifiers);
    Release(p);
  }

  CountingWindow window;
  RecordingRemote remote;
  ProfileViewInteraction& interaction = view.Interaction();
};

}  // namespace tarvix::testing
