#include "ui/format_selector.h"

#include <QLabel>
#include <QSignalBlocker>

#include "platform/text_codec.h"
#include "convert/conversion_options.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/frm_main.h"

using namespace Qt::StringLiterals;

namespace qv {

void FillFormatList(QComboBox& list) {
    // Adding to an empty list selects its first entry; that is no choice yet.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const std::string_view name : kFormatNames) list.addItem(FromBytes(name));
    list.setCurrentIndex(-1);
}

FormatSelector::FormatSelector(frmMain& window, ConversionOptions& options, QObject* parent)
    : QObject(parent), m_window(window), m_options(options) {
    connect(window.cmbFormat, &QComboBox::currentIndexChanged, this,
            &FormatSelector::cmbFormat_Click);
}

void FormatSelector::cmbFormat_Click() {
    const int index = m_window.cmbFormat->currentIndex();
    if (index < 0) return;  // the list was emptied: nothing is chosen
    SetFormatFlags(ToBytes(m_window.cmbFormat->currentText()), m_options);
    emit formatChosen(index);

    m_window.chkCentre->show();
    m_window.chkButton->hide();
    m_window.lblSeparator->hide();
    m_window.cmbSeparator->hide();
    const bool linksApply = !m_options.SelectionBox;
    for (QCheckBox* box :
         {static_cast<QCheckBox*>(m_window.chkPunctuation),
          static_cast<QCheckBox*>(m_window.chkWWW), static_cast<QCheckBox*>(m_window.chkFTP),
          static_cast<QCheckBox*>(m_window.chkEmailCheck)})
        box->setEnabled(linksApply);

    if (m_options.HtmlTable) {
        offerChoices(u"Input Separator"_s, {u"comma"_s, u"tab"_s, u"semi-colon"_s},
                     m_options.Separator);
        m_window.chkCentre->hide();
    } else if (m_options.HtmlList) {
        offerChoices(u"List Type"_s, {u"Unordered"_s, u"Ordered"_s}, m_options.ListType);
        m_window.chkCentre->hide();
    } else if (m_options.SelectionBox) {
        offerChoices(u"Target"_s, {u"_blank"_s, u"_parent"_s, u"_self"_s, u"_top"_s},
                     m_options.Target);
        m_window.chkButton->show();
    } else if (m_options.RetainFormat) {
        m_window.chkCentre->hide();
    }
}

void FormatSelector::offerChoices(const QString& caption, const QStringList& entries,
                                  const std::string& value) {
    ComboBox& box = *m_window.cmbSeparator;
    box.clear();
    box.addItems(entries);
    box.setEditText(FromBytes(value));  // shows the option, listed or not
    m_window.lblSeparator->setText(caption);
    m_window.lblSeparator->adjustSize();
    m_window.lblSeparator->show();
    box.show();
}

}  // namespace qv
