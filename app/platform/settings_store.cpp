/*
 * Reads, writes and removes text values in a QSettings object, joining section and key with a
 * slash into one QSettings key.
 */
#include "app/platform/settings_store.h"

#include <QSettings>

namespace qv {

// Only a reference is kept, so the QSettings object must outlive this store.
SettingsStore::SettingsStore(QSettings& settings) : m_settings(settings) {}

QString SettingsStore::ReadSetting(const QString& section, const QString& key,
                                   const QString& fallback) const {
    return m_settings.value(section + u'/' + key, fallback).toString();
}

void SettingsStore::WriteSetting(const QString& section, const QString& key,
                                 const QString& value) {
    m_settings.setValue(section + u'/' + key, value);
}

void SettingsStore::DeleteSettingsSection(const QString& section) { m_settings.remove(section); }

}  // namespace qv
