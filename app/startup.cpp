#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#ifdef ZAKRESOMAT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "about/formAbout.h"
#include "app/formPics.h"
#include "app/mainForm.h"
#include "settings/formOpcje.h"
#include "sheets/sheets.h"
#include "widgets/buildInfo.h"
#include "widgets/identity.h"

namespace zakresomat::app {
namespace {

// A windowed program on Windows has no standard error: there Qt's own
// message box says that the program cannot start.
#ifdef Q_OS_WIN
constexpr bool kOwnWordForNoDisplay = false;
#else
constexpr bool kOwnWordForNoDisplay = true;
#endif

struct HeldMessage {
  QtMsgType type;
  QByteArray file, function, category;
  int line;
  QString text;
};

// The messages held back while Qt starts, in the order given; present only
// between a PlatformGuard's construction and its started(). Qt may report
// from any thread.
std::mutex heldLock;
std::optional<std::vector<HeldMessage>>& heldMessages() {
  static std::optional<std::vector<HeldMessage>> messages;
  return messages;
}

void noDisplay() {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  std::string line = "zakresomat: no graphical display to show the window on (";
  if (const std::string platform = variable("QT_QPA_PLATFORM"); !platform.empty()) {
    line += "Qt could not start its platform \"" + platform + '"';
  } else if (const std::string display = variable("DISPLAY"); !display.empty()) {
    line += "Qt could not start on DISPLAY=" + display;
  } else {
    line += "DISPLAY is not set";
  }
  line += ")\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Qt's one fatal message before its platform is up says that it could not
  // start one; this program has its own word for that.
  if (type == QtFatalMsg) noDisplay();
  const std::lock_guard lock(heldLock);
  heldMessages()->push_back(
      {type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

PlatformGuard::PlatformGuard() {
  if (kOwnWordForNoDisplay) {
    heldMessages().emplace();
    qInstallMessageHandler(holdBack);
  }
}

PlatformGuard::~PlatformGuard() { started(); }

void PlatformGuard::started() {
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldLock);
    if (!heldMessages()) return;
    qInstallMessageHandler(nullptr);
    messages = std::move(*heldMessages());
    heldMessages().reset();
  }
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                     m.category.constData());
    qt_message_output(m.type, context, m.text);
  }
}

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
