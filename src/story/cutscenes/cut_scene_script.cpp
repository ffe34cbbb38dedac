// How a cut scene's script becomes its cues, and what the baker checks in them.
#include "engine/assets/assets.h"
#include "engine/core/lists.h"
#include "engine/core/text_tools.h"
#include "engine/localization/localization.h"
#include "engine/types/content_check.h"
#include "story/cutscenes/character.h"
#include "story/cutscenes/cut_scene.h"
#include "story/cutscenes/cut_scene_emotion_sound_builder.h"
#include "story/cutscenes/cut_scene_manager.h"

namespace wenla {

namespace {

constexpr std::string_view kNarrator = "Narrator";
// The last one is the number of words, not a word.
enum Word { kSpeaker, kEmotion, kStage, kWordsInLine };

} // namespace

void CutScene::OnLoaded() {
    // A copy comes with the cues of its template.
    if (cues.empty() && Owner().FindAbove<CutSceneManager>()) {
        // Cues written by hand win over the script. Without a manager above there is no cast to
        // look the roles up in, and Validate reports that.
        for (const std::string& line : script) {
            AddCue(line);
        }
    }
}

std::string CutScene::KeyOfLine(int index) const {
    return Format("{}_{}", Name(), index + 1);
}

void CutScene::AddCue(const std::string& line) {
    std::vector<std::string> words = Split(line, ' ');
    // Pads a short line and cuts a long one: "Narrator" alone gets an empty emotion and stage, and
    // a fourth word is dropped.
    words.resize(kWordsInLine);
    CutSceneDialog cue;
    // Counted before the new cue is added, so the first line has index 0 and a term ending in _1.
    cue.key = KeyOfLine(Count(cues));
    cue.character = words[kSpeaker];
    cue.emotion = words[kEmotion];
    cue.stage = words[kStage];
    // A speaker outside the cast, such as the narrator, adds no asset and keeps characterLeft
    // false.
    if (const CutSceneManager::Role* role = Manager().FindRole(cue.character)) {
        cue.characterLeft = role->entersLeft;
        if (!Contains(characterAssets, role->character)) {
            characterAssets.push_back(role->character);
        }
    }
    if (const Ref<CutSceneEmotionSoundBuilder> voices = Owner().FindAbove<CutSceneEmotionSoundBuilder>()) {
        cue.clipKey = voices->ClipKeyOf(cue.character, cue.emotion);
    }
    cues.push_back(std::move(cue));
}

void CutScene::Validate(ContentCheck& check) const {
    if (!check.Expect(Owner().FindAbove<CutSceneManager>() != nullptr,
                      "a cut scene lies below the manager")) {
        return;
    }
    check.Expect(!cues.empty(), "the cut scene has no cues");
    // The term after the last line: three lines use _1 to _3, so a term ending in _4 means a text
    // that no cue says.
    const std::string unsaid = KeyOfLine(Count(script));
    check.Expect(script.empty() || !Localization::Has(unsaid), "the script has no line for {}", unsaid);
    for (const CutSceneDialog& cue : cues) {
        ValidateCue(cue, check);
    }
}

void CutScene::ValidateCue(const CutSceneDialog& cue, ContentCheck& check) const {
    check.Expect(Localization::Has(cue.key), "there is no term {}", cue.key);
    if (cue.character.empty() || cue.character == kNarrator) {
        return;
    }
    for (const Address<Character>& address : characterAssets) {
        // The cue holds the word from the script, so a role's name must equal the CharacterName of
        // the character it points to, or the cue fails below.
        const Ref<Character> speaker = Assets::Load<Character>(address.key);
        if (speaker && speaker->CharacterName == cue.character) {
            check.Expect(speaker->HasEmotion(cue.emotion), "{}: {} has no emotion '{}'", cue.key,
                         cue.character, cue.emotion);
            return;
        }
    }
    check.Fail(Format("{}: there is no character '{}'", cue.key, cue.character));
}

} // namespace wenla
