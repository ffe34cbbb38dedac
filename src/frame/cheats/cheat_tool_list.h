/// Names some of the panels on the developer tool's bar.
#pragma once

#include "engine/assets/asset.h"
#include "engine/types/describe.h"

#include <array>

namespace wenla {

/// Any number of them may have an address in "CheatPanels".
class CheatToolList : public Asset {
public:
    /// Lists with a lower order come first.
    int order = 0;
    std::vector<std::string> cheatToolList;

    virtual int Order() const { return order; }
    virtual std::vector<std::string> GetIds() const { return cheatToolList; }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CheatToolList>& type);
};

struct CheatSettings {
    /// The panels that a game may be built without.
    static constexpr std::array<std::string_view, 3> OptionallyCheatPanelsIds{
        "DailyEvents", "WindowsBlockColorPanel", "AchievementCheatPanel"};
};

} // namespace wenla
