#include "app/startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <atomic>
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
#include "app/recentFiles.h"
#include "settings/formOpcje.h"
#include "sheets/sheets.h"
#include "widgets/buildInfo.h"
#include "widgets/errorReport.h"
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

// What was in place before the guard: the messages go back to that handler
// (Qt's own, or one a test installed), and the categories to that filter.
QtMessageHandler previousHandler = nullptr;
QLoggingCategory::CategoryFilter previousFilter = nullptr;

// Where a plugin cannot be loaded, Qt 6.4 names the library it lacks
// ("libxcb-icccm.so.4: cannot open shared object file") only in this
// category's debug messages. They are held while Qt starts, shown when it
// fails and dropped when it starts, unless they were asked for.
constexpr char kLibraryCategory[] = "qt.core.library";
std::atomic<bool> libraryDebugWanted = false;

void alsoLibraryDebug(QLoggingCategory* category) {
  previousFilter(category);
  if (qstrcmp(category->categoryName(), kLibraryCategory) == 0) {
    libraryDebugWanted =
        category->isDebugEnabled() || qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0;
    category->setEnabled(QtDebugMsg, true);
  }
}

bool isLibraryDebug(const HeldMessage& m) {
  return m.type == QtDebugMsg && m.category == kLibraryCategory;
}

// The warnings with which Qt's platforms say that no display answered.
struct NoDisplayWord {
  const char* category;
  const char* start;
};
// clang-format off
constexpr std::array<NoDisplayWord, 1> kNoDisplayWords{{
    {"qt.qpa.xcb", "could not connect to display"},
}};
// clang-format on

bool saysNoDisplay(const HeldMessage& m) {
  return std::any_of(kNoDisplayWords.begin(), kNoDisplayWords.end(), [&](const NoDisplayWord& w) {
    return m.category == w.category && m.text.startsWith(QLatin1String(w.start));
  });
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

[[noreturn]] void endWith(const std::string& line) {
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

[[noreturn]] void noDisplay() {
  const std::string display = variable("DISPLAY");
  endWith("zakresomat: no graphical display to show the window on (" +
          (display.empty() ? std::string("DISPLAY is not set")
                           : "Qt could not start on DISPLAY=" + display) +
          ")\n");
}

// Any other failure: the user has a display but something else is wrong
// (a plugin that cannot load, a platform that does not exist), and only
// Qt's own messages say what. They go out as Qt would have written them,
// its last word too, though no longer as an abort.
[[noreturn]] void platformFailed(const std::vector<HeldMessage>& messages,
                                 const QMessageLogContext& context, const QString& last) {
  const std::string platform = variable("QT_QPA_PLATFORM");
  std::fputs(
      ("zakresomat: Qt could not start its platform" +
       (platform.empty() ? std::string() : " (QT_QPA_PLATFORM=" + platform + ")") + ". Qt said:\n")
          .c_str(),
      stderr);
  for (const HeldMessage& m : messages) {
    const QMessageLogContext held(m.file.constData(), m.line, m.function.constData(),
                                  m.category.constData());
    previousHandler(m.type, held, m.text);
  }
  previousHandler(QtCriticalMsg, context, last);
  endWith("");
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock lock(heldLock);
  if (type != QtFatalMsg) {
    heldMessages()->push_back(
        {type, context.file, context.function, context.category, context.line, text});
    return;
  }
  // Qt's one fatal message before its platform is up says that it could
  // not start one; why, it said before.
  const std::vector<HeldMessage> messages = std::move(*heldMessages());
  lock.unlock();
  if (std::any_of(messages.begin(), messages.end(), saysNoDisplay)) noDisplay();
  platformFailed(messages, context, text);
}

}  // namespace

PlatformGuard::PlatformGuard() {
  if (kOwnWordForNoDisplay) {
    heldMessages().emplace();
    previousHandler = qInstallMessageHandler(holdBack);
    previousFilter = QLoggingCategory::installFilter(alsoLibraryDebug);
  }
}

PlatformGuard::~PlatformGuard() { started(); }

void PlatformGuard::started() {
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(heldLock);
    if (!heldMessages()) return;
    QLoggingCategory::installFilter(previousFilter);
    qInstallMessageHandler(previousHandler);
    messages = std::move(*heldMessages());
    heldMessages().reset();
  }
  for (const HeldMessage& m : messages) {
    if (isLibraryDebug(m) && !libraryDebugWanted) continue;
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

void openNamedFile(const QStringList& arguments) {
  if (arguments.size() > 1) {
    widgets::runCommand([&] { frmMain->OpenFile(arguments.at(1)); });
  }
}

void destroyWindows() {
  finishRecentFiles();
  sheets::destroySheets();
  delete frmMain;  // owns every other window
  frmMain = nullptr;
  frmOpcje = nullptr;
  frmImages = nullptr;
  frmAbout = nullptr;
}

}  // namespace zakresomat::app
