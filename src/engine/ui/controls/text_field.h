/// A text that the player can write in with a keyboard, after tapping it.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace wenla {

class UiText;
enum class Key;

/// Writing ends with Return, Escape or a press elsewhere.
class TextField final : public Control {
public:
    Ref<UiText> label;
    /// Shown while it is empty; may be none.
    Ref<SceneObject> placeholder;
    bool readOnly = false;
    /// Return then starts a new line.
    bool multiline = false;
    /// In characters; 0 for no limit.
    int maxLength = 0;
    /// For changes made by code too.
    Event<std::string> onChanged;
    Event<std::string> onEndEdit;

    TextField() { squash = 1; }

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool IsEditing() const { return editing_; }

    static void Describe(TypeTable<TextField>& type);

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override { EndEditing(); }
    void OnPointerDown(const PointerEvent& event) override;

    void Insert(std::u32string_view typed);
    void Erase(int index);
    void Press(Key key);
    void MoveCaret(int index);
    void EndEditing();
    void Show() const;

    std::string text_;
    bool editing_ = false;
    int caret_ = 0;
    double caretMovedAt_ = 0;
};

} // namespace wenla
