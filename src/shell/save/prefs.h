/// The save format: one accessor and one key rule for each saved fact. Nothing is cached.
#pragma once

#include "shell/save/game_type.h"

#include <optional>
#include <string>
#include <string_view>

namespace wenla {

class Doll;
class EquippableItem;
class EquippableItemGroup;
class Location;
struct ChoosePanelItemInfo;
struct DollData;
struct LastModelShowItems;
struct ProgressData;
enum class BackgroundName : int;

/// A record that cannot be read is logged and counts as absent.
class Prefs {
public:
    /// `Story` or `FreeDressUp`; outfits and quests are saved apart for each.
    static GameType CurrentGameType();

    // Coins. The game changes them through `GoldCounter`.
    static int CountGold();
    static void SetCountGold(int coins);
    static int GoldDebet();
    static void SetGoldDebet(int coins);
    static int GoldRollBack();
    static void SetGoldRollBack(int coins);
    static bool StartGoldGain();
    static void SetStartGoldGain(bool paid);

    // Volumes, from 0 to 1.
    static float GetMusuckVolume();
    static void SetMusuckVolume(float value);
    static float GetSoundVolume();
    static void SetSoundVolume(float value);

    // The story.
    static bool MainStoryComplete();
    static void SetMainStoryComplete(bool complete);
    static std::optional<ProgressData> CurrentStoryProgress();
    static void SetCurrentStoryProgress(const ProgressData& progress);
    static bool CheckLocationOpen(const Location& location);
    static void SetLocationStatus(const Location& location, bool isOpen);

    // The model show.
    static bool ModelShowAvailable();
    static void SetModelShowAvailable(bool available);
    /// -1 before the first show.
    static int LastBackNumber();
    static void SetLastBackNumber(int number);
    static int CountLvl();
    static void SetCountLvl(int count);

    // Quests.
    /// The day of the month on which the day's quest was drawn.
    static int DayQuestGetted();
    static void SetDayQuestGetted(int day);
    static int QuestNumber();
    static void SetQuestNumber(int number);
    static int DopQuestNumber();
    static void SetDopQuestNumber(int number);
    /// For how many more draws the quest is skipped; never stored below 0.
    static int GetQuestfrequency(std::string_view questKey);
    static void SetQuestfrequency(std::string_view questKey, int frequency);
    static int GetDopQuestfrequency(std::string_view questKey);
    static void SetDopQuestfrequency(std::string_view questKey, int frequency);

    // The wardrobe. Every item and background is open: their lock flags are written but never read.
    static bool CheckLocking(const EquippableItem&) { return false; }
    static bool CheckLocking(const ChoosePanelItemInfo&) { return false; }
    static bool CheckBackgroundUnlock(BackgroundName) { return true; }
    static void SetItemLocking(const EquippableItem& item, bool flag, int numberUnlocking = 0);
    static void SetItemLocking(const ChoosePanelItemInfo& item, bool flag);
    static void UnlockBackground(BackgroundName bgName);
    static int GetItemNumberBuy(const EquippableItem& item);
    static int GetItemCountRewardNeed(const EquippableItem& item);
    static void SetItemCountRewardNeed(const EquippableItem& item, int value);
    static int CountBuyingItems();
    static void SetCountBuyingItems(int count);
    static bool NeedBackGroundShow();
    static void SetNeedBackGroundShow(bool needed);
    /// True while a category that starts closed has not been opened.
    static bool CheckGroupLocking(const EquippableItemGroup& group);
    static void SetGroupUnLock(const EquippableItemGroup& group, bool flag);
    static bool CheckGroupNeedOpen(const EquippableItemGroup& group);
    static void SetNeedGroupOpen(const EquippableItemGroup& group, bool flag);

    // Outfits.
    static std::optional<DollData> GetDollSavedData(const Doll& doll);
    static std::optional<DollData> GetDollSavedData(std::string_view dollID);
    static void SaveDollData(const DollData& data);
    static std::optional<DollData> GetDollBackUp(std::string_view dollID);
    static void SaveDollBackUp(const DollData& data);
    static void ResetBackUp(std::string_view dollID);
    /// An empty record when there is none.
    static LastModelShowItems GetLastModelShowItems(std::string_view dollID);
    static void SaveModelShowItems(const LastModelShowItems& data, std::string_view dollID);
};

} // namespace wenla
