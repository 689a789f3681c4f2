#include "widgets/screenPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zakresomat::widgets {
namespace {

QMargins frameMarginsOf(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// The program's main window: the top-level window a window belongs to.
QWidget* mainWindowOf(QWidget* window) {
  QWidget* parent = window->parentWidget();
  return parent ? parent->window() : window;
}

QScreen* screenAt(const QPoint& point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  return screen ? screen : QGuiApplication::primaryScreen();
}

class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) place();
    return false;
  }

 private:
  // The frame's widths as the window system gives them: the window's own
  // where it knows them, else the main window's.
  QMargins knownMargins() const {
    const QMargins own = frameMarginsOf(window_);
    return own.isNull() ? frameMarginsOf(mainWindowOf(window_)) : own;
  }

  void place() {
    // A top-level window's pos() is its frame's corner.
    QPoint corner = window_->pos();
    QWidget* main = mainWindowOf(window_);
    QScreen* home = screenAt(main == window_ ? corner : main->frameGeometry().center());
    if (home == nullptr) return;
    // A place on another screen than the main window's is taken on the
    // main window's screen, at the same spot from its corner.
    const QScreen* there = screenAt(corner);
    if (there != home) corner += home->geometry().topLeft() - there->geometry().topLeft();

    // The frame as reckoned goes round the client area; being at least the
    // style's, it may reach `beyond` the corner of the frame the window
    // system knows. Where none is known yet, the window manager will put
    // its frame's corner at the place.
    const QMargins known = knownMargins();
    const QMargins style = styleFrame(window_);
    const QMargins frame(std::max(known.left(), style.left()), std::max(known.top(), style.top()),
                         std::max(known.right(), style.right()),
                         std::max(known.bottom(), style.bottom()));
    const QPoint beyond =
        known.isNull() ? QPoint() : QPoint(frame.left() - known.left(), frame.top() - known.top());
    const QPoint inside = frameInside(QRect(corner - beyond, window_->size().grownBy(frame)),
                                      home->availableGeometry());
    if (inside + beyond == window_->pos()) return;
    // By now the window exists. Where the window system does not know its
    // frame yet (X11 before the first mapping), Qt takes a new place as the
    // client area's: the frame goes round it.
    if (frameMarginsOf(window_).isNull()) {
      window_->move(inside + QPoint(frame.left(), frame.top()));
    } else {
      window_->move(inside + beyond);
    }
  }

  QWidget* window_;
};

}  // namespace

QPoint frameInside(const QRect& frame, const QRect& available) {
  const auto axis = [](int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
  };
  return {axis(frame.x(), frame.width(), available.x(), available.width()),
          axis(frame.y(), frame.height(), available.y(), available.height())};
}

QMargins styleFrame(const QWidget* window) {
  const QStyle* style = window->style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return {border, title + border, border, border};
}

void keepOnScreen(QWidget* window) { new ScreenKeeper(window); }

}  // namespace zakresomat::widgets
