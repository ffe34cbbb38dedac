/// The player's four sound switches, which are stored.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/core/lists.h"

namespace wenla {

/// `Common` is the master switch.
WENLA_ENUM(SoundType, Sfx, Music, Voice, Common)

class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;

    virtual Event<SoundType, bool>& OnChangeSoundSettings() = 0;
    virtual void SetState(SoundType soundType, bool newState) = 0;
    virtual bool GetStateOf(SoundType soundType) const = 0;
};

class SoundSettings final : public Object, public ISoundSettings {
public:
    static constexpr std::string_view kSettingKey = "Common.SoundSettings";

    /// Reads the switches and announces each. One that is not stored, or cannot be read, is on.
    void Init();

    Event<SoundType, bool>& OnChangeSoundSettings() override { return onChangeSoundSettings_; }
    void SetState(SoundType soundType, bool newState) override;
    bool GetStateOf(SoundType soundType) const override;

private:
    using States = OrderedMap<SoundType, bool>;

    void Save() const;

    Event<SoundType, bool> onChangeSoundSettings_;
    States soundTypesStates_;
};

} // namespace wenla
