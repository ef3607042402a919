// The options one run of the command line's options form uses: the store's,
// unless it is left out, with the command line's values over them.
#pragma once

#include <memory>
#include <set>

#include "app/cli/command_options.h"
#include "platform/settings_layout.h"

namespace qv {

class SettingsStore;

enum class OptionOrigin { Default, Store, CommandLine };

// The run reads its options through a SettingsStore like the other roads, so
// every option means what it means there. That store lives in memory: the
// user's store is only read, and not even opened with --no-store, and the
// run writes no file but its documents.
class RunSettings {
public:
    explicit RunSettings(const CommandOptions& options);
    ~RunSettings();
    RunSettings(const RunSettings&) = delete;
    RunSettings& operator=(const RunSettings&) = delete;

    SettingsStore& store() { return *m_store; }
    const SettingsStore& store() const { return *m_store; }

    OptionOrigin originOf(Setting setting) const;

private:
    std::unique_ptr<SettingsStore> m_store;
    std::set<Setting> m_stored;
    std::set<Setting> m_given;
};

}  // namespace qv
