#include "app/cli/run_settings.h"

#include <QSettings>

#include "app/cli/store_warning.h"
#include "platform/settings_store.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

QString KeyPath(const SettingKey& key) {
    return key.section.toString() + u'/' + key.key.toString();
}

// The options the user's store holds, as text by "Section/Key"; `stored`
// learns which.
SettingsStore::Values ReadUserStore(std::set<Setting>& stored) {
    const std::unique_ptr<QSettings> user = OpenUserSettings();
    // Opening it reports a file it cannot read in full, as the other roads do.
    const SettingsStore warnings(*user, WarnOnStderr);
    const SettingKey& input = Describe(Setting::Input);
    const QString inputValue = user->value(KeyPath(input)).toString();
    // The other roads start an older layout's options from their defaults.
    const bool olderLayout = inputValue == u"True" || inputValue == u"False";
    SettingsStore::Values values;
    for (const SettingKey& key : SettingsLayout()) {
        if (olderLayout && key.section == input.section) continue;
        const QString path = KeyPath(key);
        const QVariant value = user->value(path);
        if (!value.isValid()) continue;
        values.insert(path, value.toString());
        stored.insert(key.setting);
    }
    return values;
}

}  // namespace

RunSettings::RunSettings(const CommandOptions& options) {
    SettingsStore::Values values;
    if (!options.noStore) values = ReadUserStore(m_stored);
    for (const auto& [setting, value] : options.values) {
        values.insert(KeyPath(Describe(setting)), value);
        m_given.insert(setting);
    }
    m_store = std::make_unique<SettingsStore>(std::move(values));
}

RunSettings::~RunSettings() = default;

OptionOrigin RunSettings::originOf(Setting setting) const {
    if (m_given.contains(setting)) return OptionOrigin::CommandLine;
    if (m_stored.contains(setting)) return OptionOrigin::Store;
    return OptionOrigin::Default;
}

}  // namespace qv
