/// The hose of a shower, and the tool that it hangs from.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class LineRenderer;

/// A rope of joints between the tool and a fixed end, which sags and swings.
class Tube final : public Component {
public:
    int jointCount = 16;
    Ref<LineRenderer> lr;
    /// The end that follows the tool.
    Ref<SceneObject> connectorJoint;
    Ref<SceneObject> anchorJoint;
    /// Where the drawn line starts.
    Ref<SceneObject> fixedPos;
    /// Their product is its length, as a multiple of the distance between its ends.
    float lineDistCoef = 1;
    float firtsPointDistCoef = 1;

    void ConnectTube(SceneObject& connection);
    void DisconnectTube();
    /// Lays it straight, and at rest.
    void NormalizePoints();
    /// Pulls the joints to their distance, and draws them.
    void UpdateJoints();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Tube>& type);

private:
    struct Joint {
        Vec2 at;
        Vec2 before;
    };

    void OnEnabled() override { NormalizePoints(); }
    void OnFixedStep() override;
    void OnLateUpdate() override { UpdateJoints(); }

    std::vector<Joint> points_;
    Ref<SceneObject> connection_;
};

/// Shows the scene's hose for as long as it is shown itself.
class ShowerTool final : public Component {
public:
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
