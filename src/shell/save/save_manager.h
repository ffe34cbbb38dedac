/// The older save operations. The game itself uses only the undo and redo switch.
#pragma once

#include "engine/core/per_run.h"

#include <string>
#include <string_view>
#include <vector>

namespace wenla {

class SaveManager {
public:
    struct Save {
        int boy_num = 0;
        int girl_num = 0;
        int pic = 0;
    };

    /// The length of the list of new achievements, as last loaded or extended.
    static inline RunValue<int> countAchiveExist;

    /// Whether the wardrobe shows its undo and redo buttons; on until it is switched off.
    static bool UndoRedo_IsEnabled();
    static void SetUndoRedo_IsEnabled(bool enabled);

    static std::vector<int> LoadIntList(const std::string& prefix);
    /// The keys of a longer earlier list stay behind.
    static void SaveIntList(const std::string& prefix, const std::vector<int>& values);
    static int GetListCount(const std::string& prefix);

    static std::vector<int> GetSavesIndexes();
    static void SetSavesIndexes(const std::vector<int>& indexes);
    static int GetSavesCount();
    static int lastCreatedSaveIndex();
    static void SetLastCreatedSaveIndex(int index);
    /// Returns the new save's id.
    static int AddSave(const Save& save);
    static void WriteSave(int pexi_id, const Save& save);
    static Save ReadSave(int pexi_id);
    static void DeleteSave(int pexi_id);
    static void IsSaveExists() {}

    static void SaveOpenCard(std::string_view cardName);
    static bool GetOpenCard(std::string_view cardName);
    static void SaveIndexBg(int index);
    static bool GetBgSave(int index);
    /// Only while that background is closed.
    static void addBgOpenProgress(int index, int count);
    static int GetBgOpenProgress(int index);
    /// Asking marks it as shown.
    static bool IntroAlreadyShowed(int index);
    static void SaveIndexDoll(int index);
    static bool GetIndexDollSave(int index);

    static bool GetNewAchiveExist(int index);
    static void SetNewAchiveExist(int index);
    static void RemoveAchiveExist(int index);

    static int LastCreatedCompTextId();
    static void SetLastCreatedCompTextId(int id);
    static std::string GetCompTextById(std::string_view textId);
    static void SetCompTextById(std::string_view textId, std::string_view text);
    static void DeleteCompTextById(std::string_view textId);
};

} // namespace wenla
