#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace zakresomat::widgets {

// Where a window's frame goes so that it lies inside `available`, the part
// of a screen that windows may take (the screen less its taskbar): where it
// already does, it stays; otherwise it is moved, never resized, just far
// enough. A frame larger than the area in one direction starts at the
// area's edge there, which keeps its title bar and menu on the screen.
//   frame 174,64 580x520, area 0,0 910x480 (1366 x 768 at 150 %, a 32 px
//   taskbar) -> 174,0
QPoint frameInside(const QRect& frame, const QRect& available);

// The frame round a top-level window as the style draws one: a title bar
// and borders, in the window's own pixels. The window system's frame is
// used where it is larger, but before a window is mapped X11 knows none,
// and the offscreen platform draws hardly any.
//   Fusion at 96 dpi -> 4, 28, 4, 4 (a 24 px title bar over a 4 px border)
QMargins styleFrame(const QWidget* window);

// Keeps a top-level window on the screen each time it is shown. Its frame
// starts at its place (set with move() when the window is built, or where
// the user left it) on the screen that holds the program's main window (the
// main window: the screen its place is on), and is moved inside that
// screen's available area where it does not fit there (frameInside).
//
// The frame is taken as the window system gives it (before a window is
// first mapped, X11 knows none: the main window's stands in for it), but
// never thinner than styleFrame() on any side, so that a title bar the
// window system has not drawn yet stays on the screen too.
void keepOnScreen(QWidget* window);

}  // namespace zakresomat::widgets
