/*
 * Shows one cue of a cut scene at a time in the speech box. SetCharacter has to come first,
 * because it picks the text object that SetText, Show and the page methods write to. SetText then
 * finds the words and splits them into pages, and Show opens the box on a page and starts typing
 * it. Taps go to NextState, which finishes what is still moving, turns the page, or answers that
 * the cue is over; revealed_ tells it how far the typing routine has come.
 */
#include "story/cutscenes/cut_scene_dialog_panel.h"

#include "engine/core/clock.h"
#include "engine/core/text_tools.h"
#include "engine/localization/localization.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "frame/util/tween_xts_vexa.h"
#include "story/cutscenes/character.h"

namespace wenla {

namespace {

constexpr float kOpeningScale = 0.5f;
constexpr float kOpeningSeconds = 0.3f;
// Longer than the box's 0.3 seconds, so showTween_ outlasts the box and a tap in that time can
// still be spent on finishing the opening.
constexpr float kNameFadeSeconds = 0.5f;

std::string NameTermOf(const CharacterDialogData& data) {
    return "Character_" + data.characterName;
}

} // namespace

void CharacterDialogData::Describe(TypeTable<CharacterDialogData>& type) {
    type.Required("characterName", &CharacterDialogData::characterName)
        .Field("colorTheme", &CharacterDialogData::colorTheme);
}

void CutSceneDialogPanel::Describe(TypeTable<CutSceneDialogPanel>& type) {
    using Self = CutSceneDialogPanel;
    // Required are the references that the code follows without a check; tapHint may be left out
    // because SetPrinting tests it.
    type.Field("printSpeed", &Self::printSpeed)
        .Required("dialog", &Self::dialog)
        .Field("locCode", &Self::locCode)
        .Field("instaPrintCodes", &Self::instaPrintCodes)
        .Field("textProcessor", &Self::textProcessor)
        .Field("charactersData", &Self::charactersData)
        .Required("characterCircle", &Self::characterCircle)
        .Required("characterStars", &Self::characterStars)
        .Required("characterText", &Self::characterText)
        .Required("leftArrow", &Self::leftArrow)
        .Required("rightArrow", &Self::rightArrow)
        .Required("defaultBack", &Self::defaultBack)
        .Required("noCharacterBack", &Self::noCharacterBack)
        .Required("defaultText", &Self::defaultText)
        .Required("noCharacterText", &Self::noCharacterText)
        .Field("tapHint", &Self::tapHint)
        .State("currentPage", &Self::currentPage_)
        .State("printing", &Self::printing_);
}

void CutSceneDialogPanel::Validate(ContentCheck& check) const {
    // printCD() divides by it: 40 gives 1 / 40 = 0.025 seconds a character, while 0 would make the
    // wait endless.
    check.Expect(printSpeed > 0, "printSpeed must be above 0");
    for (const CharacterDialogData& data : charactersData) {
        check.Expect(Localization::Has(NameTermOf(data)), "there is no term {}", NameTermOf(data));
    }
}

const CharacterDialogData* CutSceneDialogPanel::DataOf(const Ref<Character>& character) const {
    for (const CharacterDialogData& data : charactersData) {
        if (character && data.characterName == character->CharacterName) {
            return &data;
        }
    }
    return nullptr;
}

// Someone without an entry in charactersData gets the narration look too, but stays speaker_, so
// SetPrinting still makes her talk.
void CutSceneDialogPanel::SetCharacter(const Ref<Character>& character) {
    speaker_ = character;
    const CharacterDialogData* data = DataOf(character);
    const bool named = data != nullptr;
    if (named) {
        characterCircle->SetColor(data->colorTheme);
        characterStars->SetColor(data->colorTheme);
        characterText->SetTerm({NameTermOf(*data)});
    }
    characterCircle->Owner().Parent()->SetActive(named);
    characterStars->Owner().Parent()->SetActive(named);
    leftArrow->SetActive(named && character->isLeft);
    rightArrow->SetActive(named && !character->isLeft);
    defaultBack->SetActive(named);
    noCharacterBack->SetActive(!named);
    defaultText->Owner().SetActive(named);
    noCharacterText->Owner().SetActive(!named);
    pText_ = named ? defaultText : noCharacterText;
}

void CutSceneDialogPanel::SetText(const std::string& textToSet) {
    dialog->SetActive(true);
    const std::string text = Localization::Find(textToSet, locCode).value_or(textToSet);
    pText_->SetText(text);
    // The page count is known only once the text has been set. A text that fits one page, or
    // brings its own markers, is left as it is.
    if (pText_->PageCount() > 1 && !Contains(text, PagedText::kPageMarker)) {
        pText_->SetText(textProcessor.DivideTextOnPages(text));
    }
    currentPage_ = 0;
}

void CutSceneDialogPanel::Show(int startingPage) {
    showTween_.Complete();
    Owner().SetActive(true);
    PrintPage(startingPage);
    dialog->SetLocalScale(Vec2::All(kOpeningScale));
    characterText->SetAlpha(0);
    showTween_ =
        Tweens::Sequence()
            .Then(TweenXtsVexa::DOChangeAlphas(*dialog, 0, 1, kOpeningSeconds).WithEase(Ease::InQuad))
            .With(Tweens::Scale(*dialog, 1, kOpeningSeconds).WithEase(Ease::Linear))
            .With(Tweens::Fade(*characterText, 1, kNameFadeSeconds));
}

void CutSceneDialogPanel::Hide() {
    SetPrinting(false);
    Owner().SetActive(false);
}

void CutSceneDialogPanel::PrintPage(int page) {
    printCor_.Stop();
    currentPage_ = page;
    pText_->ShowPage(page);
    // Goes by the player's language, not by locCode. It has to come before the next line, which
    // reads printing_.
    SetPrinting(!Contains(instaPrintCodes, Localization::CurrentCode()));
    revealed_ = printing_ ? 0 : pText_->CurrentPageLength();
    if (printing_) {
        pText_->textBox->SetText("");
        printCor_ = StartRoutine(Print());
    }
}

// The page grows a letter at a time from the next frame, and its words find their lines as they come.
Routine CutSceneDialogPanel::Print() {
    co_await NextFrame();
    // Counted in whole characters, since a cut between bytes could split a letter that takes
    // several.
    const std::u32string page = ToCharacters(pText_->CurrentPage());
    for (int typed = 1; typed <= static_cast<int>(page.size()); ++typed) {
        revealed_ = typed;
        pText_->textBox->SetText(FromCharacters(page.substr(0, typed)));
        co_await Seconds(printCD());
    }
    SetPrinting(false);
}

bool CutSceneDialogPanel::TextRevealed() const {
    return pText_ && revealed_ >= pText_->CurrentPageLength();
}

int CutSceneDialogPanel::currentPageLength() const {
    return pText_ ? pText_->CurrentPageLength() : 0;
}

void CutSceneDialogPanel::SetPrinting(bool printing) {
    printing_ = printing;
    if (speaker_) {
        speaker_->SetTalking(printing);
    }
    if (tapHint) {
        tapHint->SetActive(!printing);
    }
}

// Take a page of 10 characters at 40 a second, typed in about 0.25 seconds. A tap at 0.1 shows it
// whole, one at 0.4 only finishes the fade of the name, and one after that turns the page.
bool CutSceneDialogPanel::NextState() {
    if (!TextRevealed()) {
        showTween_.Complete();
        printCor_.Stop();
        pText_->ShowPage(currentPage_);
        revealed_ = pText_->CurrentPageLength();
        SetPrinting(false);
        return false;
    }
    if (showTween_.IsActive()) {
        showTween_.Complete();
        return false;
    }
    // With two pages, page 0 moves on to 1, which is shown; the next tap makes it 2, equal to the
    // count, and the cue is over.
    if (++currentPage_ >= pText_->PageCount()) {
        return true;
    }
    Show(currentPage_);
    return false;
}

} // namespace wenla
