/*
 * Runs Qt's file, colour and help windows and turns a cancelled choice into an empty optional.
 * Both file dialogs are built afresh on each call and go through RunFileDialog, which preselects
 * and updates the one name in m_fileName, so a file just opened is also offered for saving. The
 * help window instead outlives the call that shows it and is reused.
 */
#include "ui/dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTextBrowser>

#include "convert/version.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

constexpr QSize kHelpWindowSize{640, 560};

// `remembered` changes only on acceptance, so a cancelled dialog leaves the earlier name to be
// offered next time. Of several chosen files it keeps the first.
std::optional<QString> RunFileDialog(QFileDialog& dialog, QString& remembered) {
    if (!remembered.isEmpty()) dialog.selectFile(remembered);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    remembered = dialog.selectedFiles().constFirst();
    return remembered;
}

}  // namespace

QString QtFileFilter(const QString& pairsFilter) {
    const QStringList parts = pairsFilter.split(u'|');
    QStringList filters;
    // Four parts give i = 0 and 2; a fifth would be a description without patterns and is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        // The description's own bracket is cut because the patterns are added in brackets below
        // and would otherwise appear twice.
        if (const qsizetype bracket = name.indexOf(u" ("_s); bracket >= 0) name.truncate(bracket);
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            if (pattern == u"*.*") pattern = u"*"_s;
        filters << u"%1 (%2)"_s.arg(name.trimmed(), patterns.join(u' '));
    }
    return filters.join(u";;"_s);
}

QtDialogs::QtDialogs(QWidget* parent) : m_parent(parent) {}

// No parent deletes the help window, so it is done here; the pointer is null when the window was
// never made or is already gone.
QtDialogs::~QtDialogs() { delete m_help; }

const QTextBrowser* QtDialogs::helpWindow() const { return m_help; }

std::optional<QStringList> QtDialogs::openFileNames(const QString& filter) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(QtFileFilter(filter));
    // The result only tells whether the user accepted; the whole selection is read from the
    // dialog.
    if (!RunFileDialog(dialog, m_fileName)) return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<QString> QtDialogs::saveFileName(const QString& filter,
                                               const QString& defaultExtension) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(filter));
    QString suffix = defaultExtension;
    if (suffix.startsWith(u'.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    return RunFileDialog(dialog, m_fileName);
}

std::optional<QColor> QtDialogs::chooseColour(const QColor& initial) {
    const QColor colour = QColorDialog::getColor(initial, m_parent);
    // QColorDialog answers a cancel with an invalid colour.
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

void QtDialogs::showHelp(const QString& helpFile) {
    if (m_help.isNull()) {
        // A window of its own, not owned by the main window, so that it keeps
        // its own place on the desktop and stays open beside the program.
        m_help = new QTextBrowser;
        m_help->setObjectName(u"helpWindow"_s);
        m_help->setWindowTitle(QString::fromUtf8(kProductName) +
                               QCoreApplication::translate("qv::QtDialogs", " Help"));
        m_help->setOpenExternalLinks(true);
        m_help->resize(kHelpWindowSize);
        if (m_parent != nullptr) m_help->setWindowIcon(m_parent->windowIcon());
    }
    if (QFileInfo(helpFile).isReadable()) {
        // The file is HTML whatever its extension says.
        m_help->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
        m_help->scrollToAnchor(u"contents"_s);
    } else {
        m_help->setPlainText(
            QCoreApplication::translate("qv::QtDialogs", "The help file %1 cannot be read.")
                .arg(helpFile));
    }
    // The window may be closed or behind others from an earlier call, so it is shown, raised and
    // activated each time.
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

}  // namespace qv
