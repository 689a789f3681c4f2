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
    if (watched != window_) return false;
    if (event->type() == QEvent::Show) {
      place();
      settling_ = frameMarginsOf(window_).isNull();
    } else if (settling_ && event->type() == QEvent::Move && !frameMarginsOf(window_).isNull()) {
      // The window manager has framed the window: its real frame decides.
      settling_ = false;
      place();
    }
    return false;
  }

 private:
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

    const QRect frame(corner, window_->size().grownBy(margins()));
    const QPoint inside = frameInside(frame, home->availableGeometry());
    if (inside != window_->pos()) window_->move(inside);
  }

  QWidget* window_;
  bool settling_ = false;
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
