#include "widgets/identity.h"

#include "widgets/buildInfo.h"

namespace zakresomat::widgets {

QString versionNumber() { return QString::fromLatin1(build::kVersion); }

QString aboutVersion() {
  return QStringLiteral("version %1.%2").arg(build::kVersionMajor).arg(build::kVersionMinor);
}

QString makerCopyright() { return QString::fromUtf8(build::kCopyright); }

QString makerAddress() { return QString::fromUtf8(build::kAddress); }

// Qt decodes every file of an icon when it is added, and X11 hands every
// size to the window manager when a window is first shown; 256 pixels would
// be three quarters of that work and of the icon's memory for a size that
// window icons never reach (launchers take it from the installed theme).
QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128}) {
    icon.addFile(QStringLiteral(":/assets/icon/zakresomat-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace zakresomat::widgets
