/// The hose of a shower, and the tool that it hangs from.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class LineRenderer;
class RopeJoint;
class Sprite;

/// A chain of rope joints between the tool and a fixed end, drawn as one line. The rope beside it swings
/// them.
class Tube final : public Component {
public:
    /// From the tool's end to the fixed one.
    std::vector<Ref<RopeJoint>> points;
    Ref<LineRenderer> lr;
    /// The end that goes with the tool.
    Ref<SceneObject> connectorJoint;
    Ref<SceneObject> anchorJoint;
    /// Where the drawn line starts.
    Ref<SceneObject> fixedPos;
    /// Nothing reads it.
    float offset = 0;
    /// Their product is its length, as a multiple of the distance between its ends.
    float lineDistCoef = 1;
    float firtsPointDistCoef = 1;

    void ConnectTube(SceneObject& connection);
    void DisconnectTube();
    /// Lays the inner joints straight from the tool's end towards the fixed one.
    void NormalizePoints();
    /// Gives each joint its share of the length, and draws them.
    void UpdateJoints();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Tube>& type);

private:
    void OnEnabled() override { UpdateJoints(); }
    void OnLateUpdate() override { UpdateJoints(); }
};

/// Shows the scene's hose for as long as it is shown itself.
class ShowerTool final : public Component {
public:
    /// What the hose might be drawn with. Nothing reads it: the hose's line has its own.
    Ref<Sprite> tubeMaterial;
    Ref<SceneObject> tubeConnection;

    void ConnectTube();

    static void Describe(TypeTable<ShowerTool>& type);

private:
    void OnStart() override;
    void OnEnabled() override { ConnectTube(); }
    void OnDisabled() override;

    Ref<Tube> tube_;
};

} // namespace wenla
