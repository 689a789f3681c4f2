#pragma once

#include <QStringList>

namespace zakresomat::app {

// The link files last opened or saved, newest first: at most kRecentFiles
// absolute paths, kept with QSettings (on Linux in
// ~/.config/Zakresomat/Zakresomat.conf, on Windows under
// HKEY_CURRENT_USER\Software\Zakresomat\Zakresomat). Nothing here runs
// unless the user works with files: the start-up reads no settings.
inline constexpr int kRecentFiles = 5;

QStringList recentFiles();

// Puts `path` first, once, and lets the oldest go past kRecentFiles.
void rememberRecentFile(const QString& path);

}  // namespace zakresomat::app
