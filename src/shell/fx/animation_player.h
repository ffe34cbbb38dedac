/// Plays a clip by hand, a frame at a time, on whichever clock the caller chooses.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

#include <cstddef>
#include <string>

namespace wenla {

class ClipPlayer;
struct ClipEvent;

/// Its routines do nothing until a component starts them. An empty clip name means the player's first clip.
class AnimationPlayer {
public:
    using DeltaTime = std::function<float()>;

    struct PlayManualParams {
        Ref<ClipPlayer> animation;
        std::string clipName;
        /// Never called for a clip that loops.
        Callback<> onComplete;
        DeltaTime funcGetDeltaTime;
        /// Seconds into the clip at which it starts.
        float progressTime = 0;
        Callback<const ClipEvent&> onAnimationEvent;
        bool forceLooped = false;
    };

    /// Tells clip events apart by time, operation and argument text; their other arguments do not count.
    /// Every event hashes alike, so a set of them compares each one in full.
    struct AnimationEventsComparer {
        bool operator()(const ClipEvent* one, const ClipEvent* other) const;
        std::size_t operator()(const ClipEvent* /*event*/) const { return 0; }
    };
    static constexpr AnimationEventsComparer EventsComparer{};

    /// Events of one time, operation and argument text fire once in each pass.
    static Routine PlayManual(PlayManualParams prms);
    static Routine Play(ClipPlayer& animation, std::string clipName = {}, Callback<> onComplete = {});
    static Routine PlayWithUnscaledTime(ClipPlayer& animation, std::string clipName = {},
                                        Callback<> onComplete = {});
};

} // namespace wenla
