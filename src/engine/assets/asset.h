/// Shared data that lives outside any scene.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/types/describe.h"

#include <optional>
#include <string>
#include <vector>

namespace wenla {

/// Content writes one as `asset: TypeName` and its fields. There is one instance for each id, so assets
/// compare by identity. It stays loaded while any `Ref` points to it.
class Asset : public Object {
public:
    /// "common/ui#window"; empty for one made at run time.
    const std::string& Id() const { return id_; }
    /// The end of its id: "window".
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Label() const override { return id_.empty() ? Object::Label() : id_; }

    /// Where it lies in its drawing, in world units, for `at: drawing#name`.
    virtual std::optional<Vec2> Place() const { return std::nullopt; }
    /// Its outline, for a list of points written as `drawing#name`.
    virtual std::vector<Vec2> Points() const { return {}; }
    /// A sweep found it still referred to: the moment to give back memory that can be had again.
    virtual void OnSweep() {}

private:
    friend class Assets;

    std::string id_;
    std::string name_;
};

} // namespace wenla
