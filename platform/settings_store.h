// The per-user settings store: text values by section and key.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QSettings;

namespace qv {

// Where the store tells the user about a file it could not read or write in
// full. The program prints these lines where the user reads them; tests
// collect them.
using SettingsWarning = std::function<void(const QString& line)>;

// The program's own store: QSettings' native per-user format for application
// "Qorvex", on Linux $XDG_CONFIG_HOME/Qorvex/Qorvex.conf.
std::unique_ptr<QSettings> OpenUserSettings();

// Works on an injected QSettings: the program passes the native per-user store
// of application "Qorvex", tests a file of their own.
//
// A store file that cannot be read or parsed never stops the program: the
// readers get what could be read and the defaults for the rest, and `warn`
// hears about it once. Writing to such a file would drop what could not be
// read, so before the first write the file is copied beside itself with
// ".bak" appended (".2.bak" and on when earlier copies are there, a few of
// them kept); when that copy cannot be made, nothing is written for the rest
// of the run and the file stays as it was. The copy is decided under the
// store's lock on the text there then, so runs at once keep one copy. The same holds for a file
// QSettings read without error but not as it is written (a quote left open,
// text that is not UTF-8, comments, a key given twice): saving it would lose
// text as surely.
class SettingsStore {
public:
    SettingsStore(QSettings& settings, SettingsWarning warn);

    // "Section/Key" -> text.
    using Values = QHash<QString, QString>;
    // A store in memory alone, holding `values`: a run that must not write
    // the user's store reads its options here. Nothing it does touches a file.
    explicit SettingsStore(Values values);

    // The stored text, or `fallback` when the key or its section is absent.
    QString ReadSetting(const QString& section, const QString& key, const QString& fallback) const;
    // Creates the section and key as needed and replaces an earlier value;
    // a value the store already holds as this text is not written again.
    void WriteSetting(const QString& section, const QString& key, const QString& value);
    // Removes the section with all its keys.
    void DeleteSettingsSection(const QString& section);

    // Writes what is pending to the file now (QSettings otherwise writes later,
    // at the latest when it is destroyed) and warns when that failed. Answers
    // whether everything written so far has reached the file.
    bool flush();

private:
    bool mayWrite();
    bool holdsText(const QString& name, const QString& value) const;
    void keepCopy();

    QSettings* m_settings;  // null for a store in memory
    Values m_memory;
    SettingsWarning m_warn;
    enum class FileState { Sound, CopyPending, ReadOnly } m_state = FileState::Sound;
    QString m_copyNote;  // why the copy is kept, when no warning has said so
    bool m_wrote = false;
    bool m_saveFailed = false;  // told once
};

}  // namespace qv
