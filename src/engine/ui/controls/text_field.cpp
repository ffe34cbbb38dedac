/*
 * Edits a text from keystrokes, or in a read-only field lets a stretch of it be marked and copied.
 * A press sets editing_ in the one case and selecting_ in the other; OnUpdate then feeds
 * keystrokes to Insert and Press while editing_ holds. Their changes go through SetText, which
 * keeps the label, the caret and the listeners in step. Edits work on whole characters, and caret_
 * and selection_ count the gaps between them, from 0 to the length.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/core/clock.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {
namespace {

constexpr float kBlinkSeconds = 1;

int LengthOf(std::string_view text) {
    return static_cast<int>(ToCharacters(text).size());
}

} // namespace

void TextField::Describe(TypeTable<TextField>& type) {
    type.Base<Control>()
        .Required("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("text", &TextField::text_)
        .Field("readOnly", &TextField::readOnly)
        .Field("multiline", &TextField::multiline)
        .Field("maxLength", &TextField::maxLength)
        .Field("onChanged", &TextField::onChanged)
        .Field("onEndEdit", &TextField::onEndEdit)
        .State("editing", &TextField::editing_)
        .Operation("SetText", &TextField::SetText);
}

void TextField::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    // The caret and the selection count gaps in the old text, and could lie past the end of a
    // shorter one.
    caret_ = Min(caret_, LengthOf(text_));
    Select(std::nullopt);
    Show();
    onChanged.Raise(std::move(text));
}

void TextField::OnEnabled() {
    Control::OnEnabled();
    // Describe binds text_ itself, not SetText, so a value set that way is brought to the label
    // here.
    Show();
}

void TextField::OnDisabled() {
    EndEditing();
    selecting_ = false;
    Select(std::nullopt);
}

void TextField::OnUpdate() {
    Control::OnUpdate();
    if (!IsUsable() || (Input::MousePressed() && !IsPressed())) {
        EndEditing();
        if (!selecting_) {
            Select(std::nullopt);
        }
    }
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Tested before each stroke, since Escape, for one, ends editing and the strokes after it
        // must be dropped.
        if (!editing_) {
            break;
        }
        if (stroke.typed.empty()) {
            Press(stroke.key);
        } else {
            Insert(ToCharacters(stroke.typed));
        }
    }
    // Counted from the last caret move, so the caret shows at once after typing: visible at 0.3
    // seconds, hidden at 0.7.
    const bool blinkOn =
        Repeat(static_cast<float>(Time::Real() - caretMovedAt_), kBlinkSeconds) < kBlinkSeconds / 2;
    label->SetCaret(editing_ && blinkOn ? std::optional(caret_) : std::nullopt);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsUsable()) {
        return;
    }
    if (readOnly) {
        selecting_ = true;
        const int gap = GapAt(event);
        Select(std::pair(gap, gap));
        return;
    }
    editing_ = true;
    MoveCaret(GapAt(event));
}

void TextField::OnDrag(const PointerEvent& event) {
    if (selecting_ && selection_) {
        // The first gap is the anchor. Dragging backwards makes the second the smaller, so the
        // pair is not sorted.
        Select(std::pair(selection_->first, GapAt(event)));
    }
}

void TextField::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    if (!std::exchange(selecting_, false) || !selection_) {
        return;
    }
    // Equal gaps mean a tap, or a drag that came back to its start. The shown text is measured,
    // since the gaps are the label's.
    if (selection_->first == selection_->second) {
        Select(std::pair(0, LengthOf(label->ShownText())));
    }
    if (const std::string selected = SelectedText(); !selected.empty()) {
        Device::CopyToClipboard(selected);
    }
}

std::string TextField::SelectedText() const {
    return selection_ ? label->ShownBetween(selection_->first, selection_->second) : std::string();
}

int TextField::GapAt(const PointerEvent& event) const {
    return label->CaretNear(event.PositionIn(label->Owner()));
}

void TextField::Select(std::optional<std::pair<int, int>> gaps) {
    selection_ = gaps;
    if (label) {
        label->SetSelection(gaps);
    }
}

void TextField::Insert(std::u32string_view typed) {
    std::u32string text = ToCharacters(text_);
    for (char32_t character : typed) {
        const bool allowed = character >= U' ' || (multiline && character == U'\n');
        // With a maxLength of 5, typing "xyz" at gap 1 of "abc" gives "axybc" and leaves the caret
        // at 3; the z is dropped.
        const bool hasRoom = maxLength <= 0 || text.size() < static_cast<size_t>(maxLength);
        if (allowed && hasRoom) {
            text.insert(static_cast<size_t>(caret_++), 1, character);
        }
    }
    caretMovedAt_ = Time::Real();
    SetText(FromCharacters(text));
}

void TextField::Erase(int index) {
    if (index < 0 || index >= LengthOf(text_)) {
        return;
    }
    // Backspace at gap 2 of "abcd" passes 1 and leaves "acd"; without this move the caret would
    // stay at 2, after the c.
    MoveCaret(index);
    SetText(FromCharacters(ToCharacters(text_).erase(static_cast<size_t>(index), 1)));
}

void TextField::Press(Key key) {
    switch (key) {
    case Key::Backspace:
        return Erase(caret_ - 1);
    case Key::Delete:
        return Erase(caret_);
    case Key::Left:
        return MoveCaret(caret_ - 1);
    case Key::Right:
        return MoveCaret(caret_ + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(LengthOf(text_));
    case Key::Escape:
        return EndEditing();
    case Key::Return:
    case Key::KeypadEnter:
        return multiline ? Insert(U"\n") : EndEditing();
    default:
        return;
    }
}

void TextField::MoveCaret(int index) {
    caret_ = Clamp(index, 0, LengthOf(text_));
    caretMovedAt_ = Time::Real();
}

void TextField::EndEditing() {
    // Cleared before the event, so a listener that disables the field does not raise onEndEdit a
    // second time.
    if (!std::exchange(editing_, false)) {
        return;
    }
    if (label) {
        label->SetCaret(std::nullopt);
    }
    onEndEdit.Raise(text_);
}

// While editing, a gap found on the label is used as an index into text_, so the two must match
// character for character.
void TextField::Show() const {
    // What a player types is never read as tags.
    label->markup = readOnly;
    label->SetText(text_);
    if (placeholder) {
        placeholder->SetActive(text_.empty());
    }
}

} // namespace wenla
