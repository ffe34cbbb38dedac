/// Keeps the stored settings in localStorage, as one item, so that a commit is whole or absent.
#pragma once

#include "engine/device/settings_store.h"

namespace wenla {

/// As on the desktop, each good launch leaves a copy, and a damaged item is set aside.
class BrowserSettings final : public SettingsBackend {
public:
    SettingValues Load() override;
    void Store(const SettingValues& all, const SettingKeys& changed) override;

private:
    void SetDamagedItemAside();

    bool mustSetAside_ = false;
};

} // namespace wenla
