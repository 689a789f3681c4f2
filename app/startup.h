#pragma once

class QApplication;
class QString;

namespace zakresomat::app {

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

// Destroys the windows with the main window and clears their globals.
void destroyWindows();

}  // namespace zakresomat::app
