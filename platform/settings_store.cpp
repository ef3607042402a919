#include "platform/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QVariant>

#include "platform/settings_round_trip.h"
#include "platform/text_codec.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// How many copies of the store are kept: each one is the text of a file the
// program could not save without loss, and none is replaced by a later one.
constexpr int kKeptCopies = 5;

// The names of the copies: "Qorvex.conf.bak", then "Qorvex.conf.2.bak" on.
QString CopyName(const QString& file, int number) {
    return number == 1 ? file + u".bak"_s : file + u'.' + QString::number(number) + u".bak"_s;
}

// The first name no copy has taken; when every name is taken, the oldest
// copy makes room (an empty answer when it cannot be removed).
QString FreeCopyName(const QString& file) {
    QString oldest;
    for (int number = 1; number <= kKeptCopies; ++number) {
        QString name = CopyName(file, number);
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink()) return name;
        if (oldest.isEmpty() || info.lastModified() < QFileInfo(oldest).lastModified())
            oldest = name;
    }
    return QFile::remove(oldest) ? oldest : QString();
}

// Writes `bytes` whole through a save file, so that a copy is either all
// there or not at all. Answers the reason of a failure.
QString WriteWhole(const QString& destination, const QByteArray& bytes) {
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return out.errorString();
    return {};
}

// Whether the text now in `file` would lose something when saved: it does
// not parse, or does not read back as it is written.
bool SavingLosesText(const QString& file) {
    const QSettings current(file, QSettings::IniFormat);
    current.allKeys();
    return current.status() != QSettings::NoError || !SavingKeepsFileText(file, current);
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Qorvex"), QStringLiteral("Qorvex"));
}

SettingsStore::SettingsStore(QSettings& settings, SettingsWarning warn)
    : m_settings(&settings), m_warn(std::move(warn)) {
    // QSettings parses a section's keys only when first asked for them; asking
    // now makes status() cover the whole file.
    settings.allKeys();
    switch (settings.status()) {
        case QSettings::NoError:
            // Read without complaint, yet perhaps not as written: saving would
            // then lose what QSettings read differently.
            if (QFileInfo(settings.fileName()).isFile() &&
                !SavingKeepsFileText(settings.fileName(), settings)) {
                m_state = FileState::CopyPending;
                m_copyNote = u"; saving rewrites lines of it that do not read back as written"_s;
            }
            return;
        case QSettings::FormatError:
            m_warn(u"Qorvex: could not read all of the settings in "_s + settings.fileName() +
                   u"; the rest start from their defaults"_s);
            break;
        case QSettings::AccessError:
            m_warn(u"Qorvex: could not read the settings in "_s + settings.fileName() +
                   u"; the options start from their defaults"_s);
            break;
    }
    m_state = FileState::CopyPending;
}

SettingsStore::SettingsStore(Values values)
    : m_settings(nullptr), m_memory(std::move(values)), m_warn([](const QString&) {}) {}

QString SettingsStore::ReadSetting(const QString& section, const QString& key,
                                   const QString& fallback) const {
    const QString name = section + u'/' + key;
    if (m_settings == nullptr) return m_memory.value(name, fallback);
    return m_settings->value(name, fallback).toString();
}

void SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& value) {
    const QString name = section + u'/' + key;
    // QSettings saves the whole file again for any value set, even one it
    // already holds, and each save syncs the disk twice. A file that reads
    // back as written and already holds this text would be saved unchanged,
    // so it is left alone. Any other file is written as before: the first
    // write keeps its copy.
    if (m_settings == nullptr) {
        m_memory.insert(name, value);
        return;
    }
    if (m_state == FileState::Sound && holdsText(name, value)) return;
    if (mayWrite()) m_settings->setValue(name, value);
}

bool SettingsStore::holdsText(const QString& name, const QString& value) const {
    const QVariant stored = m_settings->value(name);
    return stored.typeId() == QMetaType::QString && stored.toString() == value;
}

void SettingsStore::DeleteSettingsSection(const QString& section) {
    if (m_settings == nullptr) {
        const QString prefix = section + u'/';
        m_memory.removeIf([&prefix](const auto& entry) { return entry.key().startsWith(prefix); });
        return;
    }
    if (mayWrite()) m_settings->remove(section);
}

bool SettingsStore::mayWrite() {
    if (m_state == FileState::CopyPending) keepCopy();
    if (m_state != FileState::Sound) return false;
    m_wrote = true;
    return true;
}

// Under the lock QSettings itself takes to save the file, so that runs at
// once decide in turn: the text is read again, since another run may have
// saved it in the meantime (then there is nothing left to lose, and no copy
// to make), and the copy gets a name no earlier copy has.
void SettingsStore::keepCopy() {
    const QString file = m_settings->fileName();
    m_state = FileState::Sound;
    // Something other than a file (a folder in its place) cannot be copied,
    // and QSettings cannot replace it either: the write fails and flush() says so.
    if (!QFileInfo(file).isFile()) return;
    QLockFile lock(file + u".lock"_s);
    QString reason;
    QString copy = CopyName(file, 1);
    if (!lock.tryLock(10000)) {
        reason = u"the settings are locked by another program"_s;
    } else {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            reason = in.errorString();
        } else {
            const QByteArray bytes = in.readAll();
            if (in.error() != QFileDevice::NoError) {
                reason = in.errorString();
            } else if (in.close(); !SavingLosesText(file)) {
                return;
            } else if (copy = FreeCopyName(file); copy.isEmpty()) {
                copy = CopyName(file, 1);
                reason = u"every name for a copy is taken"_s;
            } else {
                reason = WriteWhole(copy, bytes);
            }
        }
    }
    if (reason.isEmpty()) {
        m_warn(u"Qorvex: kept a copy of the settings as "_s + copy + m_copyNote);
        return;
    }
    m_warn(u"Qorvex: could not keep a copy of the settings as "_s + copy + u" ("_s + reason +
           u"); the settings are not saved in this run"_s);
    m_state = FileState::ReadOnly;
}

bool SettingsStore::flush() {
    if (m_settings == nullptr) return true;
    m_settings->sync();
    // QSettings keeps the first problem it met, so AccessError after a write
    // means the write failed unless the file could not be read to begin with;
    // in that case only something other than a regular file got this far,
    // and that cannot be written either.
    if (!m_wrote || m_settings->status() != QSettings::AccessError) return true;
    if (!m_saveFailed)
        m_warn(u"Qorvex: could not save the settings in "_s + m_settings->fileName());
    m_saveFailed = true;
    return false;
}

}  // namespace qv
