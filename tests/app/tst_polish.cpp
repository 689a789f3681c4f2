// Qt's own texts (here an edit box's context menu) are Polish after
// start-up whatever the user's locale, and a missing translation leaves
// them English without stopping the program.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/startup.h"

namespace {

QStringList contextMenu() {
  QLineEdit box;
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    texts << action->text().section('\t', 0, 0);
  }
  return texts;
}

}  // namespace

class PolishTest : public QObject {
  Q_OBJECT

 private slots:
  void qtSpeaksPolishAfterStartUp();
};

void PolishTest::qtSpeaksPolishAfterStartUp() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const QTemporaryDir empty;
  QVERIFY(!zakresomat::app::installQtTranslation(*qApp, empty.path()));
  QVERIFY(contextMenu().contains("&Paste"));

  zakresomat::app::setupApplication(*qApp);
  QVERIFY2(contextMenu().contains("&Wklej"),
           "qtbase_pl did not load; it comes with Debian's qt6-translations-l10n");
}

QTEST_MAIN(PolishTest)
#include "tst_polish.moc"
