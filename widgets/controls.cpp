#include "widgets/controls.h"

#include <QAccessible>
#include <QEvent>
#include <QHideEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <future>
#include <utility>

#include "widgets/accessibility.h"
#include "widgets/ahead.h"
#include "widgets/screenPlace.h"

namespace zakresomat::widgets {
namespace {

// The text starts at the label's top-left corner, as a window's static
// texts do: no margin, no indent, no wrapping.
void plainLayout(QLabel* label) {
  label->setMargin(0);
  label->setIndent(0);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
  label->setFocusPolicy(Qt::NoFocus);
}

bool holds(const QLayout* layout, const QWidget* widget) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget) return true;
    if (const QLayout* inner = item->layout(); inner != nullptr && holds(inner, widget)) {
      return true;
    }
  }
  return false;
}

// Whether a layout of the parent places the widget. The layout then gives
// it its size; a size of the widget's own would stand until the layout next
// runs, and a wrapped text sized so would lie over the row below.
bool placedByLayout(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return parent != nullptr && parent->layout() != nullptr && holds(parent->layout(), widget);
}

bool releasedInside(const QWidget* widget, const QMouseEvent* event) {
  return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

}  // namespace

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  plainLayout(this);
  setTransparent(false);
  setCaption(text);
}

void TextLabel::setCaption(const QString& text) {
  setText(text);
  fitText();
  if (!spokenCaption_.isEmpty()) {
    setAccessibleName(spokenCaption_ + QStringLiteral(": ") + text);
  }
}

void TextLabel::setSpokenCaption(const QString& caption) {
  spokenCaption_ = caption;
  setAccessibleName(caption + QStringLiteral(": ") + text());
}

void TextLabel::setFontColour(const QColor& colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, colour);
  setPalette(colours);
}

QColor TextLabel::fontColour() const { return palette().color(QPalette::WindowText); }

void TextLabel::setTransparent(bool transparent) { setAutoFillBackground(!transparent); }

void TextLabel::fitText() {
  if (measured_ && !placedByLayout(this)) {
    adjustSize();
  }
}

void TextLabel::showEvent(QShowEvent* event) {
  if (!std::exchange(measured_, true)) {
    fitText();
  }
  QLabel::showEvent(event);
}

void TextLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitText();  // a bold face is wider: the label grows with its text
  }
}

void TextLabel::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  emit mouseEntered();
}

void TextLabel::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  emit mouseLeft();
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && releasedInside(this, event);
  pressed_ = false;
  event->accept();
  if (click) {
    emit clicked();
  }
}

Picture::Picture(QWidget* parent) : QLabel(parent) {
  plainLayout(this);
  setScaledContents(false);
}

void Picture::setResource(const QString& resource, Decoding decoding) {
  clear();
  resource_ = resource;
  pending_ = resource;
  ahead_ = {};
  if (decoding == Decoding::Ahead && !resource.isEmpty()) {
    aheadRatio_ = devicePixelRatioF();
    ahead_ = ahead([resource, ratio = aheadRatio_] { return resourceImage(resource, ratio); });
  }
  if (isVisible()) {
    decode();
  }
}

void Picture::setPicture(const QPixmap& picture) {
  resource_.clear();
  pending_.clear();
  ahead_ = {};
  setPixmap(picture);
}

void Picture::releasePicture() {
  if (!resource_.isEmpty() && pending_.isEmpty()) {
    clear();
    pending_ = resource_;
  }
}

QPixmap Picture::picture() const {
  decode();
  return pixmap();
}

void Picture::showEvent(QShowEvent* event) {
  decode();
  QLabel::showEvent(event);
}

// A control drawn without being shown first (a window rendered for the
// printer, say) decodes here.
void Picture::paintEvent(QPaintEvent* event) {
  decode();
  QLabel::paintEvent(event);
}

// Decoding fills in the picture the control already stands for, which is
// why a const reader may do it. The ratio is the screen's the control is on.
void Picture::decode() const {
  if (pending_.isEmpty()) {
    return;
  }
  const QString resource = std::exchange(pending_, QString());
  const std::shared_future<QImage> ahead = std::exchange(ahead_, {});
  // Decoded ahead for another screen than the one it is shown on, it is
  // decoded again here.
  const qreal ratio = devicePixelRatioF();
  const QPixmap picture = ahead.valid() && aheadRatio_ == ratio ? QPixmap::fromImage(ahead.get())
                                                                : resourcePicture(resource, ratio);
  const_cast<Picture*>(this)->setPixmap(picture);
}

void Picture::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && releasedInside(this, event);
  pressed_ = false;
  event->accept();
  if (click) {
    emit clicked();
  }
}

Frame::Frame(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  makeWhiteSurface(this);
}

void Frame::paintEvent(QPaintEvent*) {
  // The etched line: grey outside, white inside; on white only the grey
  // shows, one pixel in from the right and bottom edges.
  static const QColor kShadow(160, 160, 160);
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const int top = metrics.height() / 2 - 1;
  painter.setPen(kShadow);
  painter.drawRect(QRect(0, top, width() - 2, height() - top - 2));
  painter.setPen(Qt::white);
  painter.drawLine(1, top + 1, width() - 3, top + 1);
  painter.drawLine(1, top + 1, 1, height() - 3);
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  painter.drawLine(width() - 1, top, width() - 1, height() - 1);
  if (!caption_.isEmpty()) {
    const QRect text(8, 0, metrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
  }
}

// Once the hiding is over: a window destroyed in the middle of it would
// leave Qt to finish with a window that is gone. Minimised by the user (a
// spontaneous hide), it keeps everything.
void ModalWindow::showEvent(QShowEvent* event) {
  const bool placedByQDialog = !event->spontaneous() && !testAttribute(Qt::WA_Moved);
  // A native window made anew takes only the widget's size where QDialog
  // places the window itself (no move() of ours); QDialog's placement then
  // finds the widget already where it wants it, moves nothing, and the new
  // window would open wherever the system puts it. Give it the old place
  // first; QDialog moves it from there where the main window has moved.
  if (placedByQDialog && windowHandle() != nullptr) {
    windowHandle()->setGeometry(geometry());
  }
  QDialog::showEvent(event);
  if (!placedByQDialog) {
    return;
  }
  // QDialog puts the frame's corner where it wants the window, reckoning
  // the frame from the windows already shown; two things are left to mend.
  // X11 tells a window's frame only once it is mapped, so at the first
  // showing Qt took that corner for the client area's, and the window
  // opened a title bar's height too high (20 pixels under openbox) and
  // lower at every later opening: the frame of the window this one belongs
  // to stands in for its own. And QDialog keeps the left border inside the
  // screen's available area but not the right one.
  const auto marginsOf = [](const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
  };
  const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const bool frameKnown = frameGeometry() != geometry();
  const QMargins margins = frameKnown || owner == nullptr ? marginsOf(this) : marginsOf(owner);
  QRect frame(pos(), size().grownBy(margins));  // pos(): the corner QDialog chose
  const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
  frame.moveTopLeft(frameInside(frame, screen->availableGeometry()));
  const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
  if (client != geometry().topLeft()) {
    setGeometry(QRect(client, size()));
    setAttribute(Qt::WA_Moved, false);  // still QDialog's own place, as QDialog marks it
  }
}

void ModalWindow::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (!event->spontaneous()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (isHidden()) {
            destroy();
            for (Picture* picture : findChildren<Picture*>()) {
              picture->releasePicture();
            }
          }
        },
        Qt::QueuedConnection);
  }
}

void makeWhiteSurface(QWidget* surface) {
  QPalette colours = surface->palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::Base, Qt::white);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    colours.setColor(role, Qt::black);
  surface->setPalette(colours);
  surface->setAutoFillBackground(true);
}

QPalette lightOnWhite() { return QPalette(QColor(239, 239, 239), Qt::white); }

void makeWhitePage(QWidget* page) {
  constexpr int kPageMargin = 12;
  page->setPalette(lightOnWhite());
  makeWhiteSurface(page);
  page->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
}

void makeMessageLabel(QLabel* label) {
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, QColor(170, 0, 0));
  label->setPalette(colours);
}

QImage resourceImage(const QString& path, qreal devicePixelRatio) {
  QImage picture;
  if (path.isEmpty()) {
    return picture;
  }
  if (devicePixelRatio > 1.0) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const bool hasSuffix = dot > path.lastIndexOf(u'/');
    const QString twice = hasSuffix ? path.left(dot) + QLatin1String("@2x") + path.mid(dot)
                                    : path + QLatin1String("@2x");
    // Where Qt's reading of "@2x" is switched off (QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING),
    // the large picture would show at twice the size: the plain one is taken then.
    if (picture.load(twice) && picture.devicePixelRatio() == 2.0) {
      return picture;
    }
  }
  picture.load(path);
  return picture;
}

QPixmap resourcePicture(const QString& path, qreal devicePixelRatio) {
  return QPixmap::fromImage(resourceImage(path, devicePixelRatio));
}

SpokenSlider::SpokenSlider(QWidget* parent) : QAbstractSlider(parent) { installAccessibility(); }

void SpokenSlider::valueTextChanged() {
  QAccessibleValueChangeEvent event(this, value());
  QAccessible::updateAccessibility(&event);
}

}  // namespace zakresomat::widgets
