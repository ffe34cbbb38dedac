#include "minigames/tasks/props/tube.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

// Both for one fixed step.
constexpr Vec2 kFall{0, -0.012f};
constexpr float kKeptSpeed = 0.9f;
constexpr int kRelaxations = 12;

} // namespace

void Tube::Describe(TypeTable<Tube>& type) {
    type.Field("jointCount", &Tube::jointCount)
        .Required("lr", &Tube::lr)
        .Required("connectorJoint", &Tube::connectorJoint)
        .Required("anchorJoint", &Tube::anchorJoint)
        .Required("fixedPos", &Tube::fixedPos)
        .Field("lineDistCoef", &Tube::lineDistCoef)
        .Field("firtsPointDistCoef", &Tube::firtsPointDistCoef);
}

void Tube::Validate(ContentCheck& check) const {
    check.Expect(jointCount >= 2, "jointCount must be at least 2");
}

// The end follows the tool without becoming its child, which would be destroyed with it.
void Tube::ConnectTube(SceneObject& connection) {
    connection_ = connection;
    connectorJoint->SetPosition(connection.Position());
    NormalizePoints();
    UpdateJoints();
}

void Tube::DisconnectTube() {
    connection_ = nullptr;
}

void Tube::NormalizePoints() {
    points_.clear();
    for (int index = 0; index < jointCount; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(jointCount - 1);
        const Vec2 at = Lerp(connectorJoint->Position(), anchorJoint->Position(), share);
        points_.push_back({at, at});
    }
}

void Tube::OnFixedStep() {
    for (Joint& joint : points_) {
        joint = {joint.at + (joint.at - joint.before) * kKeptSpeed + kFall, joint.at};
    }
}

void Tube::UpdateJoints() {
    if (connection_) {
        connectorJoint->SetPosition(connection_->Position());
    }
    const Vec2 from = connectorJoint->Position();
    const Vec2 to = anchorJoint->Position();
    const float link =
        lineDistCoef * firtsPointDistCoef * Distance(from, to) / static_cast<float>(jointCount - 1);
    for (int pass = 0; pass < kRelaxations; ++pass) {
        for (int index = 1; index < jointCount; ++index) {
            Vec2& near = points_[index - 1].at;
            Vec2& far = points_[index].at;
            const Vec2 slack = (far - MoveTowards(near, far, link)) * 0.5f;
            near += slack;
            far -= slack;
        }
        points_.front().at = from;
        points_.back().at = to;
    }
    std::vector<Vec2> line{fixedPos->Position()};
    for (const Joint& joint : points_) {
        line.push_back(joint.at);
    }
    lr->SetWorldPoints(std::move(line));
}

void ShowerTool::Describe(TypeTable<ShowerTool>& type) {
    type.Required("tubeConnection", &ShowerTool::tubeConnection);
}

void ShowerTool::OnStart() {
    tube_ = World::Find<Tube>(Search::IncludeInactive);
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
        tube_->DisconnectTube();
        tube_->Owner().SetActive(false);
    }
}

} // namespace wenla
