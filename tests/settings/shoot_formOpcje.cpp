// Saves a picture of each page of the settings dialog, as it stands after the
// main window's reset: shoot_formOpcje <folder> writes settings-zestaw01.png
// and settings-zestaw02.png there.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTextStream>

#include "calc/zestaw.h"
#include "settings/formOpcje.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  zakresomat::calc::Link link;
  TfrmOpcje dialog(link);
  dialog.Reset();
  dialog.show();
  const char* names[] = {"settings-zestaw01.png", "settings-zestaw02.png"};
  for (int page = 0; page < 2; ++page) {
    dialog.PageControl->setCurrentIndex(page);
    const QString path = folder.filePath(QString::fromLatin1(names[page]));
    if (!dialog.grab().save(path)) {
      QTextStream(stderr) << "cannot write " << path << '\n';
      return 1;
    }
  }
  return 0;
}
