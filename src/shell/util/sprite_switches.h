/// Controls that change their picture when they are used.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Button;
class Sprite;
class Toggle;
class UiImage;

/// Shows its sprites in turn. The button's first click switches by itself, and drops every listener that
/// code gave the button; later switches need a call that is bound in content.
class SpriteSwitchButton final : public Component {
public:
    std::vector<Ref<Sprite>> spriteQueue;
    Ref<UiImage> imageToSwap;
    Ref<Button> button;

    void NextSprite();

    static void Describe(TypeTable<SpriteSwitchButton>& type);

private:
    void OnStart() override;

    int next_ = 0;
};

/// Shows one of two objects by the toggle of its object, which takes no taps for its first moments.
class SpriteSwitchToggle final : public Component {
public:
    Ref<SceneObject> unPressed;
    Ref<SceneObject> pressed;

    static void Describe(TypeTable<SpriteSwitchToggle>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Toggle> toggle_;
};

} // namespace wenla
