#pragma once

#include "widgets/controls.h"

// The About window: title, version, the maker's copyright line and web
// address. The main window writes its texts before each modal showing; it
// closes by "Zamknij", by Esc or by the title bar's close button, and closing
// only hides it.
class TfrmAbout : public zakresomat::widgets::ModalWindow {
  Q_OBJECT

 public:
  explicit TfrmAbout(QWidget* parent = nullptr);

  // Asks the desktop to open `Address` with its default action, a web
  // browser for a web address. Its answer is not looked at.
  void OpenAddress(const QString& Address);

  // Handlers, named after their controls and events.
  void lblCloseMouseEnter();
  void lblCloseMouseLeave();
  void lblCloseClick();
  void lblUrlClick();
  void FormKeyDown(int key);

  // Lowest first: the version and the address lie over the header band.
  zakresomat::widgets::TextLabel* lblClose;
  zakresomat::widgets::TextLabel* lblCopyright;
  zakresomat::widgets::TextLabel* lblTytul02;
  zakresomat::widgets::Picture* Image1;
  zakresomat::widgets::TextLabel* lblVersion;
  zakresomat::widgets::TextLabel* lblUrl;
  zakresomat::widgets::Picture* Image2;
  zakresomat::widgets::TextLabel* lblTytul01;
  zakresomat::widgets::Picture* Image3;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setupControls();
};

extern TfrmAbout* frmAbout;
