/// Small aids for making pictures.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SoundClip;

/// Resamples its renderer's texture, without blending, when it starts.
class TextureScaler final : public Component {
public:
    float multiplier = 1;

    static void Describe(TypeTable<TextureScaler>& type);

private:
    void OnStart() override;
};

/// For developers: the key P saves the screen to the data folder.
class ScreenshotsMaker final : public Component {
public:
    int superSize = 1;
    Ref<SoundClip> shutter;

    static void Describe(TypeTable<ScreenshotsMaker>& type);

private:
    void OnWake() override { Owner().KeepAcrossScenes(); }
    void OnUpdate() override;
};

/// Tells its listeners that a screenshot was asked for.
class ScreenShotEnable {
public:
    class IListner {
    public:
        virtual ~IListner() = default;
        virtual void OnPress(ScreenShotEnable& sender) = 0;
    };

    static ScreenShotEnable& Inst();

    /// Once each.
    void AddListener(const Ref<IListner>& listener);
    void RemoveListener(const Ref<IListner>& listener);
    void Notify();

private:
    std::vector<Ref<IListner>> listeners_;
};

} // namespace wenla
