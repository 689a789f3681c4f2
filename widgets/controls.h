#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <future>
#include <string_view>

namespace zakresomat::widgets {

// A static text as the windows lay them out: it sits at its place with the
// size of its text (the size follows every new text or font; in a layout,
// the layout gives the size, a wrapped text's height too), fills its
// rectangle with its parent's background colour, so that a later label
// covers an earlier one it overlaps, and reports the mouse entering,
// leaving and clicking. Nothing listens to those signals unless the window
// says so.
//
// Measuring a text loads its font and shapes its letters, so a label first
// takes its size when it is first shown (just before it is drawn), and from
// then on at every new text or font: the windows built hidden at start-up
// measure nothing until they are opened.
class TextLabel : public QLabel {
  Q_OBJECT

 public:
  TextLabel(const QString& text, QWidget* parent);

  // Sets the text and resizes the label to it (see above for when).
  void setCaption(const QString& text);
  void setFontColour(const QColor& colour);
  QColor fontColour() const;
  // A transparent label draws only its letters, over whatever lies below.
  void setTransparent(bool transparent);

  // A value shown beside its caption speaks with it: after
  // setSpokenCaption("Odległość przy 11 Mb"), the text "120 m" reads as
  // "Odległość przy 11 Mb: 120 m", and every new text renews the name.
  void setSpokenCaption(const QString& caption);

  // Emits `clicked`, as a left click does; assistive technology presses here.
  Q_INVOKABLE void click() { emit clicked(); }

 signals:
  void mouseEntered();
  void mouseLeft();
  void clicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void fitText();

  bool measured_ = false;  // shown once: sized at every change from then on
  bool pressed_ = false;
  QString spokenCaption_;
};

// A picture control: its picture is drawn at its own size from the top-left
// corner and cut at the control's edge, never stretched. It may be empty.
// A click is a left press and release inside the control.
//
// A picture given by its resource is read and decoded only when the control
// is first shown (or painted, or asked for its picture), so windows that are
// built at start-up and opened later cost nothing until then. The show comes
// before the first paint, so the picture is there in the first frame.
class Picture : public QLabel {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent);

  // Shows the resource's picture (see resourcePicture); empty for "". It is
  // decoded when the control is first shown or painted, so pictures that
  // are never looked at cost nothing. A picture in sight as soon as its
  // window opens is decoded `Ahead`: on a thread of its own from now on
  // (widgets/ahead.h), while the window is still being built.
  enum class Decoding { WhenShown, Ahead };
  void setResource(const QString& resource, Decoding decoding = Decoding::WhenShown);
  void setPicture(const QPixmap& picture);
  QPixmap picture() const;
  // Drops the decoded picture of a resource, to be decoded again when the
  // control is next shown; a picture set as such stays.
  void releasePicture();
  bool isEmpty() const { return picture().isNull(); }

  // Emits `clicked`, as a left click does; assistive technology presses here.
  Q_INVOKABLE void click() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void decode() const;

  QString resource_;                          // the resource it shows, if any
  mutable QString pending_;                   // the resource not yet decoded
  mutable std::shared_future<QImage> ahead_;  // its decoding, when Ahead
  qreal aheadRatio_ = 1.0;                    // for this device pixel ratio
  bool pressed_ = false;
};

// A frame as the windows draw their group boxes: white inside, an etched
// grey line around it whose top runs half a text line down, and an optional
// caption that breaks the top line 8 pixels from the left. Children are
// placed from the frame's own top-left corner; a frame covers whatever lies
// under it.
class Frame : public QWidget {
  Q_OBJECT

 public:
  Frame(const QString& caption, QWidget* parent);

  QString caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// A window that is shown modally and hidden between showings. Hidden
// again, it gives back its native window and the buffer it is drawn in
// (four bytes a pixel, in the X server's shared memory on X11), and its
// pictures of resources; Qt makes the first two again, as at the first
// showing, and the pictures decode again, when it is next shown. Everything
// the user typed in it lives in its controls and stays.
class ModalWindow : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
};

// A surface the windows draw white: white behind, black text (window
// text, text and button text) on it, whatever the desktop's theme, as a
// white form shows the system's black window text. Children inherit both.
void makeWhiteSurface(QWidget* surface);

// Light buttons, boxes and tables on a white ground, whatever the
// desktop's theme: the palette of the planning and sites windows' pages.
QPalette lightOnWhite();

// A page of fields and figures: a white surface with light controls
// (lightOnWhite) and a margin round them.
void makeWhitePage(QWidget* page);

// A label that says why a text was refused: dark red on the white page.
void makeMessageLabel(QLabel* label);

// A text of the calculation core, which speaks UTF-8.
inline QString fromCore(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A control drawn by its own code that takes a whole number, built on
// QAbstractSlider as QDial is: the keys, the wheel, `valueChanged` and the
// slider that a screen reader meets come from Qt. The screen reader hears
// the value as valueText() ("16 m: 11 Mb 120 m, ...") under the control's
// own short name, anew at every change of the value or of what it says.
class SpokenSlider : public QAbstractSlider {
  Q_OBJECT

 public:
  explicit SpokenSlider(QWidget* parent);

  virtual QString valueText() const = 0;

 protected:
  // Tells a screen reader that the value's text changed while the value
  // stayed, as when the figures behind it are computed anew.
  void valueTextChanged();
};

// Loads a picture from the program's resources, for a screen with the given
// device pixel ratio. Above 1, a sibling drawn at twice the size
// (":/assets/logo.jpg" -> ":/assets/logo@2x.jpg") is taken where there is
// one; Qt reads the "@2x" in its name and gives it the same logical size as
// the plain picture. A missing file gives an empty picture rather than an
// error, like an empty picture control. Nothing is cached: a picture lives
// as long as the controls that show it.
QPixmap resourcePicture(const QString& path, qreal devicePixelRatio);
// The same as an image, which any thread may decode.
QImage resourceImage(const QString& path, qreal devicePixelRatio);

}  // namespace zakresomat::widgets
