/// The download manager's four windows.
#pragma once

#include "engine/scene/component.h"
#include "shell/content/loading_operation.h"

namespace wenla {

class DownloadAskPanel;
class DownloadProgressPanel;
class YesNoPopUp;

namespace AddressableLoading {

class DownloadPanel final : public Component {
public:
    Ref<YesNoPopUp> downloadAskWindow;
    Ref<DownloadProgressPanel> downloadStatusWindow;
    Ref<YesNoPopUp> exceptionWindow;
    Ref<DownloadAskPanel> fullDownloadPanel;

    /// An empty `text` leaves the window's own.
    void ShowDownloadAskWindow(Callback<> onAgree, const std::string& text = {});
    void ShowDownloadProgress(LoadingOperation& contactOperation, const std::string& text = {});
    /// Yes tries what may mend the failure; no gives the download up.
    void ShowExceptionWindow(LoadingOperation& operation);
    /// At once, with no animation.
    void CloseAllPanels();
    /// Whether the progress window is open on that operation.
    bool IsShowing(const LoadingOperation& operation) const;
    std::vector<Ref<SceneObject>> GetAllPanels() const;
    /// All four are.
    bool isOpen() const;

    /// Releases the operation and closes every window.
    void GiveUp(LoadingOperation& operation);

    static void Describe(TypeTable<DownloadPanel>& type);

private:
    void OnUpdate() override;
    /// The translation of a term, or else the text itself.
    static std::string TextFor(const std::string& displayedKey);

    Hold<LoadingOperation> registerOperation_;
};

} // namespace AddressableLoading

} // namespace wenla
