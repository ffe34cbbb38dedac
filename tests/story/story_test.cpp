/*
 * Sets up the small stage on which the story's tests play cut scenes, and the helper that taps a
 * playing one to its end. The YAML library goes into the in-memory store, then a scene with one
 * object made from its CutScenes template, so a test begins with cast, scripts and dialog in
 * place.
 */
#include "story/story_test.h"

namespace wenla {

namespace {

// The terms are numbered to match the scripts: chat has three entries and the terms chat_1 to
// chat_3, so a longer script needs more terms. In aside the middle entry belongs to Narrator, who
// is not in the cast. The page marks in chat_1 split one entry over several pages.
constexpr std::string_view kCutScenes = R"(
Terms:
  asset: TermTable
  address: Terms/story
  terms:
    LanguageName: {en: English, es: Español}
    Character_Ann: {en: Ann, es: Ana}
    Character_Bob: {en: Bob, es: Roberto}
    hello_1: {en: Hello there., es: Hola.}
    aside_1: {en: Listen., es: Escucha.}
    aside_2: {en: A door creaked., es: Una puerta crujió.}
    aside_3: {en: "Did you hear that?", es: "¿Has oído eso?"}
    chat_1: {en: One.<page><page>Two., es: Uno.<page>Dos.}
    chat_2: {en: Three., es: Tres.}
    chat_3: {en: Four., es: Cuatro.}
Speaker:
  params: {name: }
  BoxCollider: {size: [4, 10], offset: [0, 5]}
  Character:
    CharacterName: $name
    stages: [{name: Plain, emotions: [{name: calm}, {name: sad, emotionItems: [Tear]}]}]
  children: [{name: Tear}]
Ann: {template: "#Speaker", with: {name: Ann}}
Bob: {template: "#Speaker", with: {name: Bob}}
Text:
  UiRect: {size: [600, 70]}
  UiText: {size: 50, overflow: Cut}
  PagedText: {textBox: .}
CutScenes:
  address: CutScenes
  CutSceneManager:
    cutSceneCamera: Camera
    cutSceneCanvas: Interface
    leftWP: Left/Spot
    rightWP: Right/Spot
    ambientSource: .
    characterEmotionSource: .
    characterSoundBox: .
    otherPlace: hello
    needToClaimReward: hello
    cast: [{name: Ann, character: "#Ann", entersLeft: true}, {name: Bob, character: "#Bob"}]
  SoundEmitter: {}
  SoundBox: {}
  children:
    - {name: Camera, active: false, Camera: {}}
    - {name: $item, each: [Left, Right], children: [{name: Spot}]}
    - {name: hello, CutScene: {script: [Ann calm]}}
    - {name: aside, CutScene: {script: [Ann calm, Narrator, Ann calm]}}
    - {name: chat, CutScene: {script: [Ann calm, Ann sad, Bob calm]}}
    - name: Interface
      active: false
      Canvas: {}
      children:
        - {name: TapCatcher, CutSceneSkipHandler: {}}
        - name: Dialog
          CutSceneDialogPanel:
            dialog: Box
            charactersData: [{characterName: Ann}, {characterName: Bob}]
            characterCircle: Pill
            characterStars: Pill
            characterText: Name
            leftArrow: LeftTail
            rightArrow: RightTail
            defaultBack: Speech
            noCharacterBack: Page
            defaultText: Line
            noCharacterText: Narration
          children:
            - name: Box
              children:
                - {name: Plate, children: [{name: Pill, UiImage: {}}, {name: Name, UiText: {}}]}
                - {name: $item, each: [LeftTail, RightTail, Speech, Page]}
                - {name: $item, each: [Line, Narration], template: "#Text"}
)";

} // namespace

StoryTest::StoryTest() {
    // The library must be stored before the scene that names it. Its file name up to the first dot
    // begins each id, hence cut_scenes#CutScenes.
    store.AddYaml("cut_scenes.yaml", kCutScenes);
    LoadObjects("[{name: CutScenes, template: 'cut_scenes#CutScenes'}]");
}

void StoryTest::PageThrough() {
    ASSERT_TRUE(CutScenes().inCutScene);
    // The bound of 600 frames makes a cut scene that never ends fail the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && CutScenes().inCutScene; ++frame) {
        Tap();
        Step();
    }
    ASSERT_FALSE(CutScenes().inCutScene);
}

} // namespace wenla
