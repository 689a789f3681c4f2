#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace zakresomat::widgets {

// Shows a picture or a label that the user clicks (a Picture or a TextLabel
// with a handler on its `clicked`) to assistive technology as a button or a
// link, with a press action that clicks it. Its look stays as it is: it
// takes no focus and draws nothing new.
//
// `name` is what a screen reader says: "Ustawienia" for the gear picture.
// Left empty, a label speaks its own current text, so the About window's
// address is read as whatever address it shows.
//
// While another control lies over it at its middle (the lower panel over
// the main window's commands in the result view), it is reported invisible
// and a press does nothing, as a click there would reach the other control.
void exposeAsCommand(QWidget* control, QAccessible::Role role, const QString& name = {});

// Puts the program's own faces to assistive technology before Qt's: the
// commands above, and each SpokenSlider as a slider that speaks its value's
// text. Once is enough; the controls that need it call it.
void installAccessibility();

}  // namespace zakresomat::widgets
