#pragma once

#include <QComboBox>

namespace zakresomat::settings {

// An editable drop-down list that knows whether its text is one of its items.
// Typing the beginning of an item (any letter case) makes that item current
// and completes its text, the completed tail selected so that the next key
// replaces it. Any other edit, a deletion included, leaves no item current
// while keeping the typed text: "Moja karta" -> position -1.
//
// QComboBox alone cannot say this: its currentIndex() keeps the last item
// while the user types, and setCurrentIndex(-1) clears the text.
class EditableList : public QComboBox {
  Q_OBJECT

 public:
  explicit EditableList(QWidget* parent = nullptr);

  // The item whose text the box shows, counted from 0, letter case aside;
  // -1 when the text is no item.
  int position() const { return findText(currentText(), Qt::MatchFixedString); }

  // Makes `index` current and shows its text; -1 empties the box.
  void setPosition(int index);

  // The text of the item at `index`; empty for -1.
  QString itemTextAt(int index) const;
};

}  // namespace zakresomat::settings
