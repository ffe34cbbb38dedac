/*
 * Shows a download offer of a given size and reads back the label it wrote. The fixture supplies a
 * term in which both %count and $$ are replaced by the number, and the locale is set before Show,
 * which formats the text. The last test answers twice and counts the callback.
 */
#include "engine/device/recording_platform.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/content/windows/download_ask_panel.h"
#include "shell/shell_test.h"

namespace wenla {

namespace {

class DownloadAskPanelTest : public ShellTest {
protected:
    DownloadAskPanelTest() {
        store.AddYaml("size.yaml",
                      "Table: {asset: TermTable, address: Terms/size, terms: {Size: {en: '%count MB|$$'}}}");
        LoadObjects(R"(
- name: Interface
  layer: UI
  Canvas: {}
  children:
    - name: Offer
      active: false
      DownloadAskPanel: {sizeTextKey: Size, downloadSizeText: ./Size}
      children: [{name: Size, UiText: {}}])");
    }

    static std::string ShownFor(std::int64_t bytes) {
        On<DownloadAskPanel>("Offer").Show(bytes, {}, {});
        return On<UiText>("Size").Text();
    }
};

TEST_F(DownloadAskPanelTest, TheSizeIsInMebibytesWithTwoDecimalsInTheDevicesNumberFormat) {
    // 157,286,400 / 1,048,576 is exactly 150, so only the separator varies. A region can overrule
    // its language (es_MX and de_CH take a point), a hyphen is accepted in pt-BR, and an empty or
    // unknown locale gets a point.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "150.00 MB| 150.00"}, {"es_ES", "150,00 MB| 150,00"}, {"de_DE", "150,00 MB| 150,00"},
        {"fr_FR", "150,00 MB| 150,00"}, {"zh_TW", "150.00 MB| 150.00"}, {"pt-BR", "150,00 MB| 150,00"},
        {"es_MX", "150.00 MB| 150.00"}, {"de_CH", "150.00 MB| 150.00"}, {"", "150.00 MB| 150.00"},
        {"xx_YY", "150.00 MB| 150.00"}};
    for (const auto& [locale, shown] : cases) {
        RecordingPlatform::Current().facts.locale = locale;
        EXPECT_EQ(ShownFor(157'286'400), shown) << locale;
    }
}

TEST_F(DownloadAskPanelTest, AFractionIsRoundedToTwoDecimals) {
    RecordingPlatform::Current().facts.locale = "es_ES";
    EXPECT_EQ(ShownFor(1'572'864), "1,50 MB| 1,50");
    // The integer division gives 349,525 bytes, about 0.3333 MiB, which is cut to 0,33.
    EXPECT_EQ(ShownFor(1'048'576 / 3), "0,33 MB| 0,33");
    EXPECT_EQ(ShownFor(0), "0,00 MB| 0,00");
}

// A second tap lands while the window shrinks; the caller, a story's start say, must go on only once.
TEST_F(DownloadAskPanelTest, AnAnswerTappedTwiceGoesOnOnce) {
    int declined = 0;
    auto& offer = On<DownloadAskPanel>("Offer");
    offer.Show(1'048'576, {}, [&] { ++declined; });
    offer.PressNoButton();
    offer.PressNoButton();
    // Time passes before the count is read, so a second call that came late would show too.
    RunFor(0.5f);
    EXPECT_EQ(declined, 1);
}

} // namespace

} // namespace wenla
