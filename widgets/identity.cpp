#include "app/identity.h"

#include <QFile>

#ifndef ZAKRESOMAT_COPYRIGHT
#error "ZAKRESOMAT_COPYRIGHT comes from the build (CMake cache variable of the same name)"
#endif
#ifndef ZAKRESOMAT_URL
#error "ZAKRESOMAT_URL comes from the build (CMake cache variable of the same name)"
#endif

namespace zakresomat::app {

QString makerCopyright() { return QString::fromUtf8(ZAKRESOMAT_COPYRIGHT); }

QString makerAddress() { return QString::fromUtf8(ZAKRESOMAT_URL); }

QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QString path = QStringLiteral(":/assets/icon/zakresomat-%1.png").arg(size);
    if (QFile::exists(path)) {
      icon.addFile(path, QSize(size, size));
    }
  }
  return icon;
}

}  // namespace zakresomat::app
