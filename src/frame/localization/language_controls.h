/// Buttons that choose a language, and objects that show which is chosen.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ILocalizationService;
class SoundService;

/// A button that can say which object it is on.
class IButton {
public:
    virtual ~IButton() = default;
    virtual Ref<SceneObject> selfObject() const = 0;
};

/// Its object is never filled in, so it answers none.
class ButtonWithInterface final : public Component, public IButton {
public:
    Ref<SceneObject> selfObject() const override { return selfObject_; }

private:
    Ref<SceneObject> selfObject_;
};

/// By itself it does only what content calls on it.
class BaseButtonSetLanguage : public Component {
public:
    /// Active while this language is the current one.
    Ref<SceneObject> selected;
    std::string langCode;
    /// Kept for buttons that may want it; nothing fills it in or reads it.
    Ref<IButton> btn;

    const std::string& LangCode() const { return langCode; }

    virtual void Click();
    virtual void UpdateView();
    /// Looks for an `IButton` on the object, and leaves it at that.
    void Test() const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<BaseButtonSetLanguage>& type);

protected:
    Ref<ILocalizationService> localizationService_;
};

/// Goes beside a `Button`.
class ButtonSetLanguage final : public BaseButtonSetLanguage {
public:
    void Click() override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ButtonSetLanguage>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<SoundService> soundService_;
};

struct LocalizaedObject {
    std::string langCode;
    Ref<SceneObject> sceneObject;

    static void Describe(TypeTable<LocalizaedObject>& type);
};

/// Shows each of its objects exactly while that object's language is the current one.
class LocalizationIndicator final : public Component {
public:
    std::vector<LocalizaedObject> objects;

    static void Describe(TypeTable<LocalizationIndicator>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateView() const;

    Ref<ILocalizationService> localizationService_;
};

} // namespace wenla
