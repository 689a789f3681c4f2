#pragma once

#include <QIcon>
#include <QString>

namespace zakresomat::widgets {

// The application title: the taskbar name and the error box's caption.
inline constexpr char kTitle[] = "Zakresomat";

// The title of a window that shows a file, as the platform titles a
// document: the file's name, "[*]" where QWidget marks unsaved changes, the
// platform's separator and the program's name.
//   "/home/jan/dach.zakres" -> "dach.zakres[*] — Zakresomat" (Linux),
//                              "dach.zakres[*] - Zakresomat" (Windows)
// Qt would add the program's name itself only from the application's display
// name, and then to every window's title: "Opcje — Zakresomat".
QString documentTitle(const QString& filePath);

// The file and product version, "1.0.0.0", as the build sets it.
QString versionNumber();
// The version as the About window shows it: "version 1.0".
QString aboutVersion();

// The maker's copyright line and web address (without a scheme) shown by
// the About window. Both are build settings: ZAKRESOMAT_COPYRIGHT and
// ZAKRESOMAT_URL in CMake's cache.
QString makerCopyright();
QString makerAddress();

// The program icon, in the sizes from 16 to 128 pixels.
QIcon programIcon();

}  // namespace zakresomat::widgets
