#include "about/formAbout.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLayout>
#include <QUrl>

#include "widgets/accessibility.h"
#include "widgets/errorReport.h"
#include "widgets/fonts.h"
#include "widgets/screenPlace.h"

TfrmAbout* frmAbout = nullptr;

using zakresomat::widgets::Picture;
using zakresomat::widgets::TextLabel;
namespace widgets = zakresomat::widgets;

namespace {

constexpr QSize kClientSize{343, 160};
constexpr QPoint kScreenPlace{250, 160};
const QColor kHoverColour{0, 0, 192};
const QColor kLeaveColour{0, 0, 0};
const QColor kAddressColour{0, 0, 255};

// The address is copied into a buffer of 80 characters with its
// terminating zero: a longer address is cut to its first 79 characters.
constexpr int kAddressBuffer = 80;

TextLabel* label(const QString& text, QPoint place, const QFont& font, QWidget* parent) {
  auto* result = new TextLabel(QString(), parent);
  result->setFont(font);
  result->move(place);
  result->setCaption(text);
  return result;
}

Picture* picture(const QRect& place, const QString& resource, QWidget* parent) {
  auto* result = new Picture(parent);
  result->setGeometry(place);
  result->setResource(resource);
  return result;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : ModalWindow(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About"));
  // A fixed dialog border with only the close button on its title bar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(widgets::msSansSerif(11));
  setFixedSize(kClientSize);
  widgets::makeWhiteSurface(this);
  // No control takes the focus: every key goes to the window itself.
  setFocusPolicy(Qt::StrongFocus);

  setupControls();
  move(kScreenPlace);
  widgets::keepOnScreen(this);
}

void TfrmAbout::OpenAddress(const QString& Address) {
  QDesktopServices::openUrl(QUrl::fromUserInput(Address));
}

void TfrmAbout::lblCloseMouseEnter() {
  QFont font = lblClose->font();
  font.setBold(true);
  lblClose->setFont(font);
  lblClose->setFontColour(kHoverColour);
}

void TfrmAbout::lblCloseMouseLeave() {
  QFont font = lblClose->font();
  font.setBold(false);
  lblClose->setFont(font);
  lblClose->setFontColour(kLeaveColour);
}

void TfrmAbout::lblCloseClick() {
  widgets::runCommand([this] { close(); });
}

void TfrmAbout::lblUrlClick() {
  widgets::runCommand([this] { OpenAddress(lblUrl->text().left(kAddressBuffer - 1)); });
}

void TfrmAbout::FormKeyDown(int key) {
  if (key == Qt::Key_Escape) {
    widgets::runCommand([this] { close(); });
  }
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
  // Esc closes whatever modifiers are held; Enter and the rest do nothing
  // (QDialog's own handling would take Esc only without modifiers).
  FormKeyDown(event->key());
  event->accept();
}

void TfrmAbout::setupControls() {
  lblClose = label(QStringLiteral("Zamknij"), {272, 136}, widgets::verdana(13), this);
  lblClose->setCursor(Qt::PointingHandCursor);
  lblCopyright = label(QStringLiteral("lblCopyright"), {8, 144}, widgets::msSansSerif(11), this);
  lblTytul02 = label(QStringLiteral("Tytul 02"), {144, 104}, widgets::msSansSerif(21, true), this);
  Image1 = picture(QRect(0, 0, 345, 33), QStringLiteral(":/assets/about/header.bmp"), this);
  lblVersion = label(QStringLiteral("version"), {264, 8}, widgets::msSansSerif(12, true), this);
  lblVersion->setFontColour(Qt::white);
  lblVersion->setTransparent(true);
  lblUrl = label(QStringLiteral("URL"), {8, 8}, widgets::msSansSerif(11), this);
  lblUrl->setFontColour(kAddressColour);
  lblUrl->setTransparent(true);
  lblUrl->setCursor(Qt::PointingHandCursor);
  Image2 = picture(QRect(16, 56, 65, 65), QStringLiteral(":/assets/about/chart.bmp"), this);
  lblTytul01 = label(QStringLiteral("Tytul01"), {112, 64}, widgets::msSansSerif(21, true), this);
  Image3 = picture(QRect(0, 32, 345, 9), QStringLiteral(":/assets/about/line.bmp"), this);

  // A screen reader finds "Zamknij" as a button and the address as a link,
  // each with a press action; neither takes the keyboard focus, so keys still
  // all go to the window.
  widgets::exposeAsCommand(lblClose, QAccessible::Button);
  widgets::exposeAsCommand(lblUrl, QAccessible::Link);

  connect(lblClose, &TextLabel::mouseEntered, this, &TfrmAbout::lblCloseMouseEnter);
  connect(lblClose, &TextLabel::mouseLeft, this, &TfrmAbout::lblCloseMouseLeave);
  connect(lblClose, &TextLabel::clicked, this, &TfrmAbout::lblCloseClick);
  connect(lblUrl, &TextLabel::clicked, this, &TfrmAbout::lblUrlClick);
}
