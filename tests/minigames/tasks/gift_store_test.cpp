/*
 * Plays the gift salon by script up to the point where the wallet can be dropped on a present,
 * then follows the purchase through the window and the coin balance. The balance starts at 1000,
 * so each expected sum is 1000 less the price paid, unless a test sets it.
 */
#include "minigames/tasks/gifts/present.h"
#include "shell/coins/gold_counter.h"
#include "shell/windows/yes_no_pop_up.h"
#include "support/game_test.h"

namespace wenla {
namespace {

class GiftStoreTest : public GameTest {
protected:
    GiftStoreTest() {
        Play(R"(load SalonGifts
                until field Salon GiftStore.currentSequenceID box
                down EmptyBox/Item
                move BoxPlace
                up
                wait 0.6
                tap Buttons/Sample[2]
                wait 0.6
                down Shreds/Item
                move BoxPlace
                up)");
    }

    // Returns a second after the release, when the window has had time to open.
    void DropWalletOn(const std::string& target) {
        Play("down Wallet/Item\naim @ActionPoint\nmove " + target + "\nup\nwait 1");
    }
    static int Coins() { return GoldCounter::Inst().CoinsCount(); }
};

TEST_F(GiftStoreTest, BuysThePresentUnderTheDropOnceThoughTheWalletFliesHomeOverAnother) {
    DropWalletOn("Shelves/Perfume");
    YesNoPopUp& window = *Find("BuyWindow").Get<YesNoPopUp>();
    window.PressYesButton();
    // Only one press may pay: the balance goes from 1000 to 500, and a second payment would take
    // it to 0.
    window.PressYesButton();

    Play("until field Salon GiftStore.currentSequenceID lid within 3\nexpect setting Present 1");
    EXPECT_EQ(Coins(), 500);
}

TEST_F(GiftStoreTest, AMissOrANoCostsNothingAndTheShoppingGoesOn) {
    DropWalletOn("BoxPlace");
    Play("expect not visible BuyWindow");
    DropWalletOn("Shelves/Tiara");
    Play("tap BuyWindow/Panel/No\nwait 1");
    EXPECT_EQ(Coins(), 1000);

    DropWalletOn("Shelves/Flowers");
    Play("expect text BuyWindow/Panel/Question has 200\nexpect text PresentName has Flowers\ntap "
         "BuyWindow/Panel/Yes");
    EXPECT_EQ(Coins(), 800);
}

TEST_F(GiftStoreTest, ThePriceIsLoweredToTheBalanceAndARestartGivesBackJustThat) {
    // Less than the tiara costs, so its price drops to 300 and the purchase leaves exactly 0.
    GoldCounter::Inst().SetCoinsCount(300);
    DropWalletOn("Shelves/Tiara");
    Play("tap BuyWindow/Panel/Yes");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Find("Shelves/Tiara").Get<Present>()->presentPrice, 300);

    // What comes back is the 300 really paid, not the authored price.
    Relaunch();
    Play("load SalonGifts");
    EXPECT_EQ(Coins(), 300);
}

} // namespace
} // namespace wenla
