// The page sample on the tab "Web Page properties" and the box that shows or hides the page fields.
#pragma once

#include <QObject>

namespace qv {

class frmMain;
class Services;

// Draws the sample from the colour swatches when the page box changes, and
// again with its own colours on every change of tab. The colour fields draw
// it when their texts change.
class PageSample : public QObject {
    Q_OBJECT
public:
    PageSample(frmMain& window, Services& services, QObject* parent = nullptr);

public slots:
    void chkWebPage_Click();
    void SSTab1_Click();

private:
    frmMain& m_window;
    Services& m_services;
};

}  // namespace qv
