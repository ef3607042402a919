#include "ui/check_value.h"

#include <QCheckBox>

namespace qv {

int CheckValue(const QCheckBox& box) {
    switch (box.checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        case Qt::Unchecked: break;
    }
    return 0;
}

void SetCheckValue(QCheckBox& box, int value) {
    // Greyed is a state code sets; a user's click only ticks or clears.
    if (value == 2) {
        box.setCheckState(Qt::PartiallyChecked);  // makes the box tri-state
        return;
    }
    box.setTristate(false);
    box.setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
}

}  // namespace qv
