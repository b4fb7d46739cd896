#pragma once
#include <QCursor>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/ScrollBar.h"

class QAction;
class QKeyEvent;
class QMenu;
class QScrollBar;
class QWidget;

namespace tarvix {

// The one translation between Qt and the platform's input vocabulary, used by every widget.

Key KeyOf(const QKeyEvent& event);
Modifiers ModifiersOf(Qt::KeyboardModifiers modifiers);
Point PointOf(const QPointF& point);
QRect ToQRect(const Rect& rect);
// A QAbstractSlider action as the scroll bar's report.
ScrollAction ScrollActionOf(int sliderAction);
QCursor CursorOf(Cursor cursor);

// What a bar with nothing to scroll looks like.
enum class IdleScrollBar { Disabled, Hidden };
// Places the bar and sets its range, page and position, without reporting a change.
void ShowScrollBar(QScrollBar& bar, const ScrollBarState& state, IdleScrollBar idle);

// Makes the action of a command item; by default one with the item's text, id (as its data),
// enabled state and check mark.
using ActionMaker = std::function<QAction*(QMenu& menu, const MenuItem& item)>;
QAction* MakeMenuAction(QMenu& menu, const MenuItem& item);
// Adds the items to the menu, sub-menus with their enabled state included.
void AddMenuItems(QMenu& menu, const PopupMenu& items, const ActionMaker& make = MakeMenuAction);
// Shows the menu at a screen point; the chosen item's id, however the menu was closed.
std::optional<int> ChooseFromMenu(QWidget& owner, const PopupMenu& items, QPoint globalAt);

}  // namespace tarvix
