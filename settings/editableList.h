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

  // The current item, counted from 0, or -1 when the text is no item.
  int position() const { return position_; }

  // Makes `index` current and shows its text; -1 empties the box.
  void setPosition(int index);

  // The text of the item at `index`; empty for -1.
  QString itemTextAt(int index) const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void noteKey(const QKeyEvent& event);
  void textEditedByUser(const QString& text);

  int position_ = -1;
  // The key being handled removes text, so the edit must not complete again:
  // Backspace on "lin[KSYS AP WAP 11]" leaves "lin" and no current item.
  bool deleting_ = false;
};

}  // namespace zakresomat::settings
