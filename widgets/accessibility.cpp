#include "widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace zakresomat::widgets {
namespace {

// The role a command control plays, kept on the control itself, so that the
// interface factory knows it whenever Qt first asks.
constexpr char kCommandRole[] = "zakresomat_commandRole";

class CommandAccessible : public QAccessibleWidget {
 public:
  CommandAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (const auto* label = qobject_cast<const QLabel*>(widget())) {
        return label->text();
      }
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State result = QAccessibleWidget::state();
    if (covered()) {
      result.invisible = true;
    }
    return result;
  }

  QStringList actionNames() const override {
    return covered() ? QStringList() : QStringList{pressAction()};
  }

  // Clicked from the event loop, not from inside the call: a command may
  // open a modal window, and the screen reader that asked for the press
  // waits for its answer until the call returns.
  void doAction(const QString& actionName) override {
    if (actionName == pressAction() && !covered()) {
      QMetaObject::invokeMethod(widget(), "click", Qt::QueuedConnection);
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Whether a click at the control's middle would land on another control.
  bool covered() const {
    const QWidget* control = widget();
    if (!control->isVisible()) {
      return false;  // hidden is reported as such already
    }
    const QWidget* window = control->window();
    const QWidget* top = window->childAt(control->mapTo(window, control->rect().center()));
    return top != control && !control->isAncestorOf(top);
  }
};

QAccessibleInterface* commandFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) {
    return nullptr;
  }
  const QVariant role = object->property(kCommandRole);
  if (!role.isValid()) {
    return nullptr;
  }
  return new CommandAccessible(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

}  // namespace

void exposeAsCommand(QWidget* control, QAccessible::Role role, const QString& name) {
  static const bool installed = [] {
    QAccessible::installFactory(&commandFactory);
    return true;
  }();
  (void)installed;

  control->setProperty(kCommandRole, int(role));
  // With a screen reader running, Qt builds an interface as soon as a label
  // first gets its text; one made before the control was a command is
  // dropped, so that the next question builds the command's own.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
      made != nullptr && made->role() != role) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  if (!name.isEmpty()) {
    control->setAccessibleName(name);
  }
}

}  // namespace zakresomat::widgets
