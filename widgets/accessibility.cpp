#include "widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include "widgets/controls.h"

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

// A slider of the program's own: Qt's slider interface with the value
// spoken as the control's text for it.
class SpokenSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpokenSliderAccessible(SpokenSlider* slider)
      : QAccessibleWidget(slider, QAccessible::Slider) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? slider()->valueText() : QAccessibleWidget::text(t);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return slider()->value(); }
  void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return slider()->maximum(); }
  QVariant minimumValue() const override { return slider()->minimum(); }
  QVariant minimumStepSize() const override { return slider()->singleStep(); }

 private:
  SpokenSlider* slider() const { return static_cast<SpokenSlider*>(widget()); }
};

// Asked for each class of an object from the most derived on, before Qt's
// own factory: a SpokenSlider is answered at its own class, before Qt would
// answer at QAbstractSlider.
QAccessibleInterface* programFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) {
    return nullptr;
  }
  if (auto* slider = qobject_cast<SpokenSlider*>(object)) {
    return new SpokenSliderAccessible(slider);
  }
  const QVariant role = object->property(kCommandRole);
  if (!role.isValid()) {
    return nullptr;
  }
  return new CommandAccessible(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&programFactory);
    return true;
  }();
  (void)installed;
}

void exposeAsCommand(QWidget* control, QAccessible::Role role, const QString& name) {
  installAccessibility();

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
