#include "settings/formOpcje.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <array>
#include <string>
#include <string_view>

#include "calc/accept.h"
#include "calc/catalogue.h"
#include "calc/gain.h"
#include "calc/linkFile.h"
#include "calc/locale_separator.h"
#include "settings/editableList.h"
#include "widgets/errorReport.h"
#include "widgets/fonts.h"
#include "widgets/screenPlace.h"

TfrmOpcje* frmOpcje = nullptr;

namespace calc = zakresomat::calc;
using zakresomat::settings::EditableList;

namespace {

// The window, in pixels at 96 dots per inch.
inline constexpr int kClientWidth = 409;
inline constexpr int kClientHeight = 439;
inline constexpr int kLeft = 215;
inline constexpr int kTop = 96;
// Lists and edit boxes are given a width only; this is their usual height.
inline constexpr int kListHeight = 21;
inline constexpr int kEditHeight = 21;

// Places the antenna buttons on their page: one column over the frame
// "Rodzaj anteny", a button every 24 pixels.
inline constexpr int kAntennaLeft = 40;
inline constexpr int kAntennaTop = 112;
inline constexpr int kAntennaPitch = 24;
inline constexpr int kAntennaWidth = 113;
inline constexpr int kAntennaHeight = 17;

// The length bar takes the focus by Tab and by a click and shows it with a
// focus frame; Qt's scroll bar, made to sit beside a view, does neither. The
// keys are Qt's own (Up and Page Up shorten the cable, Down and Page Down
// lengthen it, Home and End go to 1 m and 40 m) but for Left and Right,
// which Qt's scroll bar turns round: here Left shortens and Right lengthens.
class LengthBar : public QScrollBar {
 public:
  LengthBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Left) {
      triggerAction(SliderSingleStepSub);
    } else if (event->key() == Qt::Key_Right) {
      triggerAction(SliderSingleStepAdd);
    } else {
      QScrollBar::keyPressEvent(event);
    }
  }

  void paintEvent(QPaintEvent* event) override {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
      QStylePainter painter(this);
      QStyleOptionFocusRect frame;
      frame.initFrom(this);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
  }
};

struct AntennaButton {
  std::uint8_t setNo;
  std::uint8_t kind;  // the caption is this kind's catalogue name
  QRadioButton* TfrmOpcje::*button;
  void (TfrmOpcje::*handler)();
};

// Top to bottom on each page.
// clang-format off
const std::array<AntennaButton, 18> kAntennaButtons{{
    {1, 1, &TfrmOpcje::optWewnetrzna01, &TfrmOpcje::optWewnetrzna01Click},
    {1, 2, &TfrmOpcje::optBrevan01,     &TfrmOpcje::optBrevan01Click},
    {1, 3, &TfrmOpcje::optZelvo01,      &TfrmOpcje::optZelvo01Click},
    {1, 4, &TfrmOpcje::optMireta01,     &TfrmOpcje::optMireta01Click},
    {1, 5, &TfrmOpcje::optTarvoXP01,    &TfrmOpcje::optTarvoXP01Click},
    {1, 6, &TfrmOpcje::optTarvoMini01,  &TfrmOpcje::optTarvoMini01Click},
    {1, 7, &TfrmOpcje::optTarvoDual01,  &TfrmOpcje::optTarvoDual01Click},
    {1, 8, &TfrmOpcje::optOrbelXP01,    &TfrmOpcje::optOrbelXP01Click},
    {1, 9, &TfrmOpcje::optInna01,       &TfrmOpcje::optInna01Click},
    {2, 1, &TfrmOpcje::optWewnetrzna02, &TfrmOpcje::optWewnetrzna02Click},
    {2, 2, &TfrmOpcje::optBrevan02,     &TfrmOpcje::optBrevan02Click},
    {2, 3, &TfrmOpcje::optZelvo02,      &TfrmOpcje::optZelvo02Click},
    {2, 4, &TfrmOpcje::optMireta02,     &TfrmOpcje::optMireta02Click},
    {2, 5, &TfrmOpcje::optTarvoXP02,    &TfrmOpcje::optTarvoXP02Click},
    {2, 6, &TfrmOpcje::optTarvoMini02,  &TfrmOpcje::optTarvoMini02Click},
    {2, 7, &TfrmOpcje::optTarvoDual02,  &TfrmOpcje::optTarvoDual02Click},
    {2, 8, &TfrmOpcje::optOrbelXP02,    &TfrmOpcje::optOrbelXP02Click},
    {2, 9, &TfrmOpcje::optInna02,       &TfrmOpcje::optInna02Click},
}};
// clang-format on

void showInformation(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

struct TfrmOpcje::PageMembers {
  QString title;
  QWidget* TfrmOpcje::*page;
  QGroupBox* TfrmOpcje::*deviceFrame;
  EditableList* TfrmOpcje::*deviceList;
  QGroupBox* TfrmOpcje::*antennaFrame;
  QGroupBox* TfrmOpcje::*cableFrame;
  EditableList* TfrmOpcje::*cableList;
  QLabel* TfrmOpcje::*lengthCaption;
  QLabel* TfrmOpcje::*lengthLabel;
  QScrollBar* TfrmOpcje::*lengthBar;
  QGroupBox* TfrmOpcje::*gainFrame;
  QLabel* TfrmOpcje::*gainCaption;
  QLineEdit* TfrmOpcje::*gainBox;
  QLabel* TfrmOpcje::*gainUnit;
  void (TfrmOpcje::*lengthChange)();
};

TfrmOpcje::TfrmOpcje(calc::Link& link, QWidget* parent)
    : ModalWindow(parent), link_(link), separator_(calc::userDecimalSeparator()) {
  setupWindow();
  setupPage({QStringLiteral("Zestaw 01"), &TfrmOpcje::TabSheet1, &TfrmOpcje::GroupBox2,
             &TfrmOpcje::cmbRodzajUrzadzenia01, &TfrmOpcje::RadioGroup1, &TfrmOpcje::GroupBox1,
             &TfrmOpcje::cmbKabel01, &TfrmOpcje::Label1, &TfrmOpcje::lblDlugoscKabla01,
             &TfrmOpcje::scrDlugoscKabla01, &TfrmOpcje::GroupBox3, &TfrmOpcje::Label2,
             &TfrmOpcje::maskInna01, &TfrmOpcje::Label3, &TfrmOpcje::scrDlugoscKabla01Change});
  setupPage({QStringLiteral("Zestaw 02"), &TfrmOpcje::TabSheet2, &TfrmOpcje::GroupBox4,
             &TfrmOpcje::cmbRodzajUrzadzenia02, &TfrmOpcje::RadioGroup2, &TfrmOpcje::GroupBox5,
             &TfrmOpcje::cmbKabel02, &TfrmOpcje::Label4, &TfrmOpcje::lblDlugoscKabla02,
             &TfrmOpcje::scrDlugoscKabla02, &TfrmOpcje::GroupBox6, &TfrmOpcje::Label5,
             &TfrmOpcje::maskInna02, &TfrmOpcje::Label6, &TfrmOpcje::scrDlugoscKabla02Change});
  setupAntennaButtons();
  setupButtons();
  setupKeyboard();
  setupAccessibility();
  FormCreate();
}

void TfrmOpcje::Reset() {
  cmbRodzajUrzadzenia01->setPosition(0);
  cmbRodzajUrzadzenia02->setPosition(0);
  cmbKabel01->setPosition(0);
  cmbKabel02->setPosition(0);
  scrDlugoscKabla01->setValue(calc::kMinCableLength);
  scrDlugoscKabla02->setValue(calc::kMinCableLength);
  optWewnetrzna01->setChecked(true);
  optWewnetrzna02->setChecked(true);
  PageControl->setCurrentWidget(TabSheet1);
}

void TfrmOpcje::ShowDocument(const calc::LinkDocument& doc) {
  Reset();
  struct Page {
    EditableList* device;
    EditableList* cable;
    QScrollBar* length;
    QLineEdit* gain;
  };
  const std::array<Page, 2> pages{{
      {cmbRodzajUrzadzenia01, cmbKabel01, scrDlugoscKabla01, maskInna01},
      {cmbRodzajUrzadzenia02, cmbKabel02, scrDlugoscKabla02, maskInna02},
  }};
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const calc::LinkEnd& end = doc.ends[n];
    const Page& page = pages[n];
    page.device->setPosition(end.device);
    page.cable->setPosition(end.cable);
    page.length->setValue(end.length);
    for (const AntennaButton& entry : kAntennaButtons) {
      if (entry.setNo == n + 1 && entry.kind == end.antenna) {
        (this->*entry.button)->setChecked(true);
      }
    }
    if (end.antenna == calc::kTypedGainKind) {
      page.gain->setText(QString::fromStdString(calc::gainText(end.gain, separator_)));
    }
  }
  PageControl->setCurrentWidget(TabSheet1);
}

void TfrmOpcje::setMessageBox(MessageBoxFn box) { messageBox_ = std::move(box); }

void TfrmOpcje::setDecimalSeparator(char separator) { separator_ = separator; }

void TfrmOpcje::FormCreate() {
  Rodzaj01 = 0;
  Rodzaj02 = 0;
}

void TfrmOpcje::optWewnetrzna01Click() { chooseAntenna(1, 1); }
void TfrmOpcje::optBrevan01Click() { chooseAntenna(2, 1); }
void TfrmOpcje::optZelvo01Click() { chooseAntenna(3, 1); }
void TfrmOpcje::optMireta01Click() { chooseAntenna(4, 1); }
void TfrmOpcje::optTarvoXP01Click() { chooseAntenna(5, 1); }
void TfrmOpcje::optTarvoMini01Click() { chooseAntenna(6, 1); }
void TfrmOpcje::optTarvoDual01Click() { chooseAntenna(7, 1); }
void TfrmOpcje::optOrbelXP01Click() { chooseAntenna(8, 1); }
void TfrmOpcje::optInna01Click() { chooseAntenna(9, 1); }
void TfrmOpcje::optWewnetrzna02Click() { chooseAntenna(1, 2); }
void TfrmOpcje::optBrevan02Click() { chooseAntenna(2, 2); }
void TfrmOpcje::optZelvo02Click() { chooseAntenna(3, 2); }
void TfrmOpcje::optMireta02Click() { chooseAntenna(4, 2); }
void TfrmOpcje::optTarvoXP02Click() { chooseAntenna(5, 2); }
void TfrmOpcje::optTarvoMini02Click() { chooseAntenna(6, 2); }
void TfrmOpcje::optTarvoDual02Click() { chooseAntenna(7, 2); }
void TfrmOpcje::optOrbelXP02Click() { chooseAntenna(8, 2); }
void TfrmOpcje::optInna02Click() { chooseAntenna(9, 2); }

void TfrmOpcje::ShowGain(std::uint8_t SetNo, const QString& Text) {
  QLineEdit* box = SetNo == 1 ? maskInna01 : SetNo == 2 ? maskInna02 : nullptr;
  if (box == nullptr) {
    return;
  }
  box->setEnabled(false);
  box->setText(Text);
}

void TfrmOpcje::scrDlugoscKabla01Change() { showLength(lblDlugoscKabla01, scrDlugoscKabla01); }

void TfrmOpcje::scrDlugoscKabla02Change() { showLength(lblDlugoscKabla02, scrDlugoscKabla02); }

// Both typed gains are converted before anything is written: a failed OK
// leaves both sets and UstawieniaOK as the last valid OK left them, so a
// later Calculate never mixes a gain the user did not accept with the old
// settings. A value beyond the double range (1E400) raises the overflow error
// at its set; the error report shows it and again nothing is written.
void TfrmOpcje::btnOKClick() {
  zakresomat::widgets::runCommand([this] {
    const std::string text1 = maskInna01->text().toStdString();
    const std::string text2 = maskInna02->text().toStdString();
    const bool accepted =
        calc::acceptSettings(link_,
                             {Rodzaj01, Zysk01, text1, cmbRodzajUrzadzenia01->position(),
                              scrDlugoscKabla01->value(), cmbKabel01->position()},
                             {Rodzaj02, Zysk02, text2, cmbRodzajUrzadzenia02->position(),
                              scrDlugoscKabla02->value(), cmbKabel02->position()},
                             separator_, [this](std::uint8_t setNo) {
                               showMessage(QStringLiteral("Blad danych"),
                                           QString::fromUtf8(calc::badGainMessage(setNo)));
                             });
    if (accepted) {
      accept();
    }
  });
}

void TfrmOpcje::btnAnulujClick() { reject(); }

void TfrmOpcje::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && event->key() == Qt::Key_Escape) {
    btnAnuluj->click();
    return;
  }
  // No button is the default: Enter presses a button only when it has the
  // focus, and anywhere else it does nothing.
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
      button->click();
    }
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmOpcje::setupWindow() {
  setWindowTitle(QStringLiteral("Opcje"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(zakresomat::widgets::msSansSerif(11));
  setFixedSize(kClientWidth, kClientHeight);
  move(kLeft, kTop);
  zakresomat::widgets::keepOnScreen(this);

  PageControl = new QTabWidget(this);
  PageControl->setGeometry(0, 8, 409, 393);
}

void TfrmOpcje::setupPage(const PageMembers& m) {
  auto* page = new QWidget();
  this->*m.page = page;
  PageControl->addTab(page, m.title);

  auto* deviceFrame = new QGroupBox(QStringLiteral("Rodzaj urządzenia"), page);
  deviceFrame->setGeometry(8, 24, 385, 57);
  this->*m.deviceFrame = deviceFrame;
  auto* deviceList = new EditableList(deviceFrame);
  deviceList->setGeometry(8, 20, 369, kListHeight);
  for (const auto& device : calc::kDevices) {
    deviceList->addItem(QString::fromUtf8(device.name));
  }
  deviceList->setPosition(calc::kNoSelection);
  this->*m.deviceList = deviceList;

  // Holds no items of its own: the antenna buttons stand over it.
  auto* antennaFrame = new QGroupBox(QStringLiteral("Rodzaj anteny"), page);
  antennaFrame->setGeometry(8, 88, 185, 241);
  this->*m.antennaFrame = antennaFrame;

  auto* cableFrame = new QGroupBox(QStringLiteral("Kabel"), page);
  cableFrame->setGeometry(200, 88, 193, 153);
  this->*m.cableFrame = cableFrame;
  auto* cableList = new EditableList(cableFrame);
  cableList->setGeometry(16, 40, 153, kListHeight);
  for (const auto& cable : calc::kCables) {
    cableList->addItem(QString::fromUtf8(cable.name));
  }
  cableList->setPosition(calc::kNoSelection);
  this->*m.cableList = cableList;

  auto* lengthCaption = new QLabel(QStringLiteral("Długość kabla:"), cableFrame);
  lengthCaption->move(16, 88);
  lengthCaption->adjustSize();
  this->*m.lengthCaption = lengthCaption;
  auto* lengthLabel = new QLabel(cableFrame);
  lengthLabel->move(104, 88);
  this->*m.lengthLabel = lengthLabel;
  auto* lengthBar = new LengthBar(Qt::Horizontal, cableFrame);
  lengthBar->setGeometry(16, 104, 153, 16);
  lengthBar->setRange(calc::kMinCableLength, calc::kMaxCableLength);
  lengthBar->setSingleStep(1);
  lengthBar->setPageStep(1);
  lengthBar->setValue(calc::kMinCableLength);
  this->*m.lengthBar = lengthBar;
  showLength(lengthLabel, lengthBar);
  // valueChanged comes only when the position really changes.
  connect(lengthBar, &QScrollBar::valueChanged, this, [this, handler = m.lengthChange] {
    zakresomat::widgets::runCommand([&] { (this->*handler)(); });
  });

  auto* gainFrame = new QGroupBox(QStringLiteral(" Parametry anteny "), page);
  gainFrame->setGeometry(200, 248, 193, 81);
  this->*m.gainFrame = gainFrame;
  auto* gainCaption = new QLabel(QStringLiteral("Zysk"), gainFrame);
  gainCaption->move(40, 35);
  gainCaption->adjustSize();
  this->*m.gainCaption = gainCaption;
  auto* gainBox = new QLineEdit(gainFrame);
  gainBox->setGeometry(72, 32, 49, kEditHeight);
  this->*m.gainBox = gainBox;
  auto* gainUnit = new QLabel(QStringLiteral("dBi"), gainFrame);
  gainUnit->move(128, 35);
  gainUnit->adjustSize();
  this->*m.gainUnit = gainUnit;
}

void TfrmOpcje::setupAntennaButtons() {
  for (const AntennaButton& entry : kAntennaButtons) {
    QWidget* page = entry.setNo == 1 ? TabSheet1 : TabSheet2;
    // Children of the page, not of the frame, so one page's nine buttons are
    // one exclusive group and the two pages' groups stay apart.
    auto* button = new QRadioButton(QString::fromUtf8(calc::kAntennas[entry.kind - 1].name), page);
    button->setGeometry(kAntennaLeft, kAntennaTop + (entry.kind - 1) * kAntennaPitch, kAntennaWidth,
                        kAntennaHeight);
    button->raise();
    this->*entry.button = button;
    // Tab enters the group at its checked button, also when the program
    // checked it (Qt alone keeps the Tab stop on the button that had the
    // focus last); the arrow keys, Qt's own, move within the group and check.
    button->setFocusPolicy(Qt::ClickFocus);
    // A handler runs once, when its button becomes checked by the user or
    // the program; a button already checked emits nothing.
    connect(button, &QRadioButton::toggled, this,
            [this, button, handler = entry.handler](bool checked) {
              button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
              if (checked) {
                zakresomat::widgets::runCommand([&] { (this->*handler)(); });
              }
            });
  }
}

void TfrmOpcje::setupButtons() {
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setGeometry(208, 408, 91, 25);
  btnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
  btnAnuluj->setGeometry(312, 408, 89, 25);
  for (QPushButton* button : {btnOK, btnAnuluj}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(btnOK, &QPushButton::clicked, this, &TfrmOpcje::btnOKClick);
  connect(btnAnuluj, &QPushButton::clicked, this, &TfrmOpcje::btnAnulujClick);
}

void TfrmOpcje::setupKeyboard() {
  // Tab runs down each page as it reads: the device, the cable and its
  // length, the antenna group with its gain box beside it, then OK and
  // Anuluj. Controls on the page behind and a disabled gain box are passed by.
  QList<QWidget*> order{PageControl->tabBar()};
  const auto page = [&](std::uint8_t setNo, QWidget* device, QWidget* cable, QWidget* length,
                        QWidget* gain) {
    order << device << cable << length;
    for (const AntennaButton& entry : kAntennaButtons) {
      if (entry.setNo == setNo) {
        order << this->*entry.button;
      }
    }
    order << gain;
  };
  page(1, cmbRodzajUrzadzenia01, cmbKabel01, scrDlugoscKabla01, maskInna01);
  page(2, cmbRodzajUrzadzenia02, cmbKabel02, scrDlugoscKabla02, maskInna02);
  order << btnOK << btnAnuluj;
  for (qsizetype i = 1; i < order.size(); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }

  // Ctrl+Tab and Ctrl+PgDown bring the other page to the front from any
  // control, OK and Anuluj included; so do Ctrl+Shift+Tab and Ctrl+PgUp.
  // Qt's tab widget knows only Ctrl+Tab, and only from its own pages, and the
  // length bar and the lists would take Ctrl+PgDown for themselves.
  const auto pageKeys = [this](QKeySequence::StandardKey keys, const QKeySequence& page, int step) {
    auto* action = new QAction(this);
    action->setShortcuts(QKeySequence::keyBindings(keys) << page);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, step] {
      const int count = PageControl->count();
      PageControl->setCurrentIndex((PageControl->currentIndex() + step + count) % count);
    });
  };
  pageKeys(QKeySequence::NextChild, QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
  pageKeys(QKeySequence::PreviousChild, QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

void TfrmOpcje::setupAccessibility() {
  // What a screen reader says for each control. Without a name of its own a
  // control would be read by the title of the frame it stands in. On Linux
  // Qt, as ATK does, reads a list by its current item and labels it by its
  // frame, so the frames say their set too.
  const struct {
    QWidget* control;
    const char* name;
    const char* description;
  } spoken[] = {
      {GroupBox2, "Rodzaj urządzenia, zestaw 1", ""},
      {cmbRodzajUrzadzenia01, "Rodzaj urządzenia, zestaw 1", ""},
      {GroupBox1, "Kabel, zestaw 1", ""},
      {cmbKabel01, "Typ kabla, zestaw 1", ""},
      {scrDlugoscKabla01, "Długość kabla, zestaw 1", "W metrach, od 1 do 40"},
      {RadioGroup1, "Rodzaj anteny, zestaw 1", ""},
      {GroupBox3, "Parametry anteny, zestaw 1", ""},
      {maskInna01, "Zysk w dBi, zestaw 1", ""},
      {GroupBox4, "Rodzaj urządzenia, zestaw 2", ""},
      {cmbRodzajUrzadzenia02, "Rodzaj urządzenia, zestaw 2", ""},
      {GroupBox5, "Kabel, zestaw 2", ""},
      {cmbKabel02, "Typ kabla, zestaw 2", ""},
      {scrDlugoscKabla02, "Długość kabla, zestaw 2", "W metrach, od 1 do 40"},
      {RadioGroup2, "Rodzaj anteny, zestaw 2", ""},
      {GroupBox6, "Parametry anteny, zestaw 2", ""},
      {maskInna02, "Zysk w dBi, zestaw 2", ""},
  };
  for (const auto& row : spoken) {
    row.control->setAccessibleName(QString::fromUtf8(row.name));
    row.control->setAccessibleDescription(QString::fromUtf8(row.description));
  }
  // The antenna buttons speak their captions; the description says whose.
  for (const AntennaButton& entry : kAntennaButtons) {
    (this->*entry.button)
        ->setAccessibleDescription(QStringLiteral("Rodzaj anteny, zestaw %1").arg(entry.setNo));
  }
}

void TfrmOpcje::chooseAntenna(std::uint8_t kind, std::uint8_t setNo) {
  std::uint8_t& pendingKind = setNo == 1 ? Rodzaj01 : Rodzaj02;
  double& pendingGain = setNo == 1 ? Zysk01 : Zysk02;
  calc::chooseAntenna(kind, setNo, pendingKind, pendingGain);
  const calc::AntennaRow& antenna = calc::kAntennas[kind - 1];
  if (antenna.typed) {
    // The box keeps the previous antenna's text, offered for editing.
    (setNo == 1 ? maskInna01 : maskInna02)->setEnabled(true);
  } else {
    ShowGain(setNo, QString::fromUtf8(antenna.gainText));
  }
}

void TfrmOpcje::showLength(QLabel* label, const QScrollBar* bar) {
  label->setText(QString::number(bar->value()) + QStringLiteral(" m"));
  label->adjustSize();
}

void TfrmOpcje::showMessage(const QString& caption, const QString& text) {
  if (messageBox_) {
    messageBox_(caption, text);
  } else {
    showInformation(this, caption, text);
  }
}
