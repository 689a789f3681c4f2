#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifdef ZAKRESOMAT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "about/formAbout.h"
#include "app/formPics.h"
#include "widgets/buildInfo.h"
#include "widgets/identity.h"
#include "app/mainForm.h"
#include "settings/formOpcje.h"
#include "sheets/sheets.h"

namespace zakresomat::app {

std::future<void> readFontsAside() {
#ifdef ZAKRESOMAT_FONTCONFIG
  // Qt's own FcInit() finds the configuration loaded and returns at once.
  return std::async(std::launch::async, [] { FcInit(); });
#else
  std::promise<void> ready;
  ready.set_value();
  return ready.get_future();
#endif
}

void setupApplication(QApplication& application) {
  // The display name stays unset: Qt would append it to every other
  // window's title ("Opcje" would read "Opcje - Zakresomat").
  application.setApplicationName(QString::fromLatin1(widgets::kTitle));
  application.setApplicationVersion(widgets::versionNumber());
  // The desktop matches the window to the installed entry "<id>.desktop".
  application.setDesktopFileName(QString::fromLatin1(widgets::build::kApplicationId));
  application.setWindowIcon(widgets::programIcon());
  installQtTranslation(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool installQtTranslation(QApplication& application, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_pl"), folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void createWindows() {
  frmMain = new TfrmMain;
  sheets::createSheets(frmMain);
  frmOpcje = new TfrmOpcje(frmMain->link, frmMain);
  frmImages = new TfrmImages(frmMain);
  frmAbout = new TfrmAbout(frmMain);
}

void destroyWindows() {
  sheets::destroySheets();
  delete frmMain;  // owns every other window
  frmMain = nullptr;
  frmOpcje = nullptr;
  frmImages = nullptr;
  frmAbout = nullptr;
}

}  // namespace zakresomat::app
