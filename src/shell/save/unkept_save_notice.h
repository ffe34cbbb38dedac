/// Tells the player when her progress is not being kept: the save's folder cannot be used, or the writes to
/// it keep failing (a full disk, a folder made read-only).
#pragma once

#include "engine/localization/term.h"
#include "engine/scene/component.h"

namespace wenla {

class PopupPanel;

/// Playing on as if all were kept would be a failure reported as success; the log says why. It outlives the
/// scene that brings it, so that a save that stops in the middle of play is told wherever she is.
class UnkeptSaveNotice final : public Component {
public:
    static inline Ref<UnkeptSaveNotice> Instance;

    Ref<PopupPanel> window;
    /// "%folder" stands for the folder.
    Term message;
    /// For a save kept where there is no folder to name, as in a browser.
    Term messageWithoutFolder;

    static void Describe(TypeTable<UnkeptSaveNotice>& type);

private:
    void OnWake() override;
    void OnUpdate() override;

    /// Since the save last stopped; a save that comes back and stops again is told again.
    bool told_ = false;
};

} // namespace wenla
