/*
 * Turns counts of items, styles, hearts and stars into levels, prices, colours and points. The
 * functions keep no state of their own, but the level multiplier reads the player's level from
 * Prefs, and GetPointsOfStarCount also writes a device setting.
 */
#include "dressup/wardrobe/formuls.h"

#include "engine/core/maths.h"
#include "engine/device/device.h"
#include "engine/localization/localization.h"
#include "shell/save/prefs.h"

namespace wenla {

namespace {

struct StyleLook {
    StyleSlots style;
    Color color;
    const char* term;
};

// All and NUM_OF have no row, so their colour falls back to white and their name to \"Any\". The
// last term is Style_9, so a term can't be worked out from a row's position.
constexpr StyleLook kStyleLooks[] = {
    {StyleSlots::Funny, Color::Rgb(0xFFA444), "Style_1"},
    {StyleSlots::Casual, Color::Rgb(0x87DB62), "Style_2"},
    {StyleSlots::Simple, Color::Rgb(0xFFD8B5), "Style_3"},
    {StyleSlots::Elegant, Color::Rgb(0xFFED51), "Style_4"},
    {StyleSlots::Cute, Color::Rgb(0xFF8EE6), "Style_5"},
    {StyleSlots::Bold, Color::Rgb(0x6990F3), "Style_6"},
    {StyleSlots::Business, Color::Rgb(0x58DBCD), "Style_7"},
    {StyleSlots::Passionate, Color::Rgb(0xFF6969), "Style_9"},
};

const StyleLook* LookOf(StyleSlots style) {
    for (const StyleLook& look : kStyleLooks) {
        if (look.style == style) {
            return &look;
        }
    }
    return nullptr;
}

} // namespace

int Formuls::StyleLevel(int carrying, int worn) {
    int level = 1;
    // Each threshold that is met adds a level: 3 of 10 meets 10 and 20 per cent and gives level 3.
    // With nothing worn all four are met, so a caller must handle an empty outfit itself.
    for (const int percent : {judgeScore1, judgeScore2, judgeScore3, judgeScore4}) {
        // In whole numbers, so that 7 of 10 is exactly 70 per cent.
        if (carrying * 100 >= percent * worn) {
            ++level;
        }
    }
    return level;
}

Color Formuls::GetColorByStyle(StyleSlots style) {
    const StyleLook* look = LookOf(style);
    return look ? look->color : Color::White();
}

std::string Formuls::GetNameByStyle(StyleSlots style) {
    const StyleLook* look = LookOf(style);
    return look ? Localization::Translate(look->term) : "Any";
}

int Formuls::GetIremPrice(int countStyle, int countHurts) {
    constexpr int kPerStyle = 50;
    constexpr int kPerHeart = 300;
    constexpr int kDiscount = 150;
    // Two styles and two hearts cost 100 + 600 - 150 = 550.
    return Abs(kPerStyle * countStyle + kPerHeart * countHurts - kDiscount);
}

int Formuls::RandomSalonAchievementScore() {
    constexpr int kPercent = 40;
    // Multiplying before dividing keeps the whole-number result exact: 320 * 40 / 100 is 128.
    return QuestSalonAchievementScore * kPercent / 100;
}

int Formuls::LevelMultiplayer() {
    struct Band {
        int lastLevel;
        int multiplier;
    };
    // The rows must stay in rising order, as the first that reaches the level wins: level 20 gives
    // 4 and level 21 gives 5.
    constexpr Band kBands[] = {{10, 3}, {20, 4}, {30, 5}, {50, 6}, {60, 7}};
    for (const Band& band : kBands) {
        if (Prefs::CountLvl() <= band.lastLevel) {
            return band.multiplier;
        }
    }
    return 0;
}

float Formuls::RateFiveForStarCount() {
    constexpr float kBonus = 0.05f;
    // At level 10 this is 1000 / 3, about 333, and the bonus makes it 350.
    const float points = countPointsToNextLevl / static_cast<float>(LevelMultiplayer());
    return points + points * kBonus;
}

float Formuls::GetPointsOfStarCount(int starCount) {
    constexpr std::string_view kAskedBeforeKey = "First_L";
    constexpr float kFirstPoints = 10;
    // Asking has a side effect: the first call stores the key and gets the fixed points, and later
    // calls go on to the formula.
    if (Device::Settings().GetInt(kAskedBeforeKey) == 0) {
        Device::Settings().SetInt(kAskedBeforeKey, 1);
        return kFirstPoints;
    }
    // The lower bound also keeps a count of 0 from becoming a divisor.
    const int stars = Clamp(starCount, 1, kTopLevel);
    const int wholeShares = kTopLevel / stars;
    return RateFiveForStarCount() / static_cast<float>(wholeShares * stars) / countPointsToNextLevl;
}

} // namespace wenla
