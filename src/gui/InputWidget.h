#pragma once
#include <QWidget>
#include <optional>

#include "gui/QtInput.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/ScrollBar.h"

class QScrollBar;

namespace tarvix {

// A view window whose core takes the platform's input: the mouse, the wheel and the keys reach
// the core as input events, the two scroll bars along the bottom and the right edge report their
// actions, and the core's menus and cursors are shown.
class InputWidget : public QWidget {
  Q_OBJECT
 public:
  explicit InputWidget(QWidget* parent);

 protected:
  // One input of the user; keys the core does not know (Key::Other) go on to the parent.
  virtual void Input(const InputEvent& event) = 0;
  virtual void Scroll(Qt::Orientation orientation, ScrollAction action, int position) = 0;

  void ShowScrollBars(const ScrollBarState& horizontal, const ScrollBarState& vertical, IdleScrollBar idle);
  // The thumbs stand at these positions; nothing else about the bars changes.
  void ShowScrollPositions(int horizontal, int vertical);
  // The menu at a client point; the chosen id.
  std::optional<int> ChooseFromMenu(const PopupMenu& items, Point at);

  void mousePressEvent(QMouseEvent* event) final;
  void mouseMoveEvent(QMouseEvent* event) final;
  void mouseReleaseEvent(QMouseEvent* event) final;
  void mouseDoubleClickEvent(QMouseEvent* event) final;
  void wheelEvent(QWheelEvent* event) final;
  void keyPressEvent(QKeyEvent* event) final;

 private:
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
};

}  // namespace tarvix
