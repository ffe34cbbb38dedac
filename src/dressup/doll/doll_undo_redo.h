/// The history of what the player put on and took off in the room.
#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace wenla {

class EquippableItem;

/// Each action begins with a border, so that one undo takes back all that one tap did.
class DollUndoRedo {
public:
    class ADiff {
    public:
        virtual ~ADiff() = default;
        virtual void Undo() = 0;
        virtual void Redo() = 0;
    };

    class Border final : public ADiff {
    public:
        void Undo() override {}
        void Redo() override {}
    };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnHistoryChanges(bool undoHistoryExists, bool redoHisotryExists) = 0;
    };

    static DollUndoRedo& Inst();

    void BeginNewAction();
    void SaveDiff(std::unique_ptr<ADiff> entry) { undoDiffs_.push_back(std::move(entry)); }
    void Undo() { Replay(undoDiffs_, redoDiffs_, &ADiff::Undo); }
    void Redo() { Replay(redoDiffs_, undoDiffs_, &ADiff::Redo); }
    void Clear();

    /// It hears the present state at once.
    void AddListener(const Ref<IListener>& listener);
    void RemoveListener(const Ref<IListener>& listener) { std::erase(listeners_, listener); }
    void ConfirmAboutHistory() const;

private:
    using Stack = std::vector<std::unique_ptr<ADiff>>;

    void Replay(Stack& from, Stack& to, void (ADiff::*step)());

    Stack undoDiffs_;
    Stack redoDiffs_;
    std::vector<Ref<IListener>> listeners_;
};

/// An item was put on the room's doll. Taking it back remembers the colour that she wore it in, for the redo.
class ItemEquipDiff final : public DollUndoRedo::ADiff {
public:
    explicit ItemEquipDiff(Ref<EquippableItem> item) : equipItem_(std::move(item)) {}
    void Undo() override;
    void Redo() override;

private:
    Ref<EquippableItem> equipItem_;
    std::optional<Color> color_;
};

/// An item was taken off her, in `color` if it has a colourable part.
class ItemUnEquipDiff final : public DollUndoRedo::ADiff {
public:
    ItemUnEquipDiff(Ref<EquippableItem> item, std::optional<Color> color)
        : unequipItem_(std::move(item)), color_(color) {}
    void Undo() override;
    void Redo() override;

private:
    Ref<EquippableItem> unequipItem_;
    std::optional<Color> color_;
};

} // namespace wenla
