/*
 * Checks which language is chosen, how terms are looked up and how faulty term tables are
 * reported. The fixture spreads its terms over two tables, so each lookup also depends on their
 * being joined. Settings and the device's language come from the recording platform, and a test
 * sets them before its first lookup.
 */
#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/localization/localization.h"
#include "engine/localization/term.h"
#include "engine/types/type_registry.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace wenla {
namespace {

struct Signpost final : Component {
    Term words;

    static void Describe(TypeTable<Signpost>& type) { type.Field("words", &Signpost::words); }
};

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        AddTable("a", "{Hello: {es: Hola, en: Hello}}");
        AddTable("b", "{LanguageName: {en: English, es: Español}, Bye: {en: Bye, es: Adiós}}");
    }

    // Puts the table under an address starting with Terms/. The doubled braces come out of Format
    // as single ones.
    void AddTable(const std::string& name, std::string_view terms) {
        store.AddYaml(name + ".yaml",
                      Format("Table: {{asset: TermTable, address: Terms/{}, terms: {}}}", name, terms));
    }
};

TEST_F(LocalizationTest, StartsInTheDevicesLanguageAndRemembersAChange) {
    RecordingPlatform::Current().facts.language = "es";
    EXPECT_EQ(Localization::Translate("Bye"), "Adiós");
    EXPECT_EQ(Localization::Find("Hello", "en"), "Hello");
    // A term that is not found is shown as its own key.
    EXPECT_EQ(Localization::Translate("Missing"), "Missing");

    int changes = 0;
    Localization::Changed().Add(World::Create("Listener"), [&] { ++changes; });
    // No table has French, so the call is refused and the listener is not told, which is why one
    // change is counted below.
    EXPECT_FALSE(Localization::SetLanguage("fr"));
    // A language may be given by the name it has under LanguageName; what is stored is its code,
    // "en".
    EXPECT_TRUE(Localization::SetLanguage("English"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Term{"Hello"}.Text(), "Hello");
    EXPECT_EQ(Device::Settings().GetText(Localization::kSettingKey), "en");
}

TEST_F(LocalizationTest, ARememberedChoiceBeatsTheDevice) {
    Device::Settings().SetText(Localization::kSettingKey, "es");
    EXPECT_EQ(Localization::CurrentCode(), "es");
}

TEST_F(LocalizationTest, AnUnknownTermAndOneDefinedTwiceFailTheBake) {
    TypeRegistry::Instance().Add<Signpost>();
    // Bye is already in table b, and the message has to point at both places.
    AddTable("c", "{Bye: {en: Ciao, es: Chao}}");
    store.AddYaml("road.yaml", "Sign: {Signpost: {words: Helo}}");
    EXPECT_THAT(Join(Assets::Check("road#Sign"), ""),
                testing::HasSubstr("road.yaml:1: unknown term 'Helo'; did you mean"));
    EXPECT_THAT(Join(Assets::Check("c#Table"), ""),
                testing::HasSubstr("c.yaml:1: c#Table: the term 'Bye' is also defined at b.yaml:1"));
}

} // namespace
} // namespace wenla
