#include "scenes/TrackPieces.h"

#include "platform/core/Engine.h"

namespace scenes {
namespace {

platform::SceneObject& AddEmpty(platform::Transform& parent, const char* name,
                                const platform::Vector3& position) {
    platform::SceneObject& object = parent.Object().GetEngine().CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

}  // namespace

// First cut: the pieces are placed as empty objects until their components land.
platform::SceneObject& AddObstacle(platform::Transform& parent, const ObstacleSpec& spec) {
    return AddEmpty(parent, "Obstacle", spec.position);
}
platform::SceneObject& AddEnemyGroup(platform::Transform& parent, const EnemyGroupSpec& spec) {
    return AddEmpty(parent, "EnemyGroup", spec.position);
}
platform::SceneObject& AddMultiplierBlock(platform::Transform& parent, const MultiplierSpec& spec) {
    return AddEmpty(parent, "Multiplier", spec.position);
}
platform::SceneObject& AddBallRow(platform::Transform& parent, const BallRowSpec& spec) {
    return AddEmpty(parent, "BallRow", spec.start);
}
platform::SceneObject& AddClosingWall(platform::Transform& parent, const WallSpec& spec) {
    return AddEmpty(parent, "ClosingWall", spec.position);
}
platform::SceneObject& AddRotatingProp(platform::Transform& parent, const RotatingPropSpec& spec) {
    return AddEmpty(parent, "RotatingProp", spec.position);
}
platform::SceneObject& AddOscillator(platform::Transform& parent, const OscillatorSpec& spec) {
    return AddEmpty(parent, "Oscillator", spec.position);
}
platform::SceneObject& AddJumpingProp(platform::Transform& parent, const JumpingPropSpec& spec) {
    return AddEmpty(parent, "JumpingProp", spec.position);
}
platform::SceneObject& AddFollower(platform::Transform& parent, const FollowerSpec&) {
    return AddEmpty(parent, "Follower", {0, 0, 0});
}
platform::SceneObject& AddSlowMotion(platform::Transform& parent) {
    return AddEmpty(parent, "SlowMotion", {0, 0, 0});
}

platform::TemplatePtr SplatTemplate() {
    return nullptr;
}
platform::TemplatePtr SplashTemplate() {
    return nullptr;
}
platform::TemplatePtr SparkleTemplate() {
    return nullptr;
}
platform::TemplatePtr CelebrationTemplate() {
    return nullptr;
}
platform::TemplatePtr EnemyTemplate() {
    return nullptr;
}
platform::TemplatePtr TrackBallTemplate(float) {
    return nullptr;
}

}  // namespace scenes
