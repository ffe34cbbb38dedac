/*
 * Ties each pair of getter and setter to one key in the device settings. Most pairs share a
 * constant `Fact`, so that both sides agree on key and type, and the fallback stands in one place.
 * The quest frequencies build their key from the quest's at each call. No value is held in this
 * code between calls.
 */
#include "shell/save/prefs.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"
#include "engine/device/device.h"
#include "shell/save/stored_flag.h"

namespace wenla {

namespace {

/// A key with what it reads as while it is absent.
template <class T>
struct Fact {
    std::string_view key;
    // Left out, it is false or zero, according to `T`.
    T fallback{};

    T Read() const {
        // The branch is chosen at compile time, so each `T` compiles only its own call. Whatever
        // is neither bool nor int is read as a float.
        if constexpr (std::is_same_v<T, bool>) {
            return ReadFlag(key, fallback);
        } else if constexpr (std::is_same_v<T, int>) {
            return Device::Settings().GetInt(key, fallback);
        } else {
            return Device::Settings().GetFloat(key, fallback);
        }
    }
    void Write(T value) const {
        // Flags go through the helper that pairs with `ReadFlag`, so that they are stored in the
        // form `Read` expects.
        if constexpr (std::is_same_v<T, bool>) {
            WriteFlag(key, value);
        } else {
            Device::Settings().Set(key, value);
        }
    }
};

// The strings are the names under which values are stored, and some differ from the methods, as
// `DayQuest` does from `DayQuestGetted`. Renaming a method is harmless, but a changed string loses
// the saved value.
constexpr Fact<int> kCountGold{"CountGold"};
constexpr Fact<int> kGoldDebet{"GoldDebet"};
constexpr Fact<int> kGoldRollBack{"GoldRollBack"};
constexpr Fact<bool> kStartGoldGain{"StartGoldGain"};
// Both volumes read as 1 until one is stored; without this fallback they would start at 0.
constexpr Fact<float> kMusicVolume{"MusikVolume", 1};
constexpr Fact<float> kSoundVolume{"SoundVolume", 1};
constexpr Fact<bool> kStoryCompleted{"StoryCompleted"};
constexpr Fact<bool> kModelShowAvailable{"ModelShowAvailable"};
// Here -1 tells an absent number from a stored 0.
constexpr Fact<int> kLastBackNumber{"LastBackNumber", -1};
constexpr Fact<int> kCountLvl{"CountLvl"};
constexpr Fact<int> kDayQuest{"DayQuest"};
constexpr Fact<int> kCountBuyingItems{"CountBuyingItems"};
constexpr Fact<bool> kNeedBackGroundShow{"NeedBackGroundShow"};

// The quest's key replaces `{0}`: "Day3" gives "Day3Questfrequency".
constexpr std::string_view kQuestFrequencyKey = "{0}Questfrequency";
// The extra "Dop" keeps a second number for the same quest: "Day3DopQuestfrequency".
constexpr std::string_view kDopQuestFrequencyKey = "{0}DopQuestfrequency";

} // namespace

// clang-format off
int Prefs::CountGold() { return kCountGold.Read(); }
// Stored as given: unlike the quest frequencies, coins have no lower bound here.
void Prefs::SetCountGold(int coins) { kCountGold.Write(coins); }
int Prefs::GoldDebet() { return kGoldDebet.Read(); }
void Prefs::SetGoldDebet(int coins) { kGoldDebet.Write(coins); }
int Prefs::GoldRollBack() { return kGoldRollBack.Read(); }
void Prefs::SetGoldRollBack(int coins) { kGoldRollBack.Write(coins); }
bool Prefs::StartGoldGain() { return kStartGoldGain.Read(); }
void Prefs::SetStartGoldGain(bool paid) { kStartGoldGain.Write(paid); }

float Prefs::GetMusuckVolume() { return kMusicVolume.Read(); }
void Prefs::SetMusuckVolume(float value) { kMusicVolume.Write(value); }
float Prefs::GetSoundVolume() { return kSoundVolume.Read(); }
void Prefs::SetSoundVolume(float value) { kSoundVolume.Write(value); }

bool Prefs::MainStoryComplete() { return kStoryCompleted.Read(); }
void Prefs::SetMainStoryComplete(bool complete) { kStoryCompleted.Write(complete); }

bool Prefs::ModelShowAvailable() { return kModelShowAvailable.Read(); }
void Prefs::SetModelShowAvailable(bool available) { kModelShowAvailable.Write(available); }
int Prefs::LastBackNumber() { return kLastBackNumber.Read(); }
void Prefs::SetLastBackNumber(int number) { kLastBackNumber.Write(number); }
int Prefs::CountLvl() { return kCountLvl.Read(); }
void Prefs::SetCountLvl(int count) { kCountLvl.Write(count); }

int Prefs::DayQuestGetted() { return kDayQuest.Read(); }
// The migration to data version 2 also calls this, with 0.
void Prefs::SetDayQuestGetted(int day) { kDayQuest.Write(day); }

int Prefs::CountBuyingItems() { return kCountBuyingItems.Read(); }
void Prefs::SetCountBuyingItems(int count) { kCountBuyingItems.Write(count); }
bool Prefs::NeedBackGroundShow() { return kNeedBackGroundShow.Read(); }
void Prefs::SetNeedBackGroundShow(bool needed) { kNeedBackGroundShow.Write(needed); }
// clang-format on

int Prefs::GetQuestfrequency(std::string_view questKey) {
    return Device::Settings().GetInt(Format(kQuestFrequencyKey, questKey));
}

void Prefs::SetQuestfrequency(std::string_view questKey, int frequency) {
    // Negative values are stored as 0, so a caller that counts down past the end, say to -1,
    // leaves 0.
    Device::Settings().SetInt(Format(kQuestFrequencyKey, questKey), Max(frequency, 0));
}

int Prefs::GetDopQuestfrequency(std::string_view questKey) {
    return Device::Settings().GetInt(Format(kDopQuestFrequencyKey, questKey));
}

void Prefs::SetDopQuestfrequency(std::string_view questKey, int frequency) {
    // Has the same floor of 0, and leaves the quest's other frequency untouched.
    Device::Settings().SetInt(Format(kDopQuestFrequencyKey, questKey), Max(frequency, 0));
}

} // namespace wenla
