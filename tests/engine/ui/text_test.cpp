/*
 * Checks text on its way from a marked-up string to the screen: reading tags, breaking and
 * shrinking lines, cutting pages, storing glyphs on a growing texture and following the language.
 * The layout tests take their box widths from the font itself instead of fixed pixel numbers. The
 * last tests check that a glyph the font lacks and a file that is no font are reported.
 */
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_field.h"
#include "engine/text/typeface.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/ui_rect.h"

namespace wenla {
namespace {

class TextTest : public InterfaceTest {
protected:
    static TextLayout LayOut(std::string_view text, const TextFormat& format, Vec2 box) {
        // Tags are read with the layout's own size, because a size tag becomes a scale relative to
        // it.
        return LayOutText(ReadMarkup(ToCharacters(text), format.size), Font::Default()->Face(), format, box);
    }
    // The box is far larger than the short texts measured here, so they neither wrap nor shrink
    // and the extent is their natural width.
    static float WidthOf(std::string_view text) { return LayOut(text, {}, {9999, 9999}).extent.x; }

    /// With a bar wherever a new line starts.
    static std::string Lines(const TextLayout& layout) {
        std::u32string lines;
        for (std::size_t i = 0; i < layout.characters.size(); ++i) {
            // A change in the pen's height marks a new line; the first character has none before
            // it to compare with.
            lines += i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y ? U"|" : U"";
            lines += layout.characters[i].character.code;
        }
        return FromCharacters(lines);
    }
};

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    // A size of 30 in a text of 60 becomes the scale 0.5. The colon is itself an icon name here,
    // so it turns into icon 0 without a tag, and the coin tag into icon 1.
    const auto text = ReadMarkup(
        U"a<size=30><color=#FF0000>b<color=white>c</color></color></size>:<icon=coin>", 60, {":", "coin"});
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[0].color, std::nullopt);
    EXPECT_EQ(text[1].color, Color::Rgb(0xFF0000));
    EXPECT_EQ(text[1].scale, 0.5f);
    EXPECT_EQ(text[2].color, Color::White());
    EXPECT_EQ(text[3].scale, 1);
    EXPECT_EQ(text[3].icon, 0);
    EXPECT_EQ(text[4].icon, 1);

    for (std::u32string_view plain :
         {U"1 < 2 > 0", U"<color=nope>", U"<size=-1>", U"<icon=x>", U"<>", U"<color=red"}) {
        EXPECT_EQ(ReadMarkup(plain, 60).size(), plain.size()) << FromCharacters(plain);
    }
    // A closing tag too many is dropped and leaves no characters behind.
    EXPECT_EQ(ReadMarkup(U"<color=grey>a</color></color>", 60).size(), 1u);
}

TEST_F(TextTest, LinesBreakBetweenWordsWhereTheyCan) {
    const TextFormat format{.overflow = TextOverflow::Spill};
    // Exactly as wide as two words and their space. Trailing spaces may hang over the edge and a
    // hyphen stays on its line. Eight m split after six, because a seventh is wider than the space
    // it would replace. A box of no width still takes one letter per line.
    const Vec2 box{WidthOf("mmm mmm"), 9999};
    EXPECT_EQ(Lines(LayOut("mmm mmm   mmm", format, box)), "mmm mmm   |mmm");
    EXPECT_EQ(Lines(LayOut("mmmm-mmmm", format, box)), "mmmm-|mmmm");
    EXPECT_EQ(Lines(LayOut("m\n\nm", format, box)), "m\n|\n|m");
    EXPECT_EQ(Lines(LayOut("mmmmmmmm", format, box)), "mmmmmm|mm");
    EXPECT_EQ(Lines(LayOut("mm", format, {0, 0})), "m|m");
}

TEST_F(TextTest, ShrinkingFindsTheLargestSizeThatSplitsNoWord) {
    const float width = WidthOf("Einstellungen");
    EXPECT_EQ(LayOut("Einstellungen", {}, {width, 999}).size, 48);
    // 48 * 0.75 gives 36, with some tolerance for the search. A tenth of the width would ask for
    // 4.8, but shrinking stops at 24.
    EXPECT_NEAR(LayOut("Einstellungen", {}, {width * 0.75f, 999}).size, 36, 0.3f);
    EXPECT_EQ(LayOut("Einstellungen", {}, {width * 0.1f, 999}).size, 24);
}

TEST_F(TextTest, PagesLoseNothingAndEachShowsWhole) {
    LoadInterface("{name: Box, active: false, UiRect: {size: [420, 130]}, UiText: {overflow: Cut}}");
    UiText& box = On<UiText>("Box");
    std::string rest =
        "¡Qué día tan <color=red>bonito</color>! Привет, подружка, пойдём скорее в салон красоты.";
    std::string read;
    int pages = 0;
    for (; !rest.empty(); ++pages) {
        const std::string page = box.FittingText(rest);
        // An empty page would erase nothing, and the loop would never end.
        ASSERT_FALSE(page.empty());
        // The page still holds its tags, so its byte length is what has to go from the raw text;
        // ShownText then gives the letters alone.
        rest.erase(0, page.size());
        EXPECT_TRUE(rest.empty() || page.ends_with(' ')) << page;
        box.SetText(page);
        read += box.ShownText();
    }
    EXPECT_GT(pages, 2);
    EXPECT_EQ(read, "¡Qué día tan bonito! Привет, подружка, пойдём скорее в салон красоты.");

    On<UiRect>("Box").SetSize({});
    // Even a box without size takes one character, so paging can go on.
    EXPECT_EQ(box.FittingCharacters("ab"), 1);
}

TEST_F(TextTest, TheGlyphPageGrowsWithItsLettersAndEachGlyphKeepsItsTexels) {
    Font& font = *Font::Default();
    // Each glyph's place on its page holds its distances, wherever the page has grown since.
    const auto expectWhole = [&](char32_t character) {
        const Font::Glyph& glyph = font.GlyphOf(character);
        const Bitmap& page = glyph.texture->Pixels();
        // The uv are fractions of the page, so they are turned into pixels with the page's present
        // size, which changes as it grows.
        const Vec2 corner =
            glyph.uv.min * Vec2{static_cast<float>(page.Width()), static_cast<float>(page.Height())};
        const GlyphField field = font.Face().FieldOf(character);
        const Bitmap cell =
            page.Cropped({RoundToInt(corner.x), RoundToInt(corner.y), field.width, field.height});
        std::vector<std::uint8_t> shown;
        for (const Pixel& pixel : cell) {
            shown.push_back(pixel.a);
        }
        EXPECT_EQ(shown, field.distances) << FromCharacters({&character, 1});
        EXPECT_NEAR(glyph.uv.Height() * page.Height(), field.height, 1e-3);
    };
    expectWhole(U'a');
    EXPECT_LT(font.GlyphOf(U'a').texture->Height(), font.GlyphOf(U'a').texture->Width() / 4);

    const std::u32string many =
        U"bcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789áéíóúñüÁÉÍÓÚÑÜ¡¿"
        U"абвгдежзийклмнопрстуфхцчшщъыьэюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    for (char32_t character : many) {
        // Called for its effect: asking for a glyph puts it on the page.
        font.GlyphOf(character);
    }
    EXPECT_GE(font.GlyphOf(U'a').texture->Height(), font.GlyphOf(U'a').texture->Width() / 2);
    // Starts with the a, which was placed while the page was still low.
    for (char32_t character : U"a" + many) {
        expectWhole(character);
    }
}

TEST_F(TextTest, ATermFollowsTheLanguageAndItsRectangleFollowsIt) {
    store.AddYaml("terms.yaml",
                  "T: {asset: TermTable, address: Terms/T, terms: {Play: {en: Play, es: Vamos a jugar}}}");
    LoadInterface("{name: Title, UiRect: {}, UiText: {term: Play}}");
    EXPECT_EQ(On<UiRect>("Title").Width(), WidthOf("Play"));
    Localization::SetLanguage("es");
    EXPECT_EQ(ShownTextOf(Named("Title")), "Vamos a jugar");
    EXPECT_EQ(On<UiRect>("Title").Width(), WidthOf("Vamos a jugar"));
    // A text set by hand replaces the term.
    On<UiText>("Title").SetText("7");
    EXPECT_EQ(ShownTextOf(Named("Title")), "7");
}

TEST_F(TextTest, ATranslationThatTheFontCannotShowFailsTheBake) {
    store.AddYaml("terms.yaml",
                  "T: {asset: TermTable, address: Terms/T, terms: {Cat: {en: cat, ru: кот, ja: 猫}}}");
    // The font is checked, not the table, and it answers for the terms in use. It has the Cyrillic
    // letters, so the Japanese entry is the one error.
    const std::vector<std::string> errors = Assets::Check(Font::Default()->Id());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(Contains(errors[0], "terms.yaml:1") && Contains(errors[0], "猫")) << errors[0];
}

TEST_F(TextTest, AFileThatIsNoFontIsRefused) {
    EXPECT_THROW(Typeface(Bytes{}), std::runtime_error);
    // Enough bytes to read from, but not those of a font, so this fails on content and not on
    // length.
    EXPECT_THROW(Typeface(Bytes(64, 'x')), std::runtime_error);
}

} // namespace
} // namespace wenla
