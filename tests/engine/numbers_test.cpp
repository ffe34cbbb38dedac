/*
 * Checks rounding, random integers, dates and text conversion at their edges, without an engine.
 */
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/text_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace wenla {
namespace {

TEST(NumbersTest, RoundingGoesHalfToEvenAndIsSafeForAnyValue) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2. NAN gives 0 and infinity
    // stops at the largest int.
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2},
                                           {-1.5f, -2}, {NAN, 0},  {INFINITY, INT32_MAX}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(NumbersTest, ARandomIntegerExcludesItsUpperBound) {
    // The fixed seed makes the 200 draws the same in each run.
    RandomStream random(5);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(random.Int(-1, 3));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Int(4, 4), 4);
}

TEST(NumbersTest, DatesCrossALeapDayAndRefuseWhatDoesNotExist) {
    const DateTime eve = DateTime::ParseGeneral("02/28/2028 23:59:30").value();
    // 2028 is a leap year, so 45 seconds after 23:59:30 on the 28th is the 29th.
    EXPECT_EQ(eve.AddSeconds(45).ToText(), "2028-02-29T00:00:15");
    EXPECT_EQ(eve.AddDays(2).Date().ToGeneralText(), "03/01/2028 00:00:00");
    for (const char* text : {"", "2027-02-29", "2027-01-01T24:00:00", "tomorrow"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(NumbersTest, TextIsHandledByCharacterEvenWhenDamaged) {
    EXPECT_EQ(ToCharacters("¡ñ♥😀"), U"¡ñ♥😀");
    EXPECT_EQ(FromCharacters(U"a¡♥😀"), "a¡♥😀");
    // Each broken sequence becomes one replacement character, and the z after the lone lead byte
    // is kept.
    EXPECT_EQ(ToCharacters("a\xC3z\xE2\x99"), U"a\uFFFDz\uFFFD");
}

} // namespace
} // namespace wenla
