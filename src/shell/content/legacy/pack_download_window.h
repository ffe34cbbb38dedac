/// The window that asks for, follows and cancels the download of the older pack.
#pragma once

#include "engine/scene/component.h"
#include "shell/content/legacy/pack_info.h"

namespace wenla {

class UiImage;
class UiText;

class PackDownloadWindow final : public Component, public IPackInfoConfirmable {
public:
    /// Kept for the editor; the window names no pack.
    std::vector<Ref<UiText>> txtDisplayNames;
    Ref<UiImage> imgProgress;
    Ref<SceneObject> askMode;
    Ref<SceneObject> downloadMode;
    Ref<SceneObject> errorwindow;
    // These two may be none.
    Ref<SceneObject> whaitMode;
    Ref<SceneObject> downloadButton;

    /// Opens it.
    void OnClickGetBundle();
    void OnClick_Download();
    void OnClick_CancelDownloading();
    void Hide();
    /// Also takes the download button away.
    void HideFinish();
    void Refresh();
    static void DownloadComplete();
    void ConfirmAboutChanges(PackInfo&) override { Refresh(); }

    static void Describe(TypeTable<PackDownloadWindow>& type);

private:
    void OnUpdate() override { Refresh(); }
};

class ClosePackDownloadWindow final : public Component {
public:
    Ref<PackDownloadWindow> packDownloadWindow;

    void Close() const { packDownloadWindow->Hide(); }

    static void Describe(TypeTable<ClosePackDownloadWindow>& type);
};

} // namespace wenla
