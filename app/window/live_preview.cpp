#include "app/window/live_preview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/option_bindings.h"
#include "app/window/option_persistence.h"
#include "app/window/preview_host.h"
#include "convert/conversion_options.h"
#include "convert/conversion_run.h"
#include "platform/locale_language.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "ui/controls.h"
#include "ui/frm_main.h"
#include "ui/preview_window.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// What the preview converts: the input's text when it has to be held in
// memory (clipboard, dropped text, a file's first part), else nothing and the
// run reads the file as Convert would.
struct PreviewInput {
    std::optional<std::string> text;
    bool cut = false;
    bool special = false;  // a device or pipe, which may never end or never answer
};

// Keeps the first part of `bytes` up to its last line end within the limit,
// so that no line or character is shown cut in two.
bool CutToShownPart(std::string& bytes) {
    if (bytes.size() <= static_cast<std::size_t>(LivePreview::kShownBytes)) return false;
    bytes.resize(static_cast<std::size_t>(LivePreview::kShownBytes));
    const std::size_t lastEnd = bytes.find_last_of("\r\n");
    if (lastEnd != std::string::npos) bytes.resize(lastEnd + 1);
    return true;
}

PreviewInput TextInput(std::string bytes) {
    PreviewInput input;
    input.cut = CutToShownPart(bytes);
    input.text = std::move(bytes);
    return input;
}

PreviewInput FileInput(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        return {.text = std::nullopt, .cut = false, .special = true};
    QFile file(path);
    if (file.size() <= LivePreview::kShownBytes || !file.open(QIODevice::ReadOnly))
        return {};  // read whole by the run, which also reports a failure
    // One byte more than is shown tells a cut line end from a whole one.
    const QByteArray head = file.read(LivePreview::kShownBytes + 1);
    return TextInput(head.toStdString());
}

}  // namespace

LivePreview::LivePreview(frmMain& window, Services& services, ConversionHost& host,
                         const OptionPersistence& persistence, const ConversionOptions& options,
                         QObject* parent)
    : QObject(parent),
      m_window(window),
      m_services(services),
      m_host(host),
      m_persistence(persistence),
      m_options(options) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &LivePreview::refresh);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LivePreview::changed);
    connect(window.butPreview, &QPushButton::clicked, this, &LivePreview::toggle);
    connect(&window, &frmMain::textDropped, this, &LivePreview::showText);
    connectChanges();
}

LivePreview::~LivePreview() = default;

void LivePreview::connectChanges() {
    // Every value the run reads sits in one of the window's controls, so a
    // change of any control is worth a new look.
    for (QAbstractButton* button : m_window.findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, &LivePreview::changed);
    for (QComboBox* box : m_window.findChildren<QComboBox*>())
        connect(box, &QComboBox::currentTextChanged, this, &LivePreview::changed);
    for (QLineEdit* field : m_window.findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, &LivePreview::changed);
    for (QPlainTextEdit* field : m_window.findChildren<QPlainTextEdit*>())
        connect(field, &QPlainTextEdit::textChanged, this, &LivePreview::changed);
    // A new input takes the place of dropped text.
    connect(m_window.optInput[1], &QRadioButton::toggled, this, &LivePreview::inputChanged);
    connect(m_window.cmbInFile, &QComboBox::currentTextChanged, this, &LivePreview::inputChanged);
}

bool LivePreview::isOpen() const { return m_preview != nullptr && m_preview->isVisible(); }

void LivePreview::toggle() {
    if (isOpen()) {
        m_preview->hide();
        return;
    }
    if (!m_preview) {
        m_preview = std::make_unique<PreviewWindow>(m_services);
        connect(m_preview.get(), &PreviewWindow::hidden, this, [this] {
            m_delay.stop();
            m_window.setTakesDroppedText(false);
        });
    }
    m_preview->placeBeside(m_window);
    m_preview->show();
    // Shown, the preview has the frame the desktop gives it: placed again
    // with it, so that it shows whole.
    m_preview->placeBeside(m_window);
    m_window.setTakesDroppedText(true);
    refresh();
}

void LivePreview::showText(const QString& text) {
    if (!isOpen()) return;
    m_dropped = text;
    changed();
}

void LivePreview::changed() {
    if (isOpen()) m_delay.start();
}

void LivePreview::inputChanged() { m_dropped.reset(); }

void LivePreview::watchInput() {
    const QString path = m_window.cmbInFile->currentText();
    const QStringList watched = m_watcher.files();
    if (watched.size() == 1 && watched.front() == path) return;
    if (!watched.isEmpty()) m_watcher.removePaths(watched);
    // A file that is saved by replacing it leaves the watch: it is taken up
    // again at the next refresh.
    if (m_window.optInput[1]->isChecked() && QFile::exists(path)) m_watcher.addPath(path);
}

void LivePreview::refresh() {
    m_delay.stop();
    if (!m_preview) return;
    watchInput();

    const QString path = m_window.cmbInFile->currentText();
    PreviewInput input;
    if (m_dropped)
        input = TextInput(ToBytes(*m_dropped));
    else if (!m_window.optInput[1]->isChecked())
        input = TextInput(ToBytes(m_services.clipboardText()));
    else
        input = FileInput(path);

    // The options as Convert would read them now, the format-options box's
    // text included, without changing the program's own.
    ConversionOptions options = m_options;
    ReadWindowOptions(m_persistence.windowValues(), options);
    if (options.Language.empty()) options.Language = LocaleLanguage();
    if (const OptionBinding* row = OfferedFormatOption(options))
        options.*row->optionField = ToBytes(m_window.cmbSeparator->currentText());

    if (input.special) {
        // Convert reads what the user asks of it; a preview that starts by
        // itself must not hang the window on a pipe.
        m_preview->showDocument(QString(),
                                tr("Input File %1 is no regular file: no preview").arg(path));
        return;
    }
    PreviewHost host(m_host, std::move(input.text));
    const RunOutcome outcome = ConvertText(host, options, ToBytes(path), {}, RunPolicy{});
    if (outcome != RunOutcome::Delivered) {
        m_preview->showDocument(QString(), FromBytes(host.message()));
        return;
    }
    m_preview->showDocument(
        FromBytes(host.document()),
        input.cut ? tr("Showing the page of the input's first 256 KiB only.") : QString());
}

}  // namespace qv
