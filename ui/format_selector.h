// The format list and the controls that depend on the chosen format.
#pragma once

#include <QObject>

class QComboBox;

namespace qv {

struct ConversionOptions;
class SettingsStore;
class frmMain;

// Puts the six formats into `list`, in their order, and leaves none selected:
// the stored format applied next must always raise the format handler.
void FillFormatList(QComboBox& list);

// Turns the chosen format's text into the format, stores its index, and shows
// the options that belong to it. Connected to currentIndexChanged, since start-up
// selects the stored format from code.
class FormatSelector : public QObject {
    Q_OBJECT
public:
    FormatSelector(frmMain& window, SettingsStore& settings, ConversionOptions& options,
                   QObject* parent = nullptr);

public slots:
    void cmbFormat_Click();

private:
    // Fills the format-options box with `entries` under `caption`, shows the
    // box and its label, and puts `value` into the box.
    void offerChoices(const QString& caption, const QStringList& entries, const std::string& value);

    frmMain& m_window;
    SettingsStore& m_settings;
    ConversionOptions& m_options;
};

}  // namespace qv
