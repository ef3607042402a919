#include "ui/check_value.h"

namespace qv {

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

void CheckBox::nextCheckState() {
    // Qt's tri-state cycle would let a click grey the box; greyed is a value
    // only stored options give it.
    SetCheckValue(*this, CheckValue(*this) == 1 ? 0 : 1);
}

int CheckValue(const QCheckBox& box) {
    switch (box.checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        case Qt::Unchecked:
            break;
    }
    return 0;
}

void SetCheckValue(QCheckBox& box, int value) {
    // setCheckState raises stateChanged only when the state differs, which is
    // exactly when a handler must run.
    if (value == 2) {
        box.setCheckState(Qt::PartiallyChecked);  // makes the box tri-state
        return;
    }
    box.setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    box.setTristate(false);
}

}  // namespace qv
