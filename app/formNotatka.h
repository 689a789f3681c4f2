#pragma once

#include <QString>

#include "widgets/controls.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The link's note, a free text kept in its file beside the sets (a site, a
// customer, a date). Modal, hidden between showings; the main window makes
// it when first asked for it, and takes the text back only after OK.
// Tab leaves the text for the buttons, as in every other window, and Esc
// is "Anuluj".
class TfrmNotatka : public zakresomat::widgets::ModalWindow {
  Q_OBJECT

 public:
  explicit TfrmNotatka(QWidget* parent = nullptr);
  ~TfrmNotatka() override;

  // Puts `note` in the field, the cursor at its end, ready to be shown.
  void ShowNote(const QString& note);
  QString note() const;
  // Whether the user has edited the text since ShowNote: OK alone changes
  // nothing, not even the line ends of a note written on another system.
  bool edited() const;

  QLabel* lblNotatka;
  QPlainTextEdit* memNotatka;
  QPushButton* btnOK;
  QPushButton* btnAnuluj;
};

// The note's window; null until it is first opened.
extern TfrmNotatka* frmNotatka;
