/// Offers to download the whole game, and says how big that is.
#pragma once

#include "engine/localization/term.h"
#include "shell/windows/windows_manager.h"

#include <cstdint>

namespace wenla {

class UiText;

class DownloadAskPanel final : public WindowsManager {
public:
    /// "%count" or "$$" stands for the size in mebibytes.
    Term sizeTextKey;
    Ref<UiText> downloadSizeText;
    Event<> onAgree;
    Event<> onDecline;

    using WindowsManager::Show;
    void Show(std::int64_t size, Callback<> acceptAction, Callback<> declineAction);
    void PressYesButton();
    void PressNoButton() { Answer(onDecline); }

    static void Describe(TypeTable<DownloadAskPanel>& type);

private:
    void Answer(const Event<>& answer);
};

} // namespace wenla
