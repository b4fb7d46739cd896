#pragma once
#include "platform/Geometry.h"
#include "platform/ScrollBar.h"

namespace tarvix {

// The keys the views act on; every other key is Other and goes on to the window around.
enum class Key { Left, Right, Up, Down, Delete, Escape, KeypadMultiply, KeypadDivide, Other };

// Keys held during a mouse or key event.
struct Modifiers {
  bool ctrl = false;
  bool shift = false;
};

// What the user does with the mouse, the keyboard or the scroll bars in a view.
enum class Gesture {
  Press,        // the left button goes down
  Move,         // the mouse moves, with or without a button down
  Release,      // the left button comes up
  DoubleClick,  // the left button, twice
  ContextMenu,  // the right button goes down
  Wheel,        // the wheel turns by `wheelDelta` (120 a notch, positive away from the user)
  KeyPress,     // `key` goes down
  Scroll,       // a scroll bar reports `scroll`, its thumb at `thumb`
  Leave         // the mouse leaves the view
};

// One input in client coordinates.
struct InputEvent {
  Gesture gesture = Gesture::Move;
  Point at;
  Modifiers modifiers;
  Key key = Key::Other;
  int wheelDelta = 0;
  bool verticalBar = false;
  ScrollAction scroll = ScrollAction::EndScroll;
  int thumb = 0;
};

inline InputEvent MouseInput(Gesture gesture, Point at, Modifiers modifiers = {}) {
  InputEvent event;
  event.gesture = gesture;
  event.at = at;
  event.modifiers = modifiers;
  return event;
}

inline InputEvent KeyInput(Key key, Modifiers modifiers = {}) {
  InputEvent event;
  event.gesture = Gesture::KeyPress;
  event.key = key;
  event.modifiers = modifiers;
  return event;
}

inline InputEvent WheelInput(int delta, Point at = {}, Modifiers modifiers = {}) {
  InputEvent event = MouseInput(Gesture::Wheel, at, modifiers);
  event.wheelDelta = delta;
  return event;
}

inline InputEvent ScrollInput(bool verticalBar, ScrollAction scroll, int thumb) {
  InputEvent event;
  event.gesture = Gesture::Scroll;
  event.verticalBar = verticalBar;
  event.scroll = scroll;
  event.thumb = thumb;
  return event;
}

// The mouse cursor a view asks for.
enum class Cursor { Arrow, Move, SizeNorthSouth, Insert, ZoomIn, ZoomOut };

}  // namespace tarvix
