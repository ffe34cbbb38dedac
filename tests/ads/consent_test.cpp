/*
 * Plays the consent flow through the game's scenes, with the outcome set by the `device consent=`
 * command and judged by what is visible and what is logged. The fixture also reaches the back end
 * behind the service, so a test can call Revoke and read DebugStatus beside the taps a player
 * makes.
 */
#include "ads/consent/i_consent_service.h"
#include "engine/scene/container.h"
#include "support/game_test.h"

namespace wenla {
namespace {

class ConsentTest : public GameTest {
protected:
    static IConsentImplementation& BackEnd() {
        return *Container::Project().Resolve<IConsentServiceDebug>().Implementation();
    }
};

TEST_F(ConsentTest, WhereItIsNotRequiredNothingShows) {
    Play("load Main\n expect log 'status: NotRequired.'\n expect not visible @LocalConsentForm\n expect not "
         "visible @ConsentRevokeButton");
    BackEnd().Revoke();
    Play("expect log 'AdmobConsentManager - ShowConsentForm - error: Is not loaded now!'");
}

TEST_F(ConsentTest, TheFormShowsOnceAndAgainOnRequest) {
    Play("device consent=required\n until visible Agree\n wait 1");
    // A second request while the form is up must not strand the flow, which loads the next form.
    BackEnd().Revoke();
    Play("tap Agree\n load Main\n tap @ConsentRevokeButton\n wait 1\n tap Decline\n wait 0.1");
    EXPECT_EQ(BackEnd().DebugStatus(), "IsNeedRevokeButton: True\n\nConsentStatus: Obtained\n"
                                       "IsConsentFormAvailable: True, LOADED: True\nCanRequestAds: False\n");
    // The answer given before must outlive the restart, or the form would be up again after a
    // second.
    Relaunch();
    Play("wait 1\n expect not visible @LocalConsentForm");
}

TEST_F(ConsentTest, OneTapOnTheSettingsPrivacyButtonAsksForTheFormOnce) {
    Play("device consent=required\n until visible Agree\n wait 1\n tap Agree\n load MainMenu\n wait 1\n "
         "log\n tap "
         "@SettingsPanel.ShowWindow\n wait 1\n tap Settings/Panel/Actions/Privacy\n wait 0.5");
    const Value log = Play("log");
    int asked = 0;
    for (const Value& line : log.Items()) {
        // Matching the end of the line leaves out the variant that goes on with an error.
        asked += line.AsText().ends_with("AdmobConsentManager - ShowConsentForm");
    }
    EXPECT_EQ(asked, 1) << log.ToJson();
}

TEST_F(ConsentTest, FailuresAreRetriedEveryFifteenSeconds) {
    Play("device consent=update-fails\n until log \"OnConsentInfoUpdated - error: '2 - \" within 1\n device "
         "consent=load-fails");
    // Play returns the seconds that `until` took. The retry gets past the update this time and
    // fails at loading, and the next retry, again 15 seconds later, shows the form.
    EXPECT_NEAR(Play("until log 'OnLoadConsentForm - error'\n").AsFloat(), 15, 0.3);
    Play("device consent=required");
    EXPECT_NEAR(Play("until visible Agree").AsFloat(), 15, 0.5);
}

} // namespace
} // namespace wenla
