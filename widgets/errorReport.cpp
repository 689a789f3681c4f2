/*
 * Shows error reports in one box: the ErrorBox function set by setErrorBox where there is one,
 * else a modal critical QMessageBox over the active window. reportError turns an exception into
 * text and hands it to reportMessage.
 */
#include "widgets/errorReport.h"

#include <QApplication>
#include <QMessageBox>

#include "calc/float_error.h"
#include "widgets/identity.h"

namespace zakresomat::widgets {
namespace {

// Made at first use and empty until setErrorBox fills it.
ErrorBox& currentBox() {
  static ErrorBox box;
  return box;
}

void showCritical(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace

void setErrorBox(ErrorBox box) { currentBox() = std::move(box); }

void reportError(const std::exception& error) {
  QString text;
  // A floating-point error gives its own whole text; any other gets what() plus a full stop.
  if (const auto* floatError = dynamic_cast<const calc::FloatError*>(&error)) {
    text = QString::fromStdString(floatError->reportText());
  } else {
    text = QString::fromUtf8(error.what()) + QLatin1Char('.');
  }
  reportMessage(text);
}

void reportMessage(const QString& text) {
  const QString caption = QString::fromLatin1(kTitle);
  // An empty function tests false, so after setErrorBox({}) the QMessageBox shows again.
  if (currentBox()) {
    currentBox()(caption, text);
  } else {
    showCritical(caption, text);
  }
}

}  // namespace zakresomat::widgets
