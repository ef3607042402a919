#include "ui/format_selector.h"

#include <QLabel>
#include <QSignalBlocker>

#include "convert/conversion_options.h"
#include "platform/text_codec.h"
#include "ui/check_value.h"
#include "ui/controls.h"
#include "ui/frm_main.h"
#include "ui/mnemonic.h"

namespace qv {
namespace {

// The format options' captions come from the formats' table; they are named
// here so that the translators' tools find them.
[[maybe_unused]] const char* const kOptionCaptions[] = {
    QT_TRANSLATE_NOOP("qv::FormatSelector", "List Type"),
    QT_TRANSLATE_NOOP("qv::FormatSelector", "Input Separator"),
    QT_TRANSLATE_NOOP("qv::FormatSelector", "Target"),
};

}  // namespace

void FillFormatList(QComboBox& list) {
    // Adding to an empty list selects its first entry; that is no choice yet.
    const QSignalBlocker quiet(list);
    list.clear();
    for (const FormatTraits& format : ListedFormats()) list.addItem(FromBytes(format.entry));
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
    m_options.OutFormat = FormatFromText(ToBytes(m_window.cmbFormat->currentText()));
    emit formatChosen(index);

    const FormatTraits& format = TraitsOf(m_options.OutFormat);
    m_window.chkCentre->setVisible(format.centring);
    m_window.chkButton->setVisible(format.goButton);
    m_window.chkTableHeader->setVisible(format.headerRow);
    m_window.chkContents->setVisible(format.format == Format::StructuredText);
    m_window.lblSeparator->hide();
    m_window.cmbSeparator->hide();
    for (QCheckBox* box :
         {static_cast<QCheckBox*>(m_window.chkPunctuation),
          static_cast<QCheckBox*>(m_window.chkWWW), static_cast<QCheckBox*>(m_window.chkFTP),
          static_cast<QCheckBox*>(m_window.chkEmailCheck)})
        box->setEnabled(format.linkSwitches);

    if (const std::string* value = FormatOptionValue(m_options, format.option)) {
        QStringList choices;
        for (const std::string_view choice : format.choices) choices.append(FromBytes(choice));
        offerChoices(tr(std::string(format.optionCaption).c_str()), choices, *value);
    }
}

void FormatSelector::offerChoices(const QString& caption, const QStringList& entries,
                                  const std::string& value) {
    ComboBox& box = *m_window.cmbSeparator;
    box.clear();
    box.addItems(entries);
    box.setEditText(FromBytes(value));  // shows the option, listed or not
    // Every format option's caption holds a "t" in each language, and Alt+T
    // is free on every tab.
    m_window.lblSeparator->setText(WithMnemonic(caption, u't'));
    m_window.lblSeparator->adjustSize();
    m_window.lblSeparator->show();
    box.show();
}

}  // namespace qv
