/*
 * Leads the player through a download: the question, the progress, and the error with its way out.
 * The operation last shown is held in `registerOperation_`, which the update watches for a failure
 * while the progress window is open. The error window's yes runs the remedy that
 * `ExceptionProvider` names for the failure, and its no releases the operation through the
 * download manager and closes all the windows.
 */
#include "shell/content/windows/download_panel.h"

#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/content/download_manager.h"
#include "shell/content/windows/download_ask_panel.h"
#include "shell/content/windows/download_progress_panel.h"
#include "shell/content/windows/exception_provider.h"
#include "shell/windows/yes_no_pop_up.h"

#include <algorithm>

namespace wenla::AddressableLoading {

void DownloadPanel::Describe(TypeTable<DownloadPanel>& type) {
    type.Required("downloadAskWindow", &DownloadPanel::downloadAskWindow)
        .Required("downloadStatusWindow", &DownloadPanel::downloadStatusWindow)
        .Required("exceptionWindow", &DownloadPanel::exceptionWindow)
        .Required("fullDownloadPanel", &DownloadPanel::fullDownloadPanel);
}

// While the progress window stays open over a failed download, the error window keeps coming back.
void DownloadPanel::OnUpdate() {
    if (registerOperation_ && registerOperation_->HasFailed() &&
        downloadStatusWindow->Owner().IsActiveInWorld() && !exceptionWindow->Owner().IsActiveInWorld()) {
        // The test above leaves out an error window that is already open, so its text and actions
        // are not set again on each frame.
        ShowExceptionWindow(*registerOperation_);
    }
}

void DownloadPanel::ShowDownloadAskWindow(Callback<> onAgree, const std::string& text) {
    if (!text.empty()) {
        downloadAskWindow->SetText(text);
    }
    downloadAskWindow->SetAction(std::move(onAgree));
    downloadAskWindow->Show();
}

void DownloadPanel::ShowDownloadProgress(LoadingOperation& contactOperation, const std::string& text) {
    // The hold is taken before the failure is looked at, so the update can watch an operation that
    // had failed before it was shown. It also keeps the operation alive if the manager releases it
    // meanwhile.
    registerOperation_ = Hold(contactOperation);
    downloadStatusWindow->Owner().SetActive(true);
    if (!text.empty()) {
        downloadStatusWindow->downloadingText->SetText(text);
    }
    // An operation that has already failed is not handed to the progress window. That window is
    // active by now, though, so the next update opens the error window over it.
    if (!contactOperation.HasFailed()) {
        downloadStatusWindow->Show(contactOperation);
    }
}

// The failure's own words, or the term that they name; a term with no translation reads as itself.
std::string DownloadPanel::TextFor(const std::string& displayedKey) {
    return Localization::Find(displayedKey).value_or(displayedKey);
}

void DownloadPanel::ShowExceptionWindow(LoadingOperation& operation) {
    // The failure is looked up once, here, and copied into the yes action, so the button applies
    // the remedy that belongs to the text on show even if `exception` changes while the window is
    // open.
    const Exception failure = ExceptionProvider::GetException(operation.exception);
    // The buttons are pressed long after this call returns, so their actions share a hold on the
    // operation instead of keeping the bare reference.
    const Hold<LoadingOperation> failed(operation);
    exceptionWindow->SetText(TextFor(failure.DisplayedKey));
    exceptionWindow->SetAction({*this,
                                [this, failure, failed] {
                                    // A failure may have no remedy; yes then just closes the
                                    // window, and the update opens it again while the operation
                                    // still counts as failed and its progress window is open.
                                    if (failure.ResolutionAction) {
                                        failure.ResolutionAction(*failed);
                                    }
                                    exceptionWindow->CloseWindow();
                                }},
                               {*this, [this, failed] { GiveUp(*failed); }});
    exceptionWindow->Show();
}

void DownloadPanel::GiveUp(LoadingOperation& operation) {
    // `registerOperation_` is not cleared here; with the progress window closed, neither the
    // update nor `IsShowing` takes the operation for one on show.
    DownloadManager::Instance->ReleaseOperation(operation);
    CloseAllPanels();
}

void DownloadPanel::CloseAllPanels() {
    for (const Ref<SceneObject>& window : GetAllPanels()) {
        window->SetActive(false);
    }
}

bool DownloadPanel::IsShowing(const LoadingOperation& operation) const {
    // The held pointer outlasts the window's closing, so it proves nothing without the second
    // test. Operations are compared by identity, not by their keys.
    return registerOperation_.Get() == &operation && downloadStatusWindow->Owner().IsActiveInWorld();
}

std::vector<Ref<SceneObject>> DownloadPanel::GetAllPanels() const {
    return {downloadAskWindow->Owner(), downloadStatusWindow->Owner(), exceptionWindow->Owner(),
            fullDownloadPanel->Owner()};
}

bool DownloadPanel::isOpen() const {
    const std::vector<Ref<SceneObject>> windows = GetAllPanels();
    // One closed window is enough to make this false, so it does not tell whether some window is
    // open.
    return Owner().IsActiveInWorld() &&
           std::all_of(windows.begin(), windows.end(),
                       [](const Ref<SceneObject>& window) { return window->IsActive(); });
}

} // namespace wenla::AddressableLoading
