/*
 * Keeps an on/off state for each sound type and stores them all as one record. Changes go through
 * SetState, which updates the map first, then raises the event, then writes the record, so a
 * listener that calls GetStateOf already sees the new value.
 */
#include "frame/sound/sound_settings.h"

#include "engine/types/type_table.h"
#include "shell/save/stored_record.h"

namespace wenla {

void SoundSettings::Init() {
    soundTypesStates_ = ReadRecord<States>(kSettingKey).value_or(States());
    for (const SoundType type : EnumValues<SoundType>()) {
        if (!soundTypesStates_.Has(type)) {
            soundTypesStates_[type] = true;
        }
    }
    // Walks a copy, because SetState writes to the member map during the loop.
    for (const auto& [type, state] : States(soundTypesStates_)) {
        SetState(type, state);
    }
}

void SoundSettings::SetState(SoundType soundType, bool newState) {
    soundTypesStates_[soundType] = newState;
    onChangeSoundSettings_.Raise(soundType, newState);
    Save();
}

bool SoundSettings::GetStateOf(SoundType soundType) const {
    const bool* state = soundTypesStates_.Find(soundType);
    // A type with no entry counts as on, for instance before Init has run.
    return !state || *state;
}

void SoundSettings::Save() const {
    WriteRecord(kSettingKey, soundTypesStates_);
    Log::Info(ToJson(soundTypesStates_));
}

} // namespace wenla
