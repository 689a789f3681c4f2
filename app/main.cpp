#include <QApplication>

#include "app/mainForm.h"
#include "app/reportCommand.h"
#include "app/startup.h"

int main(int argc, char* argv[]) {
  // A report written from a script: no window, and no display needed.
  if (zakresomat::app::isReportCommand(argc, argv)) {
    return zakresomat::app::runReportCommand(argc, argv);
  }
  std::future<void> fonts = zakresomat::app::readFontsAside();
  zakresomat::app::PlatformGuard guard;
  QApplication application(argc, argv);
  guard.started();
  zakresomat::app::setupApplication(application);
  fonts.wait();
  zakresomat::app::createWindows();

  // Closing the main window, the only one ever shown outside a modal
  // showing, is closing the last window: the loop ends and so does the program.
  frmMain->show();
  // A file named on the command line opens into the shown window, so that
  // a message about it stands over the window.
  zakresomat::app::openNamedFile(QCoreApplication::arguments());
  const int result = QApplication::exec();

  zakresomat::app::destroyWindows();
  return result;
}
