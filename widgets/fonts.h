#pragma once

#include <QFont>

namespace zakresomat::widgets {

// The two faces the windows are laid out in. Where Verdana or MS Sans Serif
// is not installed, the nearest free faces stand in: DejaVu Sans (Verdana's
// wide, open shapes) and Liberation Sans (the narrow Arial metrics closest
// to MS Sans Serif). `pixelHeight` is the character height in pixels.
QFont verdana(int pixelHeight, bool bold = false);
QFont msSansSerif(int pixelHeight, bool bold = false);

}  // namespace zakresomat::widgets
