#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "calc/zestaw.h"
#include "widgets/controls.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace zakresomat::calc {
struct LinkDocument;
}

namespace zakresomat::settings {
class EditableList;
}

// The settings dialog: one page per set, each with a device, a cable type
// and length, and an antenna. Choosing an antenna records a pending kind and
// gain for its set; OK checks the typed gains and only when both convert
// writes both sets and raises UstawieniaOK in the link it was given.
// Nothing else reaches the link: Anuluj, Esc and the close button only hide.
class TfrmOpcje : public zakresomat::widgets::ModalWindow {
  Q_OBJECT

 public:
  // How a data message is shown: caption, text. The program shows a modal
  // box with the information icon and one OK button; tests record instead.
  using MessageBoxFn = std::function<void(const QString& caption, const QString& text)>;

  // Builds the controls, then runs FormCreate. `link` must outlive the dialog.
  explicit TfrmOpcje(zakresomat::calc::Link& link, QWidget* parent = nullptr);

  // The main window's reset before each showing: lists to their first item,
  // both bars to 1, "Wewnętrzna" checked in set 1 then set 2, page "Zestaw 01"
  // in front. The antenna and bar handlers run as if the user had acted.
  void Reset();

  // The showing for a link kept in a file: the reset, then the link's own
  // choices made on it as the user would make them, so that each antenna
  // handler runs as at a click and OK accepts the very same link. A typed
  // gain shows with the dialog's separator, as the shortest text that reads
  // back as the same double (calc::gainText); a device or cable box that
  // held no entry shows empty.
  void ShowDocument(const zakresomat::calc::LinkDocument& doc);

  // Replaces the data message box; an empty function restores the real one.
  void setMessageBox(MessageBoxFn box);
  // The decimal separator of typed gains; the user's own by default.
  void setDecimalSeparator(char separator);
  char decimalSeparator() const { return separator_; }

  // Handlers.
  void FormCreate();
  void optWewnetrzna01Click();
  void optBrevan01Click();
  void optZelvo01Click();
  void optMireta01Click();
  void optTarvoXP01Click();
  void optTarvoMini01Click();
  void optTarvoDual01Click();
  void optOrbelXP01Click();
  void optInna01Click();
  void optWewnetrzna02Click();
  void optBrevan02Click();
  void optZelvo02Click();
  void optMireta02Click();
  void optTarvoXP02Click();
  void optTarvoMini02Click();
  void optTarvoDual02Click();
  void optOrbelXP02Click();
  void optInna02Click();
  void ShowGain(std::uint8_t SetNo, const QString& Text);
  void scrDlugoscKabla01Change();
  void scrDlugoscKabla02Change();
  // OK: calc::acceptSettings converts both typed gains, then fills both
  // sets and raises UstawieniaOK, or writes nothing.
  void btnOKClick();
  void btnAnulujClick();

  // Controls.
  QTabWidget* PageControl = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;

  QGroupBox* GroupBox2 = nullptr;
  zakresomat::settings::EditableList* cmbRodzajUrzadzenia01 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* optWewnetrzna01 = nullptr;
  QRadioButton* optBrevan01 = nullptr;
  QRadioButton* optZelvo01 = nullptr;
  QRadioButton* optMireta01 = nullptr;
  QRadioButton* optTarvoXP01 = nullptr;
  QRadioButton* optTarvoMini01 = nullptr;
  QRadioButton* optTarvoDual01 = nullptr;
  QRadioButton* optOrbelXP01 = nullptr;
  QRadioButton* optInna01 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  zakresomat::settings::EditableList* cmbKabel01 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblDlugoscKabla01 = nullptr;
  QScrollBar* scrDlugoscKabla01 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* maskInna01 = nullptr;
  QLabel* Label3 = nullptr;

  QGroupBox* GroupBox4 = nullptr;
  zakresomat::settings::EditableList* cmbRodzajUrzadzenia02 = nullptr;
  QGroupBox* RadioGroup2 = nullptr;
  QRadioButton* optWewnetrzna02 = nullptr;
  QRadioButton* optBrevan02 = nullptr;
  QRadioButton* optZelvo02 = nullptr;
  QRadioButton* optMireta02 = nullptr;
  QRadioButton* optTarvoXP02 = nullptr;
  QRadioButton* optTarvoMini02 = nullptr;
  QRadioButton* optTarvoDual02 = nullptr;
  QRadioButton* optOrbelXP02 = nullptr;
  QRadioButton* optInna02 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  zakresomat::settings::EditableList* cmbKabel02 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* lblDlugoscKabla02 = nullptr;
  QScrollBar* scrDlugoscKabla02 = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* maskInna02 = nullptr;
  QLabel* Label6 = nullptr;

  QPushButton* btnOK = nullptr;
  QPushButton* btnAnuluj = nullptr;

  // Pending antenna choice of each set: kind 0 until one is chosen, then
  // 1..9; the gain is that kind's catalogue gain for the set (dBi).
  std::uint8_t Rodzaj01 = 0;
  std::uint8_t Rodzaj02 = 0;
  double Zysk01 = 0.0;
  double Zysk02 = 0.0;

 protected:
  // Esc presses "Anuluj".
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Which members hold one set's controls; the two pages share one layout.
  struct PageMembers;

  void setupWindow();
  void setupPage(const PageMembers& members);
  void setupAntennaButtons();
  void setupButtons();
  void setupKeyboard();
  void setupAccessibility();

  // What every antenna handler does for its kind and set.
  void chooseAntenna(std::uint8_t kind, std::uint8_t setNo);
  void showLength(QLabel* label, const QScrollBar* bar);
  void showMessage(const QString& caption, const QString& text);

  zakresomat::calc::Link& link_;
  MessageBoxFn messageBox_;
  char separator_;
};

// The one dialog of the program; null until the program creates it.
extern TfrmOpcje* frmOpcje;
