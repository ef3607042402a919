// The format list and the controls that depend on the chosen format.
#pragma once

#include <QObject>

class QComboBox;

namespace qv {

struct ConversionOptions;
class frmMain;

// Puts the listed formats into `list`, in their order, and leaves none selected:
// the stored format applied next must always raise the format handler.
void FillFormatList(QComboBox& list);

// Turns the chosen format's text into the format, reports it, and shows the
// options that belong to it. Connected to currentIndexChanged, since start-up
// selects the stored format from code.
class FormatSelector : public QObject {
    Q_OBJECT
public:
    FormatSelector(frmMain& window, ConversionOptions& options, QObject* parent = nullptr);

signals:
    // A format was chosen, by the user or from code: `index` in the format
    // list. Raised once the format flags follow it, before the dependent
    // options are shown.
    void formatChosen(int index);

public slots:
    void cmbFormat_Click();

private:
    // Fills the format-options box with `entries` under `caption`, shows the
    // box and its label, and puts `value` into the box.
    void offerChoices(const QString& caption, const QStringList& entries, const std::string& value);

    frmMain& m_window;
    ConversionOptions& m_options;
};

}  // namespace qv
