#include "app/recentFiles.h"

#include <QSettings>

namespace zakresomat::app {
namespace {

constexpr char kKey[] = "recentFiles";

// Named outright: QSettings' default needs an organisation name, which the
// program does not give Qt.
QSettings settings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Zakresomat"),
                   QStringLiteral("Zakresomat"));
}

}  // namespace

QStringList recentFiles() {
  QStringList files = settings().value(QLatin1String(kKey)).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, kRecentFiles);
}

void rememberRecentFile(const QString& path) {
  QStringList files = recentFiles();
  files.removeAll(path);
  files.prepend(path);
  settings().setValue(QLatin1String(kKey), files.mid(0, kRecentFiles));
}

}  // namespace zakresomat::app
