// The compact bar: the window folded to its top strip, above other windows, dragged by a grip.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace qv {

class frmMain;

// Folds the main window into a bar and back (the caption of lblAppSize says
// which: "Bar" in the full window, "Restore" in the bar), and moves the bar
// when the user drags its grip lblMove. Sizes are computed from the controls'
// places at the moment of the click, so they follow the layout.
class BarMode : public QObject {
    Q_OBJECT
public:
    explicit BarMode(frmMain& window, QObject* parent = nullptr);

    // Whether the window is folded into the bar.
    bool inBar() const;

    // Mouse buttons as the grip's handlers take them: 1 left, 2 right, 4 middle.
    static int ButtonNumber(Qt::MouseButtons buttons);

public slots:
    void lblAppSize_Click();
    // `Button` is the button pressed; `X` and `Y` are in twips inside the grip.
    void lblMove_MouseDown(int Button, int Shift, double X, double Y);
    // `Button` is the set of buttons held down.
    void lblMove_MouseMove(int Button, int Shift, double X, double Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the window system to move the window with the mouse; false where
    // it cannot.
    bool startSystemMove();
    void fold();
    void restore();
    // Sets or clears the bar's window hints: no frame, above other windows.
    void setBarHints(bool on);
    // The controls the bar leaves outside its edges would still take the
    // focus, and answer keys, from there: they are put away while the bar
    // shows, and back when the full window does.
    void putAwayControlsOutside(const QRect& bar);
    void bringBackControls();

    frmMain& m_window;
    std::vector<QPointer<QWidget>> m_putAway;
    bool m_systemMove = false;      // the window system moves the bar for this drag
    bool m_pressedOnEmpty = false;  // the left button went down on an empty part of the bar
};

}  // namespace qv
