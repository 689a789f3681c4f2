#pragma once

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

// Keeps a top-level window on the screen each time it is shown. Its frame
// starts at its place (set with move() when the window is built, or where
// the user left it) on the screen that holds the program's main window (the
// main window: the screen its place is on), and is moved inside that
// screen's available area where it does not fit there (frameInside).
//
// Before a window is first mapped, X11 does not yet know its frame: the
// main window's frame, or for the main window itself the style's title bar
// and borders, stands in for it. The style's is the larger, so the main
// window's title bar stays on the screen.
void keepOnScreen(QWidget* window);

}  // namespace zakresomat::widgets
