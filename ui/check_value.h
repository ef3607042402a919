// Check values 0 clear, 1 ticked, 2 greyed, and Qt's tri-state check boxes.
#pragma once

#include <QCheckBox>

namespace qv {

// The window's check boxes. Code may grey a box (check value 2); a user's
// click only ever ticks or clears it, a greyed box becoming ticked.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};

// Qt numbers the states 0 unchecked, 1 partially checked, 2 checked; these two
// are the only place where the two numberings meet.
int CheckValue(const QCheckBox& box);
// Any value other than 0, 1 or 2 clears the box.
void SetCheckValue(QCheckBox& box, int value);

}  // namespace qv
