/// Pictures of a doll or an item, taken by a camera of their own and kept in the data folder.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class Camera;
class Sprite;
class Texture;
class UiImage;

/// Sits beside the camera, and keeps its last picture.
class CashImageDoll final : public Component {
public:
    /// With `uncash` it shows `cashed` on `images` when it starts.
    WENLA_NESTED_ENUM(Mode, cash, uncash)

    Ref<Texture> cashed;
    /// In the data folder.
    std::string saveFileName;
    Mode mode = Mode::cash;
    std::vector<Ref<UiImage>> images;
    Ref<Sprite> spr;

    /// 0 is the heroine or an item, 1 her rival. The file holds a PNG.
    static std::string FileNameFor(int id);

    /// Takes a new picture.
    Ref<Texture> Cash(bool saveToDevice);
    /// Makes `spr` of the picture.
    void UnCash();
    void SaveToDevice() const;
    void DeleteFromDevice() const;

    static void Describe(TypeTable<CashImageDoll>& type);

private:
    void OnStart() override;
};

class CameraCutterImage final : public Component {
public:
    /// Its object carries a `CashImageDoll`.
    Ref<Camera> cam;

    /// Also saves it under that id.
    Ref<Texture> MakePicture(int id) const;
    /// Calls `onResult` after `time` seconds.
    Routine Whait(float time, Callback<> onResult);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CameraCutterImage>& type);
};

} // namespace wenla
