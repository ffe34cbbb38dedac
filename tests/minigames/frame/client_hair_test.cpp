#include "support/game_test.h"

#include <fmt/core.h>

namespace wenla {
namespace {

class ClientHairTest : public GameTest {};

// Her close-up wears the hair of her outfit: wild before the hairdresser, her chosen style after, and her
// own tidy hair for a style that has no close-up.
TEST_F(ClientHairTest, TheCloseUpFollowsWhatSheWears) {
    const struct {
        const char* worn;
        const char* front;
        const char* back;
    } cases[] = {
        {"hair_scary", "heroine/portrait#hair_up", "heroine/portrait#hair_up_back"},
        {"hair_bob", "heroine/portrait_hair#bob", "heroine/portrait_hair#bob_back"},
        {"hair_updo", "heroine/portrait#hair_loose", "heroine/portrait#hair_loose_back"},
        {nullptr, "heroine/portrait#hair_up", "heroine/portrait#hair_up_back"},
    };
    for (const auto& each : cases) {
        const std::string items =
            each.worn
                ? fmt::format(R"([{{"group":"Hair","itemName":"{}","itemColor":"#FFFFFFFF"}}])", each.worn)
                : std::string(R"([{"group":"Shoes","itemName":"shoes_daisy","itemColor":"#FFFFFFFF"}])");
        Play(fmt::format(R"(setting Doll_FreeDressUp_Wenla '{{"dollID":"Wenla","equippedItems":{}}}'
                            load SalonEyes
                            expect field Client/Head/Hair SpriteRenderer.sprite {}
                            expect field Client/Head/HairBack SpriteRenderer.sprite {})",
                         items, each.front, each.back));
    }
}

// Chosen at the hairdresser's and not yet put on at home, the style is already hers.
TEST_F(ClientHairTest, AStyleThatWaitsToBePutOnIsWornCloseUp) {
    Play(
        R"(setting Doll_FreeDressUp_Wenla '{"dollID":"Wenla","equippedItems":[{"group":"Hair","itemName":"hair_scary","itemColor":"#FFFFFFFF"}],"itemsToEquip":["shoes_daisy","hair_braids"]}'
            load SalonLips
            expect field Client/Head/Hair SpriteRenderer.sprite heroine/portrait_hair#braids)");
}

TEST_F(ClientHairTest, DyedHairKeepsItsColourCloseUp) {
    Play(
        R"(setting Doll_FreeDressUp_Wenla '{"dollID":"Wenla","equippedItems":[{"group":"Hair","itemName":"hair_curls","itemColor":"#40FFCCFF"}]}'
            load SalonSpa
            expect field Client/Head/Hair SpriteRenderer.sprite heroine/portrait_hair#curls
            expect field Client/Head/Hair SpriteRenderer.colorShift items/kinds#Dye
            expect field Client/Head/HairBack SpriteRenderer.color [0.2509804,1.0,0.8,1.0])");
}

} // namespace
} // namespace wenla
