/// The labelled buttons that the developer tool and its panels copy, one for each thing on offer.
#pragma once

#include "ads/ads_type.h"
#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "frame/popups/popup_id.h"
#include "frame/scenes/scene_id.h"

namespace wenla {

class Button;
class UiImage;
class UiText;

class CheatButton : public Component, public IClickHandler {
public:
    Ref<UiText> label;

    static void Describe(TypeTable<CheatButton>& type);

protected:
    /// Also names its object so, by which a play script finds it.
    void SetUp(const std::string& text, Callback<> onTap);

private:
    void OnPointerClick(const PointerEvent&) override { onTap_(); }

    Callback<> onTap_;
};

/// Shows its id, and gives it to the callback when tapped.
template <class Id>
class IdButton : public CheatButton {
public:
    void Init(Id id, Callback<const Id&> clickCallback) {
        SetUp(Format("{}", id), [id, clickCallback] { clickCallback(id); });
        Owner().SetActive(true);
    }
};

class BtnCheatTool final : public IdButton<std::string> {};
class PopupPanelBtn final : public IdButton<PopupId> {};
class ScenePanelBtn final : public IdButton<SceneId> {};
class LangCheatButton final : public IdButton<std::string> {};

/// Stands for one format of one ad implementation. Unlike the others, it leaves its object as active as it
/// was.
class AdsBtn final : public CheatButton {
public:
    Ref<UiImage> image;

    void Init(AdsType adsType, const std::string& implId,
              Callback<AdsType, const std::string&> clickCallback);
    const std::string& ImplId() const { return implId_; }
    void SetColor(Color color);

    static void Describe(TypeTable<AdsBtn>& type);

private:
    std::string implId_;
};

/// The daily events panel's button between days and minutes. The panel gives it its handler.
class CheatDaysBtn final : public Component {
public:
    Ref<Button> button;
    Ref<UiText> text;

    static void Describe(TypeTable<CheatDaysBtn>& type);
};

/// A copy of a reference button, under the same parent.
template <class T>
T& CopyBeside(const T& reference) {
    return World::Instantiate(reference, reference.Owner().Parent());
}

} // namespace wenla
