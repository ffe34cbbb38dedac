/// Tells the player, once a run, that her progress cannot be kept because the save's folder cannot be used.
#pragma once

#include "engine/core/per_run.h"
#include "engine/localization/term.h"
#include "engine/scene/component.h"

namespace wenla {

class PopupPanel;

/// Playing on as if all were kept would be a failure reported as success; the launch's log line says why.
class UnkeptSaveNotice final : public Component {
public:
    Ref<PopupPanel> window;
    /// "%folder" stands for the folder.
    Term message;

    static void Describe(TypeTable<UnkeptSaveNotice>& type);

private:
    void OnStart() override;

    static inline RunValue<bool> told_;
};

} // namespace wenla
