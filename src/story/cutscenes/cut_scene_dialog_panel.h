/// The speech box of the cut scenes: the speaker's name plate, and her line typed out page by page.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "story/cutscenes/paged_text.h"

namespace wenla {

class Character;
class UiImage;
class UiText;

/// A speaker's name plate. It shows the term "Character_" + her name.
struct CharacterDialogData {
    std::string characterName;
    Color colorTheme = Color::White();

    static void Describe(TypeTable<CharacterDialogData>& type);
};

class CutSceneDialogPanel final : public Component {
public:
    /// Characters a second.
    float printSpeed = 40;
    /// The box, which is faded and scaled in.
    Ref<SceneObject> dialog;
    /// The language of the lines; the player's when left out.
    std::string locCode;
    /// Languages whose pages appear at once.
    std::vector<std::string> instaPrintCodes;
    TextProcessor textProcessor;

    std::vector<CharacterDialogData> charactersData;
    /// Tinted for the speaker. Their parents are hidden for a narration.
    Ref<UiImage> characterCircle;
    Ref<UiImage> characterStars;
    Ref<UiText> characterText;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
    /// The looks with and without a speaker.
    Ref<SceneObject> defaultBack;
    Ref<SceneObject> noCharacterBack;
    Ref<PagedText> defaultText;
    Ref<PagedText> noCharacterText;
    /// Shown while a whole page waits for a tap. May be none.
    Ref<SceneObject> tapHint;

    /// None for a narration.
    void SetCharacter(const Ref<Character>& character);
    /// A term, or a text that is shown as it stands.
    void SetText(const std::string& textToSet);
    void Show(int startingPage);
    void Hide();
    /// A tap: finishes the page or turns it. True when the last page had been shown whole.
    bool NextState();
    void PrintPage(int page);
    /// The page has been typed out whole.
    bool TextRevealed() const;
    int currentPageLength() const;
    /// The seconds between two characters.
    float printCD() const { return 1 / printSpeed; }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CutSceneDialogPanel>& type);

private:
    const CharacterDialogData* DataOf(const Ref<Character>& character) const;
    Routine Print();
    void SetPrinting(bool printing);

    Ref<Character> speaker_;
    Ref<PagedText> pText_;
    int currentPage_ = 0;
    /// The characters of the page that have been typed.
    int revealed_ = 0;
    bool printing_ = false;
    Tween showTween_;
    TaskHandle printCor_;
};

} // namespace wenla
