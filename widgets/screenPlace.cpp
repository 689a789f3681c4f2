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
  // The frame's widths: the window's own where the window system knows
  // them, else the main window's, else a title bar and borders as the
  // style draws them.
  QMargins margins() const {
    QMargins margins = frameMarginsOf(window_);
    if (margins.isNull()) margins = frameMarginsOf(mainWindowOf(window_));
    if (margins.isNull()) {
      const QStyle* style = window_->style();
      const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window_);
      const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window_);
      margins = QMargins(border, title + border, border, border);
    }
    return margins;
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

    const QMargins frame = margins();
    const QPoint inside =
        frameInside(QRect(corner, window_->size().grownBy(frame)), home->availableGeometry());
    if (inside == window_->pos()) return;
    // By now the window exists. Where the window system does not know its
    // frame yet (X11 before the first mapping), Qt takes a new place as the
    // client area's: the frame goes round it.
    if (frameMarginsOf(window_).isNull()) {
      window_->move(inside + QPoint(frame.left(), frame.top()));
    } else {
      window_->move(inside);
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

void keepOnScreen(QWidget* window) { new ScreenKeeper(window); }

}  // namespace zakresomat::widgets
