#pragma once
// Track pieces a stage places under its root object: obstacle blocks, enemy groups, multiplier
// blocks, ball rows, the closing wall and the props that keep a track lively, plus the effect
// templates the gameplay components instantiate (splats, splashes, sparkles, celebrations).
//
// Units and axes: world units; +Z runs forward along the track, +X is right, Y is up. The track
// is centred on x = 0 and 16 units wide (x in [-8, 8]): the runner steers within [-7.5, 7.5]
// and its body stays on the floor. Every position in a piece definition is local to the
// parent passed in (normally the stage root at the world origin), and is the centre of the piece's
// base: a block at y = 0 stands on the floor.
//
// Colour kinds follow the balls: 0 red, 1 green, 2 blue; an obstacle of kind 3..9 counts only
// balls of exactly that kind and wears the neutral material; kind 10 or more counts every ball.
//
// Each Add function returns the piece's root object, so a caller may adjust it further (a name,
// a tag, an extra component). All pieces are built from templates, so a piece added at scene
// build time and one instantiated later look and behave the same.

#include "content/PropShape.h"
#include "content/TrackMeasures.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace scenes {

// A block the runner must not touch; shot balls of its colour kind count its hits down.
struct ObstacleSpec {
    platform::Vector3 position{0, 0, 0};
    // Width (x), height (y), depth (z).
    platform::Vector3 size{2.5f, 2.5f, kObstacleDepth};
    // Counted hits it takes before it breaks.
    int strength = 10;
    int colorKind = 0;
    // A static block never breaks: shot balls pass it by untouched, and it shows no label.
    bool isStatic = false;
};

// A group of enemies standing in a disc of radius 3; every counted hit removes one. The group
// breaks when a counted hit finds no enemy left.
struct EnemyGroupSpec {
    platform::Vector3 position{0, 0, 0};
    int enemyCount = 10;
    int colorKind = 0;
    // The invisible box that shot balls and the runner meet, around the disc of enemies.
    platform::Vector3 hitBoxSize{kEnemyGroupHitWidth, 3.0f, kEnemyGroupHitDepth};
};

// A finish-zone block whose value (baseValue + hits / 10) sets the coin multiplier.
struct MultiplierSpec {
    platform::Vector3 position{0, 0, 0};
    // A little under a third of the track wide: a row of three across it leaves no gap a shot
    // slips through.
    platform::Vector3 size{5.2f, 2.6f, 1.0f};
    int baseValue = 1;
};

// A row of track balls along +Z, laid out by a BallSpanner on its first frame.
struct BallRowSpec {
    platform::Vector3 start{0, 0.5f, 0};
    int count = 10;
    // Distance between neighbouring balls along +Z.
    float spacing = 1.0f;
    // Ball kind: 0 red, 1 green, any other value blue.
    int ballKind = 0;
    // Diameter of one ball.
    float ballSize = 0.8f;
    // The ball template; empty means TrackBallTemplate(ballSize).
    platform::TemplatePtr ballTemplate;
};

// The wall across the end of the finish zone: touching it after the finish completes the level.
struct WallSpec {
    platform::Vector3 position{0, 0, 0};
    platform::Vector3 size{2 * kTrackHalfWidth + 4.0f, 6.0f, 1.0f};
    // A static wall ignores shot balls; a breakable one counts hits like an obstacle block.
    bool isStatic = true;
    int strength = 50;
    int colorKind = 10;
};

// A prop that turns about its own Y axis until the first tap (a spinning sign, a windmill).
struct RotatingPropSpec {
    platform::Vector3 position{0, 0, 0};
    platform::Vector3 size{1, 1, 1};
    PropShape shape = PropShape::Box;
    platform::Color color{1.0f, 0.8f, 0.1f, 1.0f};
    // Degrees per second.
    float speed = 20.0f;
};

// A block that swings sideways: x = clamp(magnitude * sin(t * frequency), minX, maxX). Its
// position's x is overwritten by the swing; y and z stay.
struct OscillatorSpec {
    platform::Vector3 position{0, 0, 0};
    platform::Vector3 size{2.0f, 2.0f, 1.0f};
    float frequency = 1.0f;
    float magnitude = 2.0f;
    float minXOffset = -5.0f;
    float maxXOffset = 5.0f;
    bool randomFrequency = false;
    // An obstacle ends a run on touch and counts hits like a block; otherwise it is decoration.
    bool isObstacle = true;
    int strength = 10;
    int colorKind = 10;
};

// A decoration that hops to a random spot near the world origin (space key or Jump()), flipping
// on longer hops.
struct JumpingPropSpec {
    platform::Vector3 position{0, 0, 0};
    platform::Vector3 size{0.8f, 0.8f, 0.8f};
    platform::Color color{0.2f, 0.9f, 1.0f, 1.0f};
};

// A flat marker that keeps pace with `target` along Z on the track's centre line (a glow
// under the runner, a finish banner that travels along).
struct FollowerSpec {
    // Empty: the follower stays put until its FollowObject is given a target (stage followers
    // get theirs on the first frame, see FollowTheRunner).
    platform::Transform* target = nullptr;
    platform::Vector3 size{2.0f, 0.05f, 2.0f};
    platform::Color color{1.0f, 1.0f, 1.0f, 0.35f};
};

platform::SceneObject& AddObstacle(platform::Transform& parent, const ObstacleSpec& def);
platform::SceneObject& AddEnemyGroup(platform::Transform& parent, const EnemyGroupSpec& def);
platform::SceneObject& AddMultiplierBlock(platform::Transform& parent, const MultiplierSpec& def);
platform::SceneObject& AddBallRow(platform::Transform& parent, const BallRowSpec& def);
platform::SceneObject& AddClosingWall(platform::Transform& parent, const WallSpec& def);
platform::SceneObject& AddRotatingProp(platform::Transform& parent, const RotatingPropSpec& def);
platform::SceneObject& AddOscillator(platform::Transform& parent, const OscillatorSpec& def);
platform::SceneObject& AddJumpingProp(platform::Transform& parent, const JumpingPropSpec& def);
platform::SceneObject& AddFollower(platform::Transform& parent, const FollowerSpec& def);
// An object carrying SlowMotion; call its DoSlowDown() from an event.
platform::SceneObject& AddSlowMotion(platform::Transform& parent);
// A glowing line across the track at `z` that slows time down once when the runner crosses it.
platform::SceneObject& AddSlowMotionGate(platform::Transform& parent, float z);

// The pieces as templates, for code that instantiates them later (Add* places these).
platform::TemplatePtr ObstacleBlockTemplate(const ObstacleSpec& def);
platform::TemplatePtr EnemyGroupTemplate(const EnemyGroupSpec& def);
platform::TemplatePtr MultiplierBlockTemplate(const MultiplierSpec& def);

// Templates, made once and shared. Effects remove themselves.
// Paint splat: a flat disc facing -Z with a Splatter (random shape, colour and spin; fades).
platform::TemplatePtr SplatTemplate();
// Splash: a burst whose child 0 carries the particle renderer the hit code tints.
platform::TemplatePtr SplashTemplate();
// Sparkle at a ball contact: child 0 carries the particle system the runner tints.
platform::TemplatePtr SparkleTemplate();
// Celebration fountain for the finish line (the runner's winBlast).
platform::TemplatePtr CelebrationTemplate();
// One enemy: child 0 has child 1 with the skinned body renderer the group recolours.
platform::TemplatePtr EnemyTemplate();
// A track ball (tag "BallObject", trigger collider, Ball, trail on child 1) of this diameter.
platform::TemplatePtr TrackBallTemplate(float diameter = 0.8f);
// The colour-blind symbol of a ball, on a ball template's root (track, ring and shot balls).
void AddBallMark(platform::SceneObject& ball);

}  // namespace scenes
