// The conversion host of a run started from the window: the window's values, its progress strip
// and the desktop services.
#pragma once

#include <QDateTime>
#include <functional>

#include "convert/conversion_host.h"

namespace qv {

class Services;
class frmMain;

// Reads the window's values at the moment the run asks, so that a change
// made while the run lets events run is seen. The window and the services
// outlive it.
class WindowHost final : public ConversionHost {
public:
    WindowHost(frmMain& window, Services& services) : m_window(window), m_services(services) {}

    // The clock of the page's credit block; tests set a fixed one.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The program is ending: the run stops at its next yield.
    void stopAtNextYield() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }

    Source inputChoice() const override;
    Source outputChoice() const override;
    int centreValue() const override;
    int webPageValue() const override;
    int goButtonValue() const override;
    std::string titleText() const override;
    std::string outputFileText() const override;
    bool removePunctuation() const override;
    void showProgress(std::string_view text) override;
    // The strip's lines as they are, for texts the window has translated.
    void showProgressText(const QString& text);
    void showMessage(const HostMessage& message) override;
    std::string clipboardText() override;
    void clearClipboard() override;
    void setClipboardText(std::string_view text) override;
    void beep() override;
    bool letEventsRun() override;
    std::string longDateText() override;
    std::string mediumTimeText() override;

private:
    frmMain& m_window;
    Services& m_services;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    bool m_stopRequested = false;
};

}  // namespace qv
