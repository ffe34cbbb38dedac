/// Shows how far one download has come, and stays open when it is done until the player closes it.
#pragma once

#include "engine/localization/term.h"
#include "shell/content/loading_operation.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

using AddressableLoading::LoadingOperation;

class UiText;

class DownloadProgressPanel final : public WindowsManager {
public:
    Ref<SceneObject> bar;
    Ref<UiImage> fillImage;
    Ref<UiText> downloadingText;
    Ref<UiText> downloadComplete;
    /// "%count" or "$$" stands for the percentage.
    Term downloadingString;

    using WindowsManager::Show;
    void Show(LoadingOperation& operation);
    void ProgressComplete() { SetComplete(true); }

    static void Describe(TypeTable<DownloadProgressPanel>& type);

private:
    void OnUpdate() override;
    void SetComplete(bool complete);

    Hold<LoadingOperation> correspondingOperation_;
    bool paused_ = false;
};

} // namespace wenla
