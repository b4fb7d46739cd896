/*
 * Converts between Qt's key, pointer, geometry, cursor, scroll bar and menu types and the
 * platform's own input vocabulary, so widgets pass no Qt types to the core. Every converter is a
 * stateless free function. The menu helpers build a QMenu from a PopupMenu tree, recursing into
 * sub-menus, and ChooseFromMenu runs that menu modally and maps the triggered action back to its
 * item id through the action's data.
 */
#include "gui/QtInput.h"

#include <QAbstractSlider>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

namespace tarvix {

Key KeyOf(const QKeyEvent& event) {
  // Asterisk and slash count only when they come from the keypad; the same keys on the main
  // keyboard fall through to Other.
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  switch (event.key()) {
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Down:
      return Key::Down;
    case Qt::Key_Delete:
      return Key::Delete;
    case Qt::Key_Escape:
      return Key::Escape;
    case Qt::Key_Asterisk:
      return keypad ? Key::KeypadMultiply : Key::Other;
    case Qt::Key_Slash:
      return keypad ? Key::KeypadDivide : Key::Other;
    default:
      return Key::Other;
  }
}

Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier)};
}

Point PointOf(const QPointF& point) {
  // toPoint rounds to the nearest whole pixel, so (2.5, 3.4) becomes (3, 3).
  const QPoint whole = point.toPoint();
  return {whole.x(), whole.y()};
}

QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

ScrollAction ScrollActionOf(int sliderAction) {
  switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return ScrollAction::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
      return ScrollAction::LineForward;
    case QAbstractSlider::SliderPageStepSub:
      return ScrollAction::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
      return ScrollAction::PageForward;
    case QAbstractSlider::SliderToMinimum:
      return ScrollAction::ToStart;
    case QAbstractSlider::SliderToMaximum:
      return ScrollAction::ToEnd;
    case QAbstractSlider::SliderMove:
      return ScrollAction::ThumbTrack;
    // Any other slider action, SliderNoAction included, reports the end of scrolling.
    default:
      return ScrollAction::EndScroll;
  }
}

QCursor CursorOf(Cursor cursor) {
  // Drawn cursors are SVG resources rendered at 32 by 32, with the hot spot at their centre, (16,
  // 16).
  const auto drawn = [](const char* file) {
    return QCursor(QIcon(QString::fromLatin1(file)).pixmap(32, 32), 16, 16);
  };
  switch (cursor) {
    case Cursor::Move:
      return Qt::SizeAllCursor;
    case Cursor::SizeNorthSouth:
      return Qt::SizeVerCursor;
    case Cursor::Insert:
      return drawn(":/cursors/insert.svg");
    case Cursor::ZoomIn:
      return drawn(":/cursors/zoom-in.svg");
    case Cursor::ZoomOut:
      return drawn(":/cursors/zoom-out.svg");
    case Cursor::Arrow:
      break;
  }
  return Qt::ArrowCursor;
}

void ShowScrollBar(QScrollBar& bar, const ScrollBarState& state, IdleScrollBar idle) {
  // Blocking the bar's signals keeps the setters below from reporting a change back to the view
  // while it is only being updated.
  const QSignalBlocker blocker(&bar);
  bar.setGeometry(state.place.left, state.place.top, state.place.Width(), state.place.Height());
  // Qt's maximum is the furthest position of the thumb's start.
  bar.setRange(state.min, std::max(state.min, state.LastPosition()));
  // A page of zero or less would be no step at all, so it is raised to 1.
  bar.setPageStep(std::max(state.page, 1));
  bar.setSingleStep(10);  // both views step ten a line
  bar.setValue(state.position);
  // With nothing to scroll, a Hidden bar disappears, while a Disabled one stays in place but
  // greyed.
  if (idle == IdleScrollBar::Hidden)
    bar.setVisible(state.CanScroll());
  else
    bar.setEnabled(state.CanScroll());
}

QAction* MakeMenuAction(QMenu& menu, const MenuItem& item) {
  QAction* action = menu.addAction(QString::fromStdString(item.text));
  action->setData(item.id);
  action->setEnabled(item.enabled);
  // Only a checked item shows a mark, as window menus draw them.
  action->setCheckable(item.checked);
  action->setChecked(item.checked);
  return action;
}

void AddMenuItems(QMenu& menu, const PopupMenu& items, const ActionMaker& make) {
  for (const auto& item : items) {
    if (item.IsSeparator()) {
      menu.addSeparator();
    } else if (item.IsSubmenu()) {
      QMenu* submenu = menu.addMenu(QString::fromStdString(item.text));
      submenu->setEnabled(item.enabled);
      // Sub-menus get the same maker, so a custom ActionMaker applies at every depth.
      AddMenuItems(*submenu, item.submenu, make);
    } else {
      make(menu, item);
    }
  }
}

std::optional<int> ChooseFromMenu(QWidget& owner, const PopupMenu& items, QPoint globalAt) {
  if (items.empty()) return std::nullopt;
  QMenu menu(&owner);
  AddMenuItems(menu, items);
  const QAction* chosen = nullptr;
  // chosen stays null when the menu is dismissed without a pick, which the check below turns into
  // nullopt.
  QObject::connect(&menu, &QMenu::triggered, &owner, [&chosen](QAction* action) { chosen = action; });
  menu.exec(globalAt);
  if (!chosen) return std::nullopt;
  // The id was stored as the action's data by MakeMenuAction, the default maker used above.
  return chosen->data().toInt();
}

}  // namespace tarvix
