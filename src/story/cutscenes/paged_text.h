/// Splits a text into the pages that fit a label.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class UiText;

class PagedText final : public Component {
public:
    /// In a text, starts a new page.
    static constexpr std::string_view kPageMarker = "<page>";

    Ref<UiText> textBox;
    /// The whole of the text being paged.
    std::string textToShow;

    void SetText(std::string_view text);
    void ShowPage(int number);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// Empty when there are no pages.
    std::string CurrentPage() const;
    /// In characters.
    int CurrentPageLength() const;
    /// For a developer trying a font: logs the font files that the box can use, and pages the text again.
    void TestTextSplit();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<PagedText>& type);

private:
    void AddPages(std::string_view piece);

    std::vector<std::string> pages_;
    int currentPage_ = 0;
};

/// Gives each sentence of a text a page of its own.
struct TextProcessor {
    /// Characters that end a sentence, besides . ! ? and the ellipsis.
    std::string delimiters1;
    /// A page break that some texts were written with; nothing reads it.
    std::string stringDels = "〒";

    /// A sentence with "..." in it shares its page with the next.
    std::string DivideTextOnPages(std::string_view text) const;

    static void Describe(TypeTable<TextProcessor>& type);
};

} // namespace wenla
