/// The room's undo and redo buttons, each shown while it has something to do.
#pragma once

#include "dressup/doll/doll_undo_redo.h"
#include "engine/scene/component.h"

namespace wenla {

class ButtonsUndoRedo final : public Component, public DollUndoRedo::IListener {
public:
    Ref<SceneObject> gmUndoBtn;
    Ref<SceneObject> gmRedoBtn;
    /// May be none.
    Ref<SceneObject> gmHistoryBtn;

    void OnHistoryChanges(bool undoHistoryExists, bool redoHisotryExists) override;
    void OnClick_Undo();
    void OnClick_Redo();
    void OnClick_ShowHide();
    /// The stored switch that the history button flips.
    static bool IsNeedHistory();
    static void SetIsNeedHistory(bool need);
    /// Stores the switch again as it stands.
    static void ApplyIsNeedHistory() { SetIsNeedHistory(IsNeedHistory()); }

    static void Describe(TypeTable<ButtonsUndoRedo>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace wenla
