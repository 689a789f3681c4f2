#pragma once

// The main window stands on the top floor: app/ uses the windows of
// settings/, sheets/, about/ and plan/, which use the shared controls of widgets/,
// which use the core in calc/; nothing below includes anything above.
//
// How data flows through the main window:
//  1. OpenSettings resets the settings dialog (settings/) and shows it. Its
//     OK hands both pages to calc::acceptSettings, which writes both sets
//     into `link` and raises link.UstawieniaOK, or writes nothing; the
//     window never looks at how the dialog closed.
//  2. Calculate (only once UstawieniaOK is up) switches to the result view
//     and copies both sets into their panels, with each set's antenna
//     picture taken from the picture store (frmImages).
//  3. calc::CalculateTexts then stores both losses and the ranges in `link`
//     and hands over the nine result texts one by one; each goes into its
//     label at once, so an error midway leaves the earlier texts written.
//  4. Print draws the client area afresh onto the printer at its size on
//     screen. Every command entry runs through widgets::runCommand, which
//     reports an error in the application's box.
//  5. Planowanie łącza (only once UstawieniaOK is up) hands a copy of the
//     link to the planning window (plan/), made when it is first opened;
//     only the distance the user leaves in it comes back.
//  6. The link as a document: a .zakres file (calc/linkFile.h) keeps both
//     sets, the planned distance and a note. Opening reads it, accepts its
//     sets on a fresh link through the settings' OK (calc::acceptDocument)
//     and runs Calculate, so the file never holds a result. While a file is
//     open, the settings dialog shows the link's own choices instead of the
//     reset, and the title names the file and marks what was not saved.
//  7. Miejsca łącza (only once UstawieniaOK is up) edits the sites of both
//     ends in their own window (app/formMiejsca.h); OK hands them back, and
//     when their places change, the path's length becomes the planned
//     distance that the planning window starts at.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "calc/linkFile.h"
#include "calc/zestaw.h"
#include "widgets/controls.h"

class QAction;
class QMenu;
class QPrinter;
class QSessionManager;

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  void Calculate();
  void ShowSetDetails();
  void ShowResults(bool Visible);
  void OpenSettings();
  void OpenPlan();

  // The link as a file. Each command that would drop a changed file's link
  // asks first (AskToSaveChanges), and stops where the user cancels.
  void NewLink();
  void OpenLink();  // asks for the file in the platform's dialog
  // Reads `path`, accepts its link and calculates; a file that is no link
  // is refused with its message, the link in the window staying as it was.
  bool OpenFile(const QString& path);
  bool SaveLink();    // into the open file, or as SaveLinkAs where none is open
  bool SaveLinkAs();  // asks for the file in the platform's dialog
  void EditNote();
  void EditSites();
  // True when the link may be dropped: its file has no unsaved change, or
  // the user saved it or chose not to. False on "Anuluj" or a failed save.
  bool AskToSaveChanges();
  // The desktop's log-out: the question where the session manager lets the
  // program ask (`allowsInteraction`, asked only when there is something to
  // save); false where the log-out is to be cancelled.
  bool QueryEndSession(const std::function<bool()>& allowsInteraction);

  // The document: the open file (empty with none), its note and planned
  // distance, and whether anything changed since it was opened or saved.
  QString filePath() const { return filePath_; }
  QString note() const { return note_; }
  std::optional<int> plannedDistance() const { return distance_; }
  std::array<zakresomat::calc::Site, 2> sites() const { return sites_; }
  bool hasUnsavedChanges() const;

  // The decimal separator of the result texts; by default the user's
  // regional setting, read at each Calculate. Tests fix it here.
  void setDecimalSeparator(char separator) { separator_ = separator; }

  // Handlers, named after their controls and events.
  void FormCreate();
  void FormActivate();
  void mnuUstawieniaClick();
  void imgOpcjeClick();
  void lblOpcjeClick();
  void mnuObliczClick();
  void imgObliczClick();
  void lblObliczClick();
  void mnuPlanowanieClick();
  void mnuMiejscaClick();
  void lblOpcjeMouseEnter();
  void lblOpcjeMouseLeave();
  void lblObliczMouseEnter();
  void lblObliczMouseLeave();
  void mnuNowyClick();
  void mnuOtworzClick();
  void mnuOstatnieShow();
  void mnuZapiszClick();
  void mnuZapiszJakoClick();
  void mnuNotatkaClick();
  void mnuDrukujClick();
  void mnuRaportClick();
  void mnuDrukujRaportClick();
  void mnuKoniecClick();
  void mnuAboutClick();
  void mnuBrevanClick();
  void mnuMiretaClick();
  void mnuTarvoXPClick();
  void mnuTarvoMiniClick();
  void frmZelvoClick();
  void mnuZelvoClick();
  void mnuTarvoDualClick();

  // The client area, 552 x 451 on white, and its controls.
  QWidget* client;
  zakresomat::widgets::Frame* GroupBox1;
  zakresomat::widgets::Picture* imgLogo;
  zakresomat::widgets::Picture* imgOpcje;
  zakresomat::widgets::TextLabel* lblOpcje;
  zakresomat::widgets::Picture* imgOblicz;
  zakresomat::widgets::TextLabel* lblOblicz;

  zakresomat::widgets::Frame* GroupBox2;  // "Zestaw 1"
  zakresomat::widgets::Picture* imgAntenna01;
  zakresomat::widgets::Picture* imgHardware01;
  zakresomat::widgets::TextLabel* Label1;
  zakresomat::widgets::TextLabel* lblDevice01;
  zakresomat::widgets::TextLabel* Label2;
  zakresomat::widgets::TextLabel* lblCableType01;
  zakresomat::widgets::TextLabel* Label3;
  zakresomat::widgets::TextLabel* lblCableLenght01;
  zakresomat::widgets::TextLabel* Label4;
  zakresomat::widgets::TextLabel* lblAntenna01;
  zakresomat::widgets::TextLabel* Label6;
  zakresomat::widgets::TextLabel* lblStrataZestaw1;

  zakresomat::widgets::Frame* GroupBox3;  // "Zestaw 2"
  zakresomat::widgets::Picture* imgAntenna02;
  zakresomat::widgets::Picture* imgHardware02;
  zakresomat::widgets::TextLabel* Label5;
  zakresomat::widgets::TextLabel* lblDevice02;
  zakresomat::widgets::TextLabel* Label7;
  zakresomat::widgets::TextLabel* lblCableType02;
  zakresomat::widgets::TextLabel* Label9;
  zakresomat::widgets::TextLabel* lblCableLenght02;
  zakresomat::widgets::TextLabel* Label11;
  zakresomat::widgets::TextLabel* lblAntenna02;
  zakresomat::widgets::TextLabel* Label8;
  zakresomat::widgets::TextLabel* lblStrataZestaw2;

  zakresomat::widgets::Frame* GroupBox4;  // the ranges and the rate scale
  zakresomat::widgets::Picture* Image3;
  zakresomat::widgets::TextLabel* lbl11mb;
  zakresomat::widgets::TextLabel* lbl5mb;
  zakresomat::widgets::TextLabel* lbl2mb;
  zakresomat::widgets::TextLabel* lbl1mb;
  zakresomat::widgets::TextLabel* lblOutOfRange;
  zakresomat::widgets::TextLabel* Label13;
  zakresomat::widgets::TextLabel* Label14;
  zakresomat::widgets::TextLabel* lblZasiegOpt;
  zakresomat::widgets::TextLabel* lblZasiegMax;

  // The menu bar.
  QMenu* mnuPlik;
  QAction* mnuNowy;
  QAction* mnuOtworz;
  QMenu* mnuOstatnie;  // "Ostatnio otwierane", filled each time it opens
  QAction* mnuZapisz;  // Zapisz and Zapisz jako: once the settings have been accepted
  QAction* mnuZapiszJako;
  QAction* mnuNotatka;
  QAction* N2;
  QAction* mnuDrukuj;
  QAction* mnuRaport;  // Raport and Drukuj raport: whenever Drukuj is enabled
  QAction* mnuDrukujRaport;
  QAction* N1;
  QAction* mnuKoniec;
  QMenu* mnuKalkulator;
  QAction* mnuUstawienia;
  QAction* mnuOblicz;
  QAction* mnuPlanowanie;  // enabled once the settings have been accepted
  QAction* mnuMiejsca;     // the same
  QMenu* mnuSprzet;
  QMenu* mnuAntenyKierunkowe;
  QAction* mnuBrevan;
  QAction* mnuMireta;
  QAction* mnuTarvoXP;
  QAction* mnuTarvoMini;
  QAction* frmZelvo;  // captioned "Orbel XP": it opens the Orbel XP sheet
  QMenu* mnuAntenyDook;
  QAction* mnuZelvo;
  QAction* mnuTarvoDual;
  QAction* mnuAbout;

  // Zestaw1, Zestaw2, Zasieg, ZasiegOpt, ZasiegMax and UstawieniaOK: the
  // settings dialog writes the sets and the flag, Calculate the rest.
  zakresomat::calc::Link link;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void setupClientArea();
  void setupSetPanels();
  void setupRatePanel();
  void setupMenu();
  void connectCommands();
  void setupAccessibility();
  void Print();
  // The one-page report of the link shown (report/): saved as a PDF through
  // the platform's file dialog, or printed through the print dialog.
  void SaveReport();
  void PrintReport();
  char decimalSeparator() const;
  void enableLinkCommands();
  void clearAntennaPictures();
  zakresomat::calc::LinkDocument currentDocument() const;
  bool writeFile(const QString& path);
  void showFile(const QString& path);
  void showModified();
  void openAfterAsking(const QString& path);
  void commitData(QSessionManager& manager);

  std::optional<char> separator_;
  std::unique_ptr<QPrinter> printer_;  // keeps the dialog's choices between prints
  std::unique_ptr<QPrinter> reportPrinter_;

  QString filePath_;                               // absolute; empty while no file is open
  QString note_;                                   // the note, whether or not a file is open
  std::optional<int> distance_;                    // the planned distance the user left, if any
  std::array<zakresomat::calc::Site, 2> sites_{};  // both ends' sites, from the file or typed
  zakresomat::calc::LinkDocument saved_;           // what the open file holds
};

extern TfrmMain* frmMain;
