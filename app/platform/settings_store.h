// The per-user settings store: text values by section and key.
#pragma once

#include <QString>

class QSettings;

namespace qv {

// Works on an injected QSettings: the program passes the native per-user store
// of application "Qorvex", tests a file of their own.
class SettingsStore {
public:
    explicit SettingsStore(QSettings& settings);

    // The stored text, or `fallback` when the key or its section is absent.
    QString ReadSetting(const QString& section, const QString& key, const QString& fallback) const;
    // Creates the section and key as needed and replaces an earlier value.
    void WriteSetting(const QString& section, const QString& key, const QString& value);
    // Removes the section with all its keys.
    void DeleteSettingsSection(const QString& section);

private:
    QSettings& m_settings;
};

}  // namespace qv
