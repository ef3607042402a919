// Desktop services and dialogs that record every call and answer from a script.
#pragma once

#include <QColor>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/services.h"
#include "ui/dialogs.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// No box ever waits for a click: `ask` records the message and answers `answer`.
class ScriptedServices final : public qv::Services {
public:
    QMessageBox::StandardButton ask(const qv::Message& message) override {
        asked.push_back(message);
        return answer;
    }
    QString clipboardText() override {
        ++clipboardReads;
        return clipboard;
    }
    void clearClipboard() override { clipboard.clear(); }
    void setClipboardText(const QString& text) override { clipboard = text; }
    void beep() override { ++beeps; }
    void letEventsRun() override {
        ++eventRuns;
        if (duringEvents) duringEvents();
    }
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return urlsOpen;
    }
    void endProgram() override { ++ends; }

    std::vector<qv::Message> asked;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QString clipboard;
    int clipboardReads = 0;
    int beeps = 0;
    int eventRuns = 0;
    std::function<void()> duringEvents;  // what the user does while events run
    std::vector<QUrl> opened;
    bool urlsOpen = true;  // whether the desktop has a program for every address
    int ends = 0;
};

// Each dialog answers the next scripted reply; with none left, it is cancelled.
class ScriptedDialogs final : public qv::Dialogs {
public:
    // A list scripted in fileLists comes first; else the next single name.
    std::optional<QStringList> openFileNames(const QString& filter) override {
        filters.push_back(filter);
        if (!fileLists.empty()) return next(fileLists);
        const std::optional<QString> name = next(fileNames);
        if (!name) return std::nullopt;
        return QStringList{*name};
    }
    std::optional<QString> saveFileName(const QString& filter,
                                        const QString& defaultExtension) override {
        filters.push_back(filter);
        extensions.push_back(defaultExtension);
        return next(fileNames);
    }
    std::optional<QColor> chooseColour(const QColor& initial) override {
        colourOffered.push_back(initial);
        return next(colours);
    }
    void showHelp(const QString& helpFile) override { helpShown.push_back(helpFile); }

    std::deque<QString> fileNames;
    std::deque<QStringList> fileLists;  // several files chosen in the open dialog
    std::deque<QColor> colours;
    std::vector<QString> filters;
    std::vector<QString> extensions;
    std::vector<QColor> colourOffered;
    std::vector<QString> helpShown;

private:
    template <class T>
    static std::optional<T> next(std::deque<T>& replies) {
        if (replies.empty()) return std::nullopt;
        T reply = replies.front();
        replies.pop_front();
        return reply;
    }
};
