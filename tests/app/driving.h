#pragma once

// Driving the program as its user does: modal windows from inside their own
// loop, and keys sent to whatever has the focus.
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "app/mainForm.h"
#include "app/startup.h"
#include "settings/formOpcje.h"
#include "widgets/errorReport.h"

namespace zk_test {

// Runs `inside` from within the modal loop of `window` as soon as it is
// shown, then makes sure the window is closed, so that a failing check can
// never leave the test waiting on a modal loop. Nothing runs if the window
// is never shown.
class WhenShown : public QObject {
 public:
  WhenShown(QWidget* window, std::function<void()> inside)
      : window_(window), inside_(std::move(inside)) {
    window_->installEventFilter(this);
  }
  ~WhenShown() override { window_->removeEventFilter(this); }

  bool shown = false;
  bool leftOpen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show && !shown) {
      shown = true;
      QTimer::singleShot(0, this, [this] {
        inside_();
        leftOpen = window_->isVisible();
        if (leftOpen) {
          window_->hide();
        }
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> inside_;
};

// A window manager gives the keyboard to a modal window when it opens, and
// back to the main window when it closes; the offscreen platform leaves
// that to us.
inline void activate(QWidget* window) {
  window->windowHandle()->requestActivate();
  QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
}

inline void backToMain() { activate(frmMain); }

// The life of a test that drives the whole program: the application is set
// up once; before each test the windows are created as main() creates them,
// with ',' as the decimal separator, and the main window shown; after it
// they are destroyed. A data message or an error report fails the test.
class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    zakresomat::app::setupApplication(*qApp);
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void init() {
    shown_.clear();
    const auto record = [this](const QString& caption, const QString& text) {
      shown_ << caption + " | " + text;
    };
    zakresomat::widgets::setErrorBox(record);
    zakresomat::app::createWindows();
    frmMain->setDecimalSeparator(',');
    frmOpcje->setDecimalSeparator(',');
    frmOpcje->setMessageBox(record);
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
  }

  void cleanup() {
    zakresomat::app::destroyWindows();
    zakresomat::widgets::setErrorBox({});
    QVERIFY2(shown_.isEmpty(), qPrintable(shown_.join('\n')));
  }

 private:
  QStringList shown_;  // "caption | text" of each box that would have shown
};

// A key as the keyboard sends it: to the widget that has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  QVERIFY2(target, "no widget has the focus");
  QTest::keyClick(target, key, modifiers);
}

// Presses Tab until `target` has the focus, as a user looking for a control
// does; false when a round of the whole window never reaches it.
inline bool tabTo(const QWidget* target) {
  for (int presses = 0; presses < 40 && QApplication::focusWidget() != target; ++presses) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
      return false;
    }
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  return QApplication::focusWidget() == target;
}

}  // namespace zk_test
