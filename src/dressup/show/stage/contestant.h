/// One of a show's two girls: her place on the stage, her picture and her score bar.
#pragma once

#include "dressup/wardrobe/style_slots.h"
#include "engine/core/enums.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <vector>

namespace wenla {

class Animator;
class CameraCutterImage;
class ContentCheck;
class Doll;
class ProgressBarRate;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Tween;
class UiImage;

/// Her doll is dressed and photographed out of sight. The stage shows only the picture, so the many sprites
/// of two outfits can be let go.
struct Contestant {
    /// The states of `pose`.
    WENLA_NESTED_ENUM(Pose, Idle, Walk, Cheer, Win, Shine)

    Ref<CameraCutterImage> cameraCutter;
    /// Stands at her feet, and carries the picture. The places below are its local ones.
    Ref<SceneObject> dollShowTr;
    Ref<SpriteRenderer> dollPicture;
    Ref<Animator> pose;
    Ref<UiImage> faceImg;
    Ref<ProgressBarRate> progressBar;

    /// In the wings, in the world.
    Vec2 startDollShowPosition;
    // On the stage of the widest screen, and of the narrowest.
    Vec2 deafultDollShowPosition;
    Vec2 smallDollShowPosition;
    Vec2 deafultDollShowScale{1, 1};
    Vec2 smallDollShowScale{1, 1};

    /// On this screen.
    Vec2 dollShowPosition;
    Ref<Sprite> dollSprite;

    /// `narrowness` runs from 0 for the widest screen to 1 for the narrowest.
    void SetDollSize(float narrowness);
    /// The picture is shown mirrored, `atWidest` in size on the widest screen and `gain` more on the
    /// narrowest.
    void SetPictureScale(float atWidest, float gain, float narrowness) const;
    /// Also saves the picture under that id, and puts the doll away.
    void CreateDollImage(Doll& doll, int id);
    /// Where the picture shows the items of that style, in the world.
    std::vector<Vec2> PointsOf(StyleSlots style) const;
    void Strike(Pose next) const;
    Tween WalkTo(Vec2 place, float seconds) const;

    void Check(ContentCheck& check) const;

private:
    struct WornItem {
        std::vector<StyleSlots> styles;
        /// In the picture's own space.
        Vec2 point;
    };

    std::vector<WornItem> worn_;
};

} // namespace wenla
