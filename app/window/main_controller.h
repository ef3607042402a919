// The window's handlers: opening and closing, Convert, the input and output choices, the link
// switches and the format-options box.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <functional>
#include <memory>

#include "app/window/option_persistence.h"
#include "app/window/window_host.h"

namespace qv {

struct ConversionOptions;
class Banner;
class BarMode;
class ColourFields;
class Dialogs;
class FormatSelector;
class LivePreview;
class PageSample;
class Services;
class SettingsStore;
class frmMain;

// Connects itself, and the window's option classes, to the controls of
// `window`; answers the Convert, Exit and Help buttons, the input and output
// choices, the link switches and the format-options box. A run from the
// window is served by its WindowHost; the options are stored by its
// OptionPersistence.
//
// Everything is connected in the constructor, before start-up applies the
// stored options, so that applying a value runs the same handler as a user's
// change. The window, the seams, the store and the options outlive it.
class MainController : public QObject {
    Q_OBJECT
public:
    MainController(frmMain& window, Services& services, Dialogs& dialogs, SettingsStore& settings,
                   ConversionOptions& options, QObject* parent = nullptr);
    ~MainController() override;

    // The clock of the page's credit block; tests set a fixed one.
    void setClock(std::function<QDateTime()> clock) { m_host.setClock(std::move(clock)); }

    // Colours the swatches from their fields (start-up, once the stored
    // texts are in).
    void colourSwatches();

    // Remembers the page options as start-up applied them; Exit stores those
    // the user has changed since.
    void rememberAppliedPageOptions() { m_persistence.rememberApplied(); }

    // The preview window's controller, open or not.
    LivePreview& preview() { return *m_preview; }

    // Whether the exit path has ended the program.
    bool ended() const { return m_ended; }

public slots:
    // Opening and closing.
    void Form_Load();
    void butExit_Click();
    void Form_Unload();

    void butConvert_Click();

    // Input and output choice.
    void optInput_Click(int index);
    void optOutput_Click(int index);
    void butInBrowse_Click();
    void butOutBrowse_Click();
    void fileDropped(const QString& path);
    // Several files chosen or dropped at once: each is converted beside itself.
    void convertFiles(const QStringList& paths);
    void butOpenPage_Click();
    void chkWWW_Click();
    void chkFTP_Click();
    void chkPunctuation_Click();
    void chkEmailCheck_Click();
    void cmbSeparator_Click();
    void cmbseparator_LostFocus();
    void butHelp_Click();

private:
    void connectControls();
    void placeWindow();
    void takeInputFile(const QString& name);

    frmMain& m_window;
    Services& m_services;
    Dialogs& m_dialogs;
    SettingsStore& m_settings;
    ConversionOptions& m_options;
    WindowHost m_host;
    OptionPersistence m_persistence;
    std::unique_ptr<FormatSelector> m_formatSelector;
    std::unique_ptr<ColourFields> m_colourFields;
    std::unique_ptr<PageSample> m_pageSample;
    std::unique_ptr<BarMode> m_barMode;
    std::unique_ptr<Banner> m_banner;
    std::unique_ptr<LivePreview> m_preview;

    QString m_pageWritten;      // the file the last run wrote, for Open page
    bool m_converting = false;  // a run is under way (it lets events run)
    bool m_ended = false;
    QPointF m_openedAt;  // twips: the place read from the store, before any fitting
};

}  // namespace qv
