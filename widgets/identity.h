#pragma once

#include <QIcon>
#include <QString>

namespace zakresomat::app {

// The application title: the taskbar name and the error box's caption.
inline constexpr char kTitle[] = "Zakresomat";
// File and product version, also written into the Windows resource.
inline constexpr char kVersion[] = "1.0.0.0";

// The maker's copyright line and web address (without a scheme) shown by
// the About window. Both are build settings: ZAKRESOMAT_COPYRIGHT and
// ZAKRESOMAT_URL in CMake's cache.
QString makerCopyright();
QString makerAddress();

// The program icon in every size the assets hold; empty until they exist.
QIcon programIcon();

}  // namespace zakresomat::app
