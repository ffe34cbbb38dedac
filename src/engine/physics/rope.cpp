/*
 * Moves a rope as a row of points that fall and are then pulled back within reach of their
 * neighbours. OnUpdate takes in joints that other code has moved, splits the frame into short
 * steps and writes the positions back. The state between frames lives in the joints.
 */
#include "engine/physics/rope.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

constexpr float kLongestStep = 1.f / 120;
constexpr int kMostSteps = 8;
constexpr int kTighteningRounds = 12;

/// How far `from` must move to be within reach of `to`. A slack rope pulls on nothing.
Vec2 Pull(Vec2 from, Vec2 to, float reach) {
    return (to - from).Normalized() * Max(Distance(from, to) - reach, 0.f);
}

} // namespace

void RopeJoint::Describe(TypeTable<RopeJoint>& type) {
    type.Field("distance", &RopeJoint::distance);
}

void Rope::Describe(TypeTable<Rope>& type) {
    type.Required("start", &Rope::start)
        .Required("end", &Rope::end)
        .Field("gravity", &Rope::gravity)
        .Field("damping", &Rope::damping)
        .Order(-1);
}

void Rope::OnUpdate() {
    const std::vector<Ref<RopeJoint>> joints = Owner().FindAllBelow<RopeJoint>();
    // Step reads the second point, so it needs at least two joints.
    if (joints.size() < 2 || !start || !end || Time::Delta() <= 0) {
        return;
    }
    for (const Ref<RopeJoint>& joint : joints) {
        if (joint->Position() != joint->placed_) {
            joint->position_ = joint->Position();
            joint->velocity_ = {};
        }
    }
    // A frame of 0.01 s takes two steps of 0.005 s. One of 0.1 s would need twelve but gets eight
    // of 1/120 s; the rest of its time is dropped, so the rope lags instead of taking coarse
    // steps.
    const int steps = Min(CeilToInt(Time::Delta() / kLongestStep), kMostSteps);
    for (int step = 0; step < steps; ++step) {
        Step(joints, Min(Time::Delta() / static_cast<float>(steps), kLongestStep));
    }
    for (const Ref<RopeJoint>& joint : joints) {
        joint->SetPosition(joint->position_);
        // Read back rather than copied, so that rounding in the object's transform is not taken
        // for a move by other code.
        joint->placed_ = joint->Position();
    }
}

void Rope::Step(const std::vector<Ref<RopeJoint>>& joints, float seconds) const {
    std::vector<Vec2> points;
    for (const Ref<RopeJoint>& joint : joints) {
        // Dividing keeps the damping from turning the velocity round, however long the step.
        joint->velocity_ = (joint->velocity_ + gravity * seconds) / (1 + damping * seconds);
        points.push_back(joint->position_ + joint->velocity_ * seconds);
    }
    points.front() = start->Position();
    const Vec2 fixedEnd = end->Position();

    for (int round = 0; round < kTighteningRounds; ++round) {
        // The first point is fixed, so the second takes the whole pull; the pairs after it share
        // theirs by halves.
        points[1] += Pull(points[1], points[0], joints[0]->distance);
        for (size_t index = 1; index + 1 < points.size(); ++index) {
            const Vec2 pull = Pull(points[index], points[index + 1], joints[index]->distance) / 2;
            points[index] += pull;
            points[index + 1] -= pull;
        }
        points.back() += Pull(points.back(), fixedEnd, joints.back()->distance);
    }

    // An end that jumps, as when a tool is taken out, must not crack the rope like a whip.
    constexpr float kTopSpeed = 25;
    for (size_t index = 0; index < points.size(); ++index) {
        // Taken from the distance really covered, so the pulls change the velocity too.
        joints[index]->velocity_ =
            MoveTowards({}, (points[index] - joints[index]->position_) / seconds, kTopSpeed);
        joints[index]->position_ = points[index];
    }
}

} // namespace wenla
