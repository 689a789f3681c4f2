#include "settings/editableList.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace zakresomat::settings {

EditableList::EditableList(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Qt's own completer completes the text but leaves currentIndex behind;
  // the list completes by itself instead.
  setCompleter(nullptr);
  lineEdit()->installEventFilter(this);

  connect(lineEdit(), &QLineEdit::textEdited, this, &EditableList::textEditedByUser);
  // A choice from the drop-down or the arrow keys. `activated` comes even when
  // the chosen item is QComboBox's current index already, which it still is
  // after the user typed a text of their own.
  connect(this, &QComboBox::activated, this, [this](int index) { position_ = index; });
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { position_ = index; });
}

void EditableList::setPosition(int index) {
  if (index < 0 || index >= count()) {
    QComboBox::setCurrentIndex(-1);
    position_ = -1;
    return;
  }
  // Shows the item's text even when QComboBox thinks it is current already.
  QComboBox::setCurrentIndex(index);
  position_ = index;
}

QString EditableList::itemTextAt(int index) const {
  return index < 0 ? QString() : itemText(index);
}

void EditableList::keyPressEvent(QKeyEvent* event) {
  // QComboBox hands typing to its line edit directly, past the event filter.
  noteKey(*event);
  QComboBox::keyPressEvent(event);
}

bool EditableList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    noteKey(*static_cast<QKeyEvent*>(event));
  }
  return QComboBox::eventFilter(watched, event);
}

void EditableList::noteKey(const QKeyEvent& event) {
  deleting_ = event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete ||
              event.matches(QKeySequence::Cut) ||
              event.matches(QKeySequence::DeleteStartOfWord) ||
              event.matches(QKeySequence::DeleteEndOfWord) ||
              event.matches(QKeySequence::DeleteEndOfLine) ||
              event.matches(QKeySequence::DeleteCompleteLine);
}

void EditableList::textEditedByUser(const QString& text) {
  const bool deleting = deleting_;
  deleting_ = false;
  if (!deleting && !text.isEmpty()) {
    for (int index = 0; index < count(); ++index) {
      const QString item = itemText(index);
      if (item.startsWith(text, Qt::CaseInsensitive)) {
        QComboBox::setCurrentIndex(index);
        position_ = index;
        lineEdit()->setText(item);
        // Cursor after what was typed, the completed tail selected.
        lineEdit()->setSelection(int(item.size()), int(text.size() - item.size()));
        return;
      }
    }
  }
  // The text stays as typed, and no item is current.
  position_ = -1;
}

}  // namespace zakresomat::settings
