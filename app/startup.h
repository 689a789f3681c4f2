#pragma once

#include <QStringList>
#include <future>

class QApplication;

namespace zakresomat::app {

// Starts reading the desktop's font configuration (its XML files and caches)
// on a thread of its own, so that it runs while Qt connects to the display.
// Wait for it before the first window is made: a window that needs a font
// sooner reads the configuration again itself. Where Qt does not use
// fontconfig, the result is ready at once.
std::future<void> readFontsAside();

// Where Qt cannot start its platform, it would print its advice to reinstall
// and abort with a core file. Between its construction and started(), this
// holds back the messages Qt gives while it starts, and ends a failed start
// with status 1 and a word of its own on standard error:
// - no display answered (DISPLAY unset or pointing at nothing): the one
//   line "zakresomat: no graphical display to show the window on (DISPLAY
//   is not set)";
// - anything else (a plugin that lacks a library, a platform that does not
//   exist): "zakresomat: Qt could not start its platform. Qt said:", then
//   Qt's messages, which name the cause (the missing library too).
// started() passes the held messages on as Qt would have written them. On
// Windows, whose GUI programs have no standard error, Qt's own message box
// stays.
class PlatformGuard {
 public:
  PlatformGuard();
  ~PlatformGuard();
  PlatformGuard(const PlatformGuard&) = delete;
  PlatformGuard& operator=(const PlatformGuard&) = delete;

  // Qt's platform has started: its messages go out as Qt would write them.
  void started();
};

// Gives the application its name ("Zakresomat", also the error box's
// caption), its version and its icon, and Qt's own texts in Polish.
void setupApplication(QApplication& application);

// Loads Qt's Polish texts (qtbase_pl: the print dialog, the message boxes'
// buttons, the edit boxes' menus) from `folder`, whatever the user's locale
// is, for the program speaks Polish only. Without the file, Qt's texts stay
// English and this returns false; the program starts all the same.
bool installQtTranslation(QApplication& application, const QString& folder);

// Creates every window once, in start-up order: the main window, the seven
// antenna sheets, the settings dialog (on the main window's sets), the
// picture store and the About window. Each runs its creation handler in its
// constructor, so all have run before the main window is first shown. Only
// the main window is to be shown; the others start hidden and belong to it.
void createWindows();

// Opens the link file that the command line names (`zakresomat
// dach.zakres`, a path relative to the working folder or absolute), given
// the arguments as QApplication leaves them, its own options taken out.
// The first name counts. With none, nothing is read.
void openNamedFile(const QStringList& arguments);

// Destroys the windows with the main window and clears their globals.
void destroyWindows();

}  // namespace zakresomat::app
