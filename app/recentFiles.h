#pragma once

#include <QStringList>

namespace zakresomat::app {

// The link files last opened or saved, newest first: at most kRecentFiles
// absolute paths, kept with QSettings (on Linux in
// ~/.config/Zakresomat/Zakresomat.conf, on Windows under
// HKEY_CURRENT_USER\Software\Zakresomat\Zakresomat). Nothing here runs
// unless the user works with files: the start-up reads no settings.
inline constexpr int kRecentFiles = 5;

// The list as the settings hold it, once every remembered file is in.
QStringList recentFiles();

// Puts `path` first, once, and lets the oldest go past kRecentFiles. The
// settings are written on a thread of their own, since QSettings syncs
// its lock and its file to the disk, which may take longer than the file's
// own opening and computation; each writing waits for the one before.
void rememberRecentFile(const QString& path);

// Waits until the settings hold every file remembered; before the program ends.
void finishRecentFiles();

}  // namespace zakresomat::app
