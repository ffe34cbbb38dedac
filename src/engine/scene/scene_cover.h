/// A component that hides the screen while the scene changes.
#pragma once

#include <string>

namespace wenla {

/// The game's loading cover implements this, so that tools can change scene the way the game does,
/// and can tell when a scene is ready for the player.
class SceneCover {
public:
    virtual ~SceneCover() = default;

    virtual void LoadBehindCover(const std::string& address) = 0;
    /// From the request for a scene until the cover is wholly gone and takes no more touches.
    virtual bool IsCovering() const = 0;
};

} // namespace wenla
