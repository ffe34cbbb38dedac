/// Remembers whether this is the first launch. The game keeps its own progress through `Prefs`.
#pragma once

#include "engine/core/event.h"
#include "engine/types/describe.h"

namespace wenla {

struct PlayerProgress {
    bool IsFirstLaunch = true;

    void Init(Callback<> saveCallback) { saveCallback_ = std::move(saveCallback); }
    /// The record holds nothing beyond its first-launch mark, which starts out set.
    void SetDefaultData() {}
    /// Does nothing unless a service has loaded this record.
    void Save() const { saveCallback_(); }

    static void Describe(TypeTable<PlayerProgress>& type);

private:
    Callback<> saveCallback_;
};

class PlayerProgressService final : public Object {
public:
    static constexpr std::string_view PLAYER_PROGRESS_PREFS_KEY = "Com.Player.Progress";

    PlayerProgress progress;
    Event<> OnPlayerProgressUpdated;

    /// Loads the record, or stores a new one.
    PlayerProgressService();

    void Save() const;
};

} // namespace wenla
