/*
 * Turns the error text of a failed download into a key to display and an action that receives the
 * failed operation. Connection errors lead to ResolveInternetIssue, and the rest to GiveUp.
 */
#include "shell/content/windows/exception_provider.h"

#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "shell/content/download_manager.h"
#include "shell/content/windows/download_panel.h"

#include <algorithm>

namespace wenla {

using AddressableLoading::DownloadManager;
using AddressableLoading::Exception;
using AddressableLoading::LoadingOperation;

namespace {

void GiveUp(LoadingOperation& operation) {
    DownloadManager::Instance->panel->GiveUp(operation);
}

void ResolveInternetIssue(LoadingOperation& operation) {
    // Where there are no network settings to send the player to, as in a browser, the nearest thing to what
    // she asked for is to try again.
    if (!Device::IsOnline() && Device::HasWifiSettings()) {
        // If the settings do open, the operation is kept as it is; it is released only when they
        // cannot be opened.
        if (!Device::OpenWifiSettings()) {
            DownloadManager::Instance->panel->CloseAllPanels();
            DownloadManager::Instance->ReleaseOperation(operation);
        }
    } else {
        // Also reached when the device is online by the time the action runs.
        operation.Retry();
        DownloadManager::Instance->ShowProgress(operation);
    }
}

} // namespace

Exception ExceptionProvider::GetException(const std::string& exceptionMessage) {
    const auto mentions = [&](std::initializer_list<std::string_view> texts) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](std::string_view text) { return Contains(exceptionMessage, text); });
    };
    // Tested before the memory errors, so a message that mentions both counts as a connection
    // problem.
    if (mentions({"Request aborted", "Cannot connect to destination host", "Request timeout",
                  "No Internet Connection", "Cannot resolve destination host"})) {
        return {"NoInternet", ResolveInternetIssue};
    }
    // Text that matches neither list becomes the key unchanged.
    return {mentions({"Out of memory", "Unable to write data"}) ? "NotEnoughMemory" : exceptionMessage,
            GiveUp};
}

} // namespace wenla
