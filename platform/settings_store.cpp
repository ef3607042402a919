#include "platform/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QVariant>
#include <cstdio>

#include "platform/settings_round_trip.h"
#include "platform/text_codec.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// Copies the file in one piece through a save file, so that an older copy
// is replaced only by a complete new one. Answers the reason of a failure.
QString CopyWhole(const QString& source, const QString& destination) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return in.errorString();
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) return in.errorString();
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    return {};
}

}  // namespace

void WarnOnStderr(const QString& line) {
    const std::string bytes = ToBytes(line);
    std::fprintf(stderr, "%s\n", bytes.c_str());
}

std::unique_ptr<QSettings> OpenUserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Qorvex"), QStringLiteral("Qorvex"));
}

SettingsStore::SettingsStore(QSettings& settings, SettingsWarning warn)
    : m_settings(settings), m_warn(std::move(warn)) {
    // QSettings parses a section's keys only when first asked for them; asking
    // now makes status() cover the whole file.
    m_settings.allKeys();
    switch (m_settings.status()) {
        case QSettings::NoError:
            // Read without complaint, yet perhaps not as written: saving would
            // then lose what QSettings read differently.
            if (QFileInfo(m_settings.fileName()).isFile() &&
                !SavingKeepsFileText(m_settings.fileName(), m_settings)) {
                m_state = FileState::CopyPending;
                m_copyNote = u"; saving rewrites lines of it that do not read back as written"_s;
            }
            return;
        case QSettings::FormatError:
            m_warn(u"Qorvex: could not read all of the settings in "_s + m_settings.fileName() +
                   u"; the rest start from their defaults"_s);
            break;
        case QSettings::AccessError:
            m_warn(u"Qorvex: could not read the settings in "_s + m_settings.fileName() +
                   u"; the options start from their defaults"_s);
            break;
    }
    m_state = FileState::CopyPending;
}

QString SettingsStore::ReadSetting(const QString& section, const QString& key,
                                   const QString& fallback) const {
    return m_settings.value(section + u'/' + key, fallback).toString();
}

void SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& value) {
    const QString name = section + u'/' + key;
    // QSettings saves the whole file again for any value set, even one it
    // already holds, and each save syncs the disk twice. A file that reads
    // back as written and already holds this text would be saved unchanged,
    // so it is left alone. Any other file is written as before: the first
    // write keeps its copy.
    if (m_state == FileState::Sound && holdsText(name, value)) return;
    if (mayWrite()) m_settings.setValue(name, value);
}

bool SettingsStore::holdsText(const QString& name, const QString& value) const {
    const QVariant stored = m_settings.value(name);
    return stored.typeId() == QMetaType::QString && stored.toString() == value;
}

void SettingsStore::DeleteSettingsSection(const QString& section) {
    if (mayWrite()) m_settings.remove(section);
}

bool SettingsStore::mayWrite() {
    if (m_state == FileState::CopyPending) keepCopy();
    if (m_state != FileState::Sound) return false;
    m_wrote = true;
    return true;
}

void SettingsStore::keepCopy() {
    const QString file = m_settings.fileName();
    m_state = FileState::Sound;
    // Something other than a file (a folder in its place) cannot be copied,
    // and QSettings cannot replace it either: the write fails and flush() says so.
    if (!QFileInfo(file).isFile()) return;
    const QString copy = file + u".bak"_s;
    const QString reason = CopyWhole(file, copy);
    if (reason.isEmpty()) {
        m_warn(u"Qorvex: kept a copy of the settings as "_s + copy + m_copyNote);
        return;
    }
    m_warn(u"Qorvex: could not keep a copy of the settings as "_s + copy + u" ("_s + reason +
           u"); the settings are not saved in this run"_s);
    m_state = FileState::ReadOnly;
}

bool SettingsStore::flush() {
    m_settings.sync();
    // QSettings keeps the first problem it met, so AccessError after a write
    // means the write failed unless the file could not be read to begin with;
    // in that case only something other than a regular file got this far,
    // and that cannot be written either.
    if (!m_wrote || m_settings.status() != QSettings::AccessError) return true;
    if (!m_saveFailed) m_warn(u"Qorvex: could not save the settings in "_s + m_settings.fileName());
    m_saveFailed = true;
    return false;
}

}  // namespace qv
