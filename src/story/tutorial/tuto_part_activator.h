/// Shows the objects that belong to the running tutorial, and hides them while it is paused.
#pragma once

#include "engine/scene/component.h"
#include "story/tutorial/tutor_name.h"

namespace wenla {

/// It acts only while a tutorial already runs: when its own object starts, or on a second start.
class TutoPartActivator final : public Component {
public:
    struct AvailableSequences {
        TutorName Sequence = TutorName::DressUp;
        std::vector<Ref<SceneObject>> objectsForSequence;

        static void Describe(TypeTable<AvailableSequences>& type);
    };

    std::vector<AvailableSequences> tutoPartsList;

    void PauseParts() { ActivateCurrentSequence(false); }

    static void Describe(TypeTable<TutoPartActivator>& type);

private:
    void OnStart() override;
    void ActivateCurrentSequence(bool activate) const;
};

/// Starts a tutorial with its scene, for trying one out.
class TestTutorRunner final : public Component {
public:
    TutorName sequenceKey = TutorName::DressUp;

    static void Describe(TypeTable<TestTutorRunner>& type);

private:
    void OnStart() override;
};

} // namespace wenla
