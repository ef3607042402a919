// The program's icon and logo, drawn in code so that they scale and need no image files.
#pragma once

#include <QPixmap>
#include <QSize>

namespace qv {

// The icon: lines of text turning into a tag, on a blue square. `size` in
// device-independent pixels.
QPixmap ProgramIcon(int size);

// The icon followed by the product name, for the About tab.
QPixmap ProgramLogo(QSize size);

}  // namespace qv
