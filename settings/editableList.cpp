#include "settings/editableList.h"

#include <QCompleter>
#include <QLineEdit>

namespace zakresomat::settings {

EditableList::EditableList(QWidget* parent) : QComboBox(parent) {
  // What setEditable(true) does, but for building the drop-down list's
  // popup window as well: Qt builds that when the list first opens.
  auto* edit = new QLineEdit(this);
  edit->setPalette(palette());
  setLineEdit(edit);
  setInsertPolicy(QComboBox::NoInsert);
  // Qt's own completer completes inline and ignores letter case, but keeps
  // the letters as typed: "link" would read "linkSYS AP WAP 11". The box
  // shows the item as written: "LINKSYS AP WAP 11", the cursor still after
  // what was typed. The line edit's own completion runs after this one and
  // selects the tail.
  completer()->setCompletionMode(QCompleter::InlineCompletion);
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  connect(completer(), qOverload<const QString&>(&QCompleter::highlighted), this,
          [this](const QString& item) {
            const int typed = lineEdit()->cursorPosition();
            lineEdit()->setText(item);
            lineEdit()->setCursorPosition(typed);
          });
}

void EditableList::setPosition(int index) {
  QComboBox::setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

QString EditableList::itemTextAt(int index) const {
  return index < 0 ? QString() : itemText(index);
}

}  // namespace zakresomat::settings
