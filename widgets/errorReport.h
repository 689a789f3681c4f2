#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace zakresomat::widgets {

// How the application's error box is shown: caption, text. The program
// uses a modal QMessageBox with the critical icon; tests put a recorder here.
using ErrorBox = std::function<void(const QString& caption, const QString& text)>;

// Replaces the error box; an empty function restores the real one.
void setErrorBox(ErrorBox box);

// The application's error report: caption "Zakresomat", the error's
// message followed by a full stop ("Invalid floating point operation.").
void reportError(const std::exception& error);

// The same box for a message that is already whole sentences, full stop
// included, shown as it is: "Plik „a.zakres” jest pusty."
void reportMessage(const QString& text);

// Runs one command. An exception ends the command at the failing step,
// keeping what it changed, and is reported here; none crosses Qt's event
// loop. Every command's entry point (menu, click, key) goes through this.
template <typename Command>
void runCommand(Command&& command) {
  try {
    command();
  } catch (const std::exception& error) {
    reportError(error);
  }
}

}  // namespace zakresomat::widgets
