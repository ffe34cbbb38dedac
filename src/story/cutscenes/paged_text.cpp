/*
 * Turns a text into pages in two independent ways. TextProcessor puts page markers between
 * sentences, and PagedText breaks a text at those markers and then wherever the box is full.
 * SetText only rebuilds the list of pages; the box changes with the next ShowPage.
 */
#include "story/cutscenes/paged_text.h"

#include "engine/assets/assets.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/text/font.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

namespace {

constexpr std::u32string_view kSentenceEnds = U".!?…";
constexpr std::u32string_view kBlanks = U" \t\r\n\u00A0";

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

// Cuts only where an end character is followed by a blank, so "3.5" and "?!" stay whole. "Hi. Yes"
// is cut at 3, the search resumes at 4, and the result is "Hi." and "Yes".
std::vector<std::string> SplitSentences(std::u32string_view text, std::u32string_view ends) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t at = 1; start < text.size() && at <= text.size(); ++at) {
        if (at == text.size() || (IsOneOf(text[at - 1], ends) && IsOneOf(text[at], kBlanks))) {
            sentences.push_back(FromCharacters(text.substr(start, at - start)));
            // Gives npos when only blanks remain, which ends the loop without an empty last
            // sentence.
            start = text.find_first_not_of(kBlanks, at);
            at = start;
        }
    }
    return sentences;
}

} // namespace

void PagedText::Describe(TypeTable<PagedText>& type) {
    type.Required("textBox", &PagedText::textBox)
        .State("pages", &PagedText::pages_)
        .Operation("TestTextSplit", &PagedText::TestTextSplit);
}

void PagedText::Validate(ContentCheck& check) const {
    check.Expect(textBox->overflow == TextOverflow::Cut, "a paged text needs 'overflow: Cut'");
}

void PagedText::SetText(std::string_view text) {
    textToShow = text;
    pages_.clear();
    for (std::size_t marker; (marker = text.find(kPageMarker)) != std::string_view::npos;) {
        AddPages(text.substr(0, marker));
        text.remove_prefix(marker + kPageMarker.size());
    }
    AddPages(text);
}

void PagedText::AddPages(std::string_view piece) {
    // An empty piece adds no page, so a leading marker or two in a row leave no blank page.
    while (!piece.empty()) {
        pages_.push_back(textBox->FittingText(piece));
        // Cuts off as many bytes as the page took, which relies on FittingText returning an
        // unaltered start of the piece.
        piece.remove_prefix(std::min(pages_.back().size(), piece.size()));
    }
}

void PagedText::ShowPage(int number) {
    currentPage_ = number;
    textBox->SetText(CurrentPage());
}

void PagedText::TestTextSplit() {
    for (const Ref<Font>& font : Assets::LoadAll<Font>("Fonts")) {
        Log::Info("{}", font->File());
    }
    // Copied because SetText assigns to textToShow while it still reads from its argument.
    SetText(std::string(textToShow));
}

std::string PagedText::CurrentPage() const {
    return HasIndex(pages_, currentPage_) ? pages_[currentPage_] : "";
}

int PagedText::CurrentPageLength() const {
    return static_cast<int>(ToCharacters(CurrentPage()).size());
}

void TextProcessor::Describe(TypeTable<TextProcessor>& type) {
    type.Field("delimiters1", &TextProcessor::delimiters1);
}

std::string TextProcessor::DivideTextOnPages(std::string_view text) const {
    std::string divided;
    std::string_view separator;
    for (const std::string& sentence :
         SplitSentences(ToCharacters(text), ToCharacters(delimiters1).append(kSentenceEnds))) {
        if (!Trim(sentence).empty()) {
            divided.append(separator).append(sentence);
            // Chosen for the next sentence: "Hm... Yes. Go!" becomes "Hm... Yes.<page>Go!".
            separator = Contains(sentence, "...") ? " " : PagedText::kPageMarker;
        }
    }
    return divided;
}

} // namespace wenla
