#include "app/recentFiles.h"

#include <QSettings>
#include <future>

namespace zakresomat::app {
namespace {

constexpr char kKey[] = "recentFiles";

// Named outright: QSettings' default needs an organisation name, which the
// program does not give Qt.
QSettings settings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Zakresomat"),
                   QStringLiteral("Zakresomat"));
}

QStringList readList() {
  QStringList files = settings().value(QLatin1String(kKey)).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, kRecentFiles);
}

// The writing under way, if any; used from the program's own thread alone.
std::future<void>& writing() {
  static std::future<void> pending;
  return pending;
}

}  // namespace

QStringList recentFiles() {
  finishRecentFiles();
  return readList();
}

void rememberRecentFile(const QString& path) {
  finishRecentFiles();
  writing() = std::async(std::launch::async, [path] {
    QStringList files = readList();
    files.removeAll(path);
    files.prepend(path);
    settings().setValue(QLatin1String(kKey), files.mid(0, kRecentFiles));
  });
}

void finishRecentFiles() {
  if (writing().valid()) {
    writing().get();
  }
}

}  // namespace zakresomat::app
