/// Everything in the world that draws, from back to front.
#pragma once

#include "engine/render/drawable.h"

#include <limits>

namespace wenla {

class DrawOrder {
public:
    /// Looks at the world afresh. The result is good until the hierarchy next changes.
    void Collect();
    /// What the view's camera sees, or the overlay for a view without one: the part of it from the order
    /// `from` on and below `below`.
    void Draw(DrawList& list, const DrawView& view, int from = std::numeric_limits<int>::min(),
              std::optional<int> below = std::nullopt) const;
    /// The same drawables, in the order in which they would be drawn.
    std::vector<const Drawable*> SeenBy(const Camera* camera) const;

private:
    struct Entry {
        Drawable* drawable = nullptr;
        /// Its own, until the sorting group round it is closed and gives it the group's.
        int order = 0;
        bool overlay = false;

        bool IsSeenBy(const Camera* camera) const;
    };

    void Collect(const SceneObject& object, bool overlay);
    void SortFrom(std::size_t first);

    std::vector<Entry> entries_;
};

} // namespace wenla
