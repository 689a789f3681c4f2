#pragma once

class QApplication;

namespace zakresomat::app {

// Gives the application its name ("Zakresomat", also the error box's
// caption), its version and its icon.
void setupApplication(QApplication& application);

// Creates every window once, in start-up order: the main window, the seven
// antenna sheets, the settings dialog (on the main window's sets), the
// picture store and the About window. Each runs its creation handler in its
// constructor, so all have run before the main window is first shown. Only
// the main window is to be shown; the others start hidden and belong to it.
void createWindows();

// Destroys the windows with the main window and clears their globals.
void destroyWindows();

}  // namespace zakresomat::app
