/*
 * Hangs a hose between a tool and its anchor and keeps its joints and its line up to date. A
 * ShowerTool finds the hose, shows it and lends it a connection point; the hose moves its
 * connector there, straightens itself and rides along as a child of the tool. When the tool is
 * hidden, the connector goes back to the hose before the hose is hidden too.
 */
#include "minigames/tasks/props/tube.h"

#include "engine/physics/rope.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

void Tube::Describe(TypeTable<Tube>& type) {
    type.Required("points", &Tube::points)
        .Required("lr", &Tube::lr)
        .Required("connectorJoint", &Tube::connectorJoint)
        .Required("anchorJoint", &Tube::anchorJoint)
        .Required("fixedPos", &Tube::fixedPos)
        .Field("offset", &Tube::offset)
        .Field("lineDistCoef", &Tube::lineDistCoef)
        .Field("firtsPointDistCoef", &Tube::firtsPointDistCoef)
        .Operation("NormalizePoints", &Tube::NormalizePoints)
        .Operation("UpdateJoints", &Tube::UpdateJoints);
}

void Tube::Validate(ContentCheck& check) const {
    check.Expect(points.size() >= 2, "a hose needs at least 2 points");
}

// The end rides on the tool; the tool gives it back when it goes away.
void Tube::ConnectTube(SceneObject& connection) {
    // Comes first, because the next two calls measure from the connector's position.
    connectorJoint->SetPosition(connection.Position());
    NormalizePoints();
    UpdateJoints();
    connectorJoint->SetParent(connection);
}

void Tube::DisconnectTube() {
    connectorJoint->SetParent(Owner());
}

void Tube::NormalizePoints() {
    const int count = Count(points);
    const Vec2 from = connectorJoint->Position();
    const Vec2 to = anchorJoint->Position();
    for (int index = 1; index < count - 1; ++index) {
        // The two end joints are not moved. The shares start at 0: with 5 points the inner ones
        // lie at 0, 1/4 and 2/4 of the way from the connector to the anchor.
        const float share = Clamp01(static_cast<float>(index - 1) / static_cast<float>(count - 1));
        points[index]->SetPosition(Lerp(from, to, share));
    }
}

void Tube::UpdateJoints() {
    const int count = Count(points);
    const float length = Distance(connectorJoint->Position(), anchorJoint->Position());
    // Follows the present distance between the ends: 8 units, 4 points and both coefficients at 1
    // give a share of 2.
    const float share = lineDistCoef * length / static_cast<float>(count) * firtsPointDistCoef;
    std::vector<Vec2> line{fixedPos->Position()};
    for (int number = 1; number <= count; ++number) {
        RopeJoint& joint = *points[number - 1];
        // This is a division of whole numbers, 0 for each number below count and 1 at count. With
        // 4 points the first three joints get the full share and the last gets 0.
        joint.distance = share * static_cast<float>(1 - number / count);
        line.push_back(joint.Position());
    }
    lr->SetWorldPoints(std::move(line));
}

void ShowerTool::Describe(TypeTable<ShowerTool>& type) {
    type.Field("tubeMaterial", &ShowerTool::tubeMaterial)
        .Required("tubeConnection", &ShowerTool::tubeConnection);
}

void ShowerTool::OnStart() {
    // Inactive objects count as well, since OnDisabled leaves the hose switched off.
    tube_ = World::Find<Tube>(Search::IncludeInactive);
    // Until the hose has been found, the call from OnEnabled does nothing, so the first connection
    // is made here.
    ConnectTube();
}

void ShowerTool::ConnectTube() {
    if (tube_) {
        tube_->Owner().SetActive(true);
        tube_->ConnectTube(*tubeConnection);
    }
}

void ShowerTool::OnDisabled() {
    if (tube_) {
        // The connector must leave the tool first; otherwise it would stay a child of a hidden
        // object.
        tube_->DisconnectTube();
        tube_->Owner().SetActive(false);
    }
}

} // namespace wenla
