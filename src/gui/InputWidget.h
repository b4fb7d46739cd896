#pragma once
#include <QImage>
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
// actions, the core's menus and cursors are shown, and the core paints the client area into an
// image the window shows.
class InputWidget : public QWidget {
  Q_OBJECT
 public:
  explicit InputWidget(QWidget* parent);

  // The client area as last painted.
  const QImage& Frame() const { return frame_; }

 protected:
  // One input of the user; keys the core does not know (Key::Other) go on to the parent.
  virtual void Input(const InputEvent& event) = 0;
  // Paints the client area into the frame, which has the window's size.
  virtual void PaintFrame(QImage& frame) = 0;

  void ShowScrollBars(const ScrollBarState& horizontal, const ScrollBarState& vertical, IdleScrollBar idle);
  // The thumbs stand at these positions; nothing else about the bars changes.
  void ShowScrollPositions(int horizontal, int vertical);
  // The menu at a client point; the chosen id.
  std::optional<int> ChooseFromMenu(const PopupMenu& items, Point at);

  void paintEvent(QPaintEvent* event) final;
  void mousePressEvent(QMouseEvent* event) final;
  void mouseMoveEvent(QMouseEvent* event) final;
  void mouseReleaseEvent(QMouseEvent* event) final;
  void mouseDoubleClickEvent(QMouseEvent* event) final;
  void wheelEvent(QWheelEvent* event) final;
  void keyPressEvent(QKeyEvent* event) final;
  void leaveEvent(QEvent* event) final;

 private:
  QScrollBar* horizontal_;
  QScrollBar* vertical_;
  QImage frame_;
};

}  // namespace tarvix
