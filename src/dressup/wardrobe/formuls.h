/// The numbers and small formulas that the wardrobe, the show and the salons share.
#pragma once

#include "dressup/wardrobe/style_slots.h"
#include "engine/core/color.h"

#include <array>

namespace wenla {

class Formuls {
public:
    static constexpr float countPointsToNextLevl = 1000;
    static constexpr int goldForSalon = 100;
    static constexpr int newLevlPrice = 874;
    /// In per cent: the rival's level is one below the player's, one above, two below, or the same.
    static constexpr std::array<float, 4> chanceScore{40, 40, 10, 10};
    /// The shares of an outfit, in per cent, from which a style has level 2, 3, 4 and 5.
    static constexpr int judgeScore1 = 10;
    static constexpr int judgeScore2 = 20;
    static constexpr int judgeScore3 = 50;
    static constexpr int judgeScore4 = 70;
    static constexpr int kTopLevel = 5;
    /// For a show won with one to five stars.
    static constexpr std::array<int, 5> ModelShowAchievementScores{100, 110, 154, 246, 320};
    static constexpr int QuestSalonAchievementScore = 320;

    /// From 1 to 5, when `carrying` of `worn` items have the style.
    static int StyleLevel(int carrying, int worn);
    static Color GetColorByStyle(StyleSlots style);
    /// In the player's language.
    static std::string GetNameByStyle(StyleSlots style);
    static int GetIremPrice(int countStyle, int countHurts);

    /// For a salon that the story did not ask for.
    static int RandomSalonAchievementScore();
    static int LevelMultiplayer();
    static float RateFiveForStarCount();
    /// For one to five stars.
    static float GetPointsOfStarCount(int starCount);
};

} // namespace wenla
