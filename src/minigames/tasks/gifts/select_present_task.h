/// She drops the wallet on a present, and is asked whether to buy it.
#pragma once

#include "engine/localization/term.h"
#include "minigames/frame/cures/wait_task_cure.h"

namespace wenla {

class Present;
class UiImage;
class UiText;
class YesNoPopUp;

class SelectPresentTask final : public WaitTaskCure {
public:
    std::vector<Ref<Present>> presents;
    Ref<YesNoPopUp> panelBuyPresent;
    Ref<UiText> namePresent;
    Ref<UiText> textPanel;
    /// Where the window shows the present asked about, if it has such a place.
    Ref<UiImage> picturePresent;
    /// The question; "%count" and "$$" stand for the price.
    Term defaultText;

    void StartCure(Callback<> onResult) override;
    /// The first present at that point, if any.
    Ref<Present> CheckPresent(Vec2 worldPoint) const;
    void CheckItemUnderPresent();

    static void Describe(TypeTable<SelectPresentTask>& type);

private:
    void OnUpdate() override;
    bool IsShopping() const;
    Ref<Present> PresentUnderWallet() const;
    void Highlight(Ref<Present> present);
    void Buy();
    void Decline() { offered_ = nullptr; }

    Ref<Present> selectedPresent_;
    /// What the window is asking about, until its first answer.
    Ref<Present> offered_;
};

} // namespace wenla
