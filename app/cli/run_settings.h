// The options one run of the command line's options form uses: the store's,
// unless it is left out, with the command line's values over them.
#pragma once

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <set>

#include "app/cli/command_options.h"
#include "platform/settings_layout.h"

class QSettings;

namespace qv {

class SettingsStore;

enum class OptionOrigin { Default, Store, CommandLine };

// The run reads its options through a SettingsStore like the other roads, so
// every option means what it means there. That store is a private copy in a
// temporary folder, removed with this object: the user's store is only read,
// and not even opened with --no-store.
class RunSettings {
public:
    explicit RunSettings(const CommandOptions& options);
    ~RunSettings();
    RunSettings(const RunSettings&) = delete;
    RunSettings& operator=(const RunSettings&) = delete;

    // Why the private copy could not be made; empty when it was.
    const QString& error() const { return m_error; }

    SettingsStore& store() { return *m_store; }
    const SettingsStore& store() const { return *m_store; }

    OptionOrigin originOf(Setting setting) const;

private:
    void copyUserStore();

    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<SettingsStore> m_store;
    std::set<Setting> m_stored;
    std::set<Setting> m_given;
    QString m_error;
};

}  // namespace qv
