#include "ui/page_sample.h"

#include <QGroupBox>
#include <QTabWidget>

#include "platform/services.h"
#include "ui/check_value.h"
#include "ui/frm_main.h"
#include "ui/picture_box.h"

namespace qv {

PageSample::PageSample(frmMain& window, Services& services, QObject* parent)
    : QObject(parent), m_window(window), m_services(services) {
    // Start-up sets the box from the stored options: the value-change signal
    // runs the handler for that as for a user's click.
    connect(window.chkWebPage, &QCheckBox::stateChanged, this, &PageSample::chkWebPage_Click);
    connect(window.SSTab1, &QTabWidget::currentChanged, this, &PageSample::SSTab1_Click);
}

void PageSample::chkWebPage_Click() {
    // A greyed box counts as ticked.
    m_window.FrameWebPage->setVisible(CheckValue(*m_window.chkWebPage) != 0);
    // The swatches hold light grey for a text that is not a code, so a text
    // colour that is not a code shows light grey here, not black.
    m_window.picPage->setBackColor(m_window.PicBGColor->backColor());
    m_window.picPage->setForeColor(m_window.PicTextColor->backColor());
    m_window.drawPageSample();
}

void PageSample::SSTab1_Click() {
    m_services.letEventsRun();
    m_window.drawPageSample();
}

}  // namespace qv
