#include "app/cli/run_settings.h"

#include <QDir>
#include <QSettings>

#include "platform/settings_store.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

QString KeyPath(const SettingKey& key) {
    return key.section.toString() + u'/' + key.key.toString();
}

}  // namespace

RunSettings::RunSettings(const CommandOptions& options)
    : m_dir(QDir::tempPath() + u"/Qorvex-XXXXXX"_s) {
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return;
    }
    m_settings = std::make_unique<QSettings>(m_dir.filePath(u"run.conf"_s), QSettings::IniFormat);
    if (!options.noStore) copyUserStore();
    for (const auto& [setting, value] : options.values) {
        m_settings->setValue(KeyPath(Describe(setting)), value);
        m_given.insert(setting);
    }
    m_store = std::make_unique<SettingsStore>(*m_settings);
}

// The copy goes first: the settings file is written into the removed folder
// otherwise.
RunSettings::~RunSettings() {
    m_store.reset();
    m_settings.reset();
}

void RunSettings::copyUserStore() {
    const std::unique_ptr<QSettings> user = OpenUserSettings();
    // Opening it reports a file it cannot read in full, as the other roads do.
    const SettingsStore warnings(*user);
    const SettingKey& input = Describe(Setting::Input);
    const QString inputValue = user->value(KeyPath(input)).toString();
    // The other roads start an older layout's options from their defaults.
    const bool olderLayout = inputValue == u"True" || inputValue == u"False";
    for (const SettingKey& key : SettingsLayout()) {
        if (olderLayout && key.section == input.section) continue;
        const QString path = KeyPath(key);
        if (!user->contains(path)) continue;
        m_settings->setValue(path, user->value(path));
        m_stored.insert(key.setting);
    }
}

OptionOrigin RunSettings::originOf(Setting setting) const {
    if (m_given.contains(setting)) return OptionOrigin::CommandLine;
    if (m_stored.contains(setting)) return OptionOrigin::Store;
    return OptionOrigin::Default;
}

}  // namespace qv
