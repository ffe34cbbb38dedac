/// A text that the player can write in with a keyboard, after tapping it.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace wenla {

class UiText;
enum class Key;

/// Writing ends with Return, Escape or a press elsewhere.
class TextField final : public Control, public IDragHandler {
public:
    Ref<UiText> label;
    /// Shown while it is empty; may be none.
    Ref<SceneObject> placeholder;
    /// Its text can still be marked and copied: a drag marks a stretch of it, and a tap marks it all. What is
    /// marked goes to the clipboard when the finger lifts, since a phone has no keys to ask for it.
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
    /// What is marked, as it is shown; empty when nothing is.
    std::string SelectedText() const;

    static void Describe(TypeTable<TextField>& type);

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void Insert(std::u32string_view typed);
    void Erase(int index);
    void Press(Key key);
    void MoveCaret(int index);
    void EndEditing();
    void Show() const;
    int GapAt(const PointerEvent& event) const;
    void Select(std::optional<std::pair<int, int>> gaps);

    std::string text_;
    bool editing_ = false;
    int caret_ = 0;
    std::optional<std::pair<int, int>> selection_;
    bool selecting_ = false;
    double caretMovedAt_ = 0;
};

} // namespace wenla
