/*
 * Produces a PDF report from the command line and returns its status. It checks that there are
 * exactly three arguments and starts a windowless Qt application, offscreen unless QT_QPA_PLATFORM
 * names a platform. It then reads the link file and writes its report. Each failure writes one
 * message to standard error and returns at once, so the report is only written for a readable
 * file.
 */
#include "app/reportCommand.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "app/startup.h"
#include "calc/linkFile.h"
#include "calc/locale_separator.h"
#include "report/report.h"

namespace zakresomat::app {
namespace {

// As the batch tool's statuses.
constexpr int kWritten = 0;
constexpr int kBadCommandLine = 2;
// Shares the value 2 with a bad command line.
constexpr int kBadLinkFile = 2;
constexpr int kWriteFailed = 3;

constexpr char kUsage[] = "usage: zakresomat --report OUT.pdf LINK.zakres\n";

void say(const QString& line) { std::fputs((line + u'\n').toLocal8Bit().constData(), stderr); }

}  // namespace

bool isReportCommand(int argc, char* argv[]) {
  return argc > 1 && std::strcmp(argv[1], kReportOption) == 0;
}

int runReportCommand(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs(kUsage, stderr);
    return kBadCommandLine;
  }
  // Chosen before Qt starts: nothing is shown, and no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Fonts are read on another thread while Qt starts, and are waited for before anything is drawn.
  std::future<void> fonts = readFontsAside();
  // Holds Qt's start-up messages until started() lets them through.
  PlatformGuard guard;
  QGuiApplication application(argc, argv);
  guard.started();
  fonts.wait();
  // Qt has taken out the options it knows; what is left must be ours.
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 4) {
    std::fputs(kUsage, stderr);
    return kBadCommandLine;
  }
  const QString out = QFileInfo(arguments.at(2)).absoluteFilePath();
  const QString linkPath = QFileInfo(arguments.at(3)).absoluteFilePath();

  report::ReportInput input;
  try {
    input.doc = calc::readLinkFile(std::filesystem::path(linkPath.toStdU16String()),
                                   QDir::toNativeSeparators(linkPath).toStdString());
  } catch (const calc::LinkFileError& refused) {
    say(QString::fromUtf8(refused.what()));
    return kBadLinkFile;
  }
  input.separator = calc::userDecimalSeparator();
  input.date = QDate::currentDate();
  input.fileName = QFileInfo(linkPath).fileName();
  // An empty reason means the PDF was written. The reason's final full stop is dropped because the
  // message adds its own.
  if (const QString reason = report::writeReport(out, input); !reason.isEmpty()) {
    say(QStringLiteral("Nie można zapisać pliku „%1”: %2.")
            .arg(QDir::toNativeSeparators(out),
                 reason.endsWith(u'.') ? reason.chopped(1) : reason));
    return kWriteFailed;
  }
  return kWritten;
}

}  // namespace zakresomat::app
