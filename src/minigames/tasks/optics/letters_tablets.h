/// The reading chart, and the frame that goes along it as she reads.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class SoundEmitter;

/// Its animator has the switches "Hidden" and "Collapsed"; it folds away while a tool is held.
class LettersTablets final : public Component {
public:
    /// Each has one child for each row, and shows one of them.
    std::vector<Ref<SceneObject>> tablets;
    Ref<SoundEmitter> showTablets;
    Ref<SoundEmitter> hideTablets;

    /// Changes to that row; the stage's tools wait meanwhile.
    void RefreshTablets(int part);
    void Close();

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<LettersTablets>& type);

private:
    void OnStart() override;
    void Collapse();
    void Expand();
    Routine ChangeRow(int row);
    void ShowRow(int row);

    std::vector<Ref<SceneObject>> currentLetters_;
    Ref<Animator> animator_;
};

class ReadFramesTable final : public Component {
public:
    /// Its parameter "String" is the row being read, or 0.
    Ref<Animator> myAnim;

    void ReadStringNumber(int number);
    void OnAnimEnd() { ReadStringNumber(0); }
    /// For the reading clips' events; a letter needs nothing done.
    void SeyLettr(const std::string& /*letter*/) {}

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ReadFramesTable>& type);
};

} // namespace wenla
