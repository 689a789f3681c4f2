#pragma once

namespace zakresomat::app {

// `zakresomat --report OUT.pdf LINK.zakres`: the report of the link file
// LINK written to OUT as a PDF, with no window shown and no display needed
// (Qt's offscreen platform, unless QT_QPA_PLATFORM names another). The
// figures take the decimal separator of the user's regional settings.
inline constexpr char kReportOption[] = "--report";

// Whether the command line asks for a report instead of the window.
bool isReportCommand(int argc, char* argv[]);

// Writes the report and returns the program's status, as the batch tool's:
// 0 written; 2 for a bad command line (a usage line) or a LINK that is no
// readable link file (the file's message, as the window shows it); 3 where
// OUT could not be written (the system's reason) or the program met a
// fault of its own, no part of OUT left.
// Every message goes to standard error.
int runReportCommand(int argc, char* argv[]);

}  // namespace zakresomat::app
