/// Lets a scene put an expression on a doll's face, whichever lips, brows and eyes she is wearing.
#pragma once

#include "engine/core/lists.h"
#include "engine/scene/component.h"

namespace wenla {

class SoundClip;

class DollMood final : public Component {
public:
    /// An expression, and what she may say with it.
    struct Reaction {
        std::string emotion;
        Ref<SoundClip> voice;

        static void Describe(TypeTable<Reaction>& type);
    };

    /// How long a reaction shows.
    float seconds = 1.2f;
    /// Each list is gone through in turn, so that she does not repeat herself.
    OrderedMap<std::string, std::vector<Reaction>> reactions;

    /// Until the next one. A part that lacks the emotion shows its usual look.
    void SetEmotion(const std::string& emotion);
    /// Shows the next reaction of that list, and then her usual face again.
    void React(const std::string& occasion);

    static void Describe(TypeTable<DollMood>& type);

private:
    OrderedMap<std::string, int> turns_;
    TaskHandle calming_;
};

} // namespace wenla
