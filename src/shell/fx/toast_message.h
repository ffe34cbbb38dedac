/// A line of text that its animator shows for a moment.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class UiText;

class ToastMessage final : public Component {
public:
    /// The one that woke last.
    static inline Ref<ToastMessage> Inst;

    /// With the trigger "Show".
    Ref<Animator> anim;
    Ref<UiText> messageText;

    void Show(const std::string& message);

    static void Describe(TypeTable<ToastMessage>& type);

private:
    void OnWake() override { Inst = this; }
};

} // namespace wenla
