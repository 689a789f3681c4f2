/*
 * Builds the note window: a label whose accelerator moves the focus to the text field, the field
 * itself, and an OK/Anuluj box wired to accept and reject. ShowNote fills the field before the
 * window is run; note() and edited() read it back afterwards, and the destructor clears the global
 * pointer when it points here.
 */
#include "app/formNotatka.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

TfrmNotatka* frmNotatka = nullptr;

TfrmNotatka::TfrmNotatka(QWidget* parent) : ModalWindow(parent) {
  setObjectName(QStringLiteral("frmNotatka"));
  setWindowTitle(QStringLiteral("Notatka"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  lblNotatka = new QLabel(QStringLiteral("&Notatka o łączu (miejsce, klient, data):"), this);
  memNotatka = new QPlainTextEdit(this);
  // Tab moves the focus on to the buttons instead of typing a tab into the note.
  memNotatka->setTabChangesFocus(true);
  memNotatka->setAccessibleName(QStringLiteral("Notatka o łączu"));
  memNotatka->setAccessibleDescription(
      QStringLiteral("Dowolny tekst zapisywany w pliku łącza, np. miejsce, klient, data"));
  lblNotatka->setBuddy(memNotatka);

  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  btnAnuluj = buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
  // Enter in the field starts a new line; OK is pressed only where it has the focus.
  for (QPushButton* button : {btnOK, btnAnuluj}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblNotatka);
  layout->addWidget(memNotatka);
  layout->addWidget(buttons);
  resize(420, 260);
}

// Clears the global only if it still names this window, so that the main window makes a new one at
// its next request.
TfrmNotatka::~TfrmNotatka() {
  if (frmNotatka == this) {
    frmNotatka = nullptr;
  }
}

void TfrmNotatka::ShowNote(const QString& note) {
  // Replacing the text starts the document anew, so edited() reports only what is typed after this
  // call.
  memNotatka->setPlainText(note);
  memNotatka->moveCursor(QTextCursor::End);
  memNotatka->setFocus();
}

QString TfrmNotatka::note() const { return memNotatka->toPlainText(); }

bool TfrmNotatka::edited() const { return memNotatka->document()->isModified(); }
