/// The room's camera button, and the share button that comes with it.
#pragma once

#include "engine/localization/term.h"
#include "engine/scene/component.h"

namespace wenla {

class ScreenshotButton final : public Component {
public:
    Ref<SceneObject> gmBtnShare;
    /// One of them goes with each shared picture.
    std::vector<Term> drawWithUsMessages;

    void OnClickCallback();
    /// Does nothing until a picture has been saved.
    void OnClick_Share();

    static int userPermission();
    static void SetUserPermission(int answer);

    static void Describe(TypeTable<ScreenshotButton>& type);

private:
    void OnStart() override;
    void OnFocusChanged(bool focused) override;
    void CaptureIfAllowed();

    bool askPermition_ = false;
    std::string saveScrnFilename_;
};

} // namespace wenla
