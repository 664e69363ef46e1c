/*
 * Builds the pieces of a stage from scene objects, meshes, colliders and gameplay components.
 * Obstacles, enemy groups and multiplier blocks are described as templates and copied under the
 * parent by Place, while the simpler pieces are created there directly. The closing wall and the
 * solid oscillator are ordinary obstacles adjusted after AddObstacle returns, so a change in
 * BuildBlock reaches them too. Components are wired by raw pointers to objects within the same
 * piece, which is why the parts are made before the components that refer to them are filled in.
 */
#include "scenes/TrackPieces.h"

#include <algorithm>
#include <string>

#include "gameplay/BallSpanner.h"
#include "gameplay/BreakBurst.h"
#include "gameplay/FollowObject.h"
#include "gameplay/JumpAndFlip.h"
#include "gameplay/Multiplier.h"
#include "gameplay/MultiplierGlow.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Ossilator.h"
#include "gameplay/RotateObject.h"
#include "gameplay/SlowMotion.h"
#include "gameplay/SlowMotionGate.h"
#include "gameplay/SpanEnimies.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "scenes/AidLooks.h"
#include "scenes/TrackLooks.h"

namespace scenes {
namespace {

using platform::SceneObject;
using platform::Vector3;

// Worn by blocks, and through them by the closing wall and solid oscillators, and by enemy groups.
// Multiplier blocks get no tag here.
constexpr const char* kObstacleTag = "Obstacle";

// The parent is given at creation, so positions and scales set on the result afterwards are
// relative to it.
SceneObject& Child(SceneObject& parent, const char* name) {
    return parent.GetEngine().CreateObject(name, &parent.GetTransform());
}

// A copy of `made` under `parent` at a local position. The pieces are our own templates, made
// in code: a missing one is a bug, not bad data.
SceneObject& Place(platform::Transform& parent, const platform::TemplatePtr& made,
                   const Vector3& position) {
    // The position is applied to the copy and not inside the template, so a template's builder can
    // ignore its spec's position.
    SceneObject* copy = parent.Object().GetEngine().Instantiate(made, &parent);
    JR_ASSERT(copy != nullptr, "a track piece template under " + parent.Object().Name());
    copy->GetTransform().SetLocalPosition(position);
    return *copy;
}

// A label just in front of a face at depth z, facing the runner (-Z).
platform::TextMesh* AddLabel(SceneObject& owner, const Vector3& at, float lineHeight) {
    // No text is set here: the caller passes the returned pointer to the gameplay component that
    // owns the number.
    SceneObject& label = Child(owner, "Label");
    label.GetTransform().SetLocalPosition(at);
    auto* text = label.AddComponent<platform::TextMesh>();
    text->characterSize = lineHeight;
    text->color = platform::colors::white;
    return text;
}

// Keeps sizes usable: a zero or negative size would keep the collider out of physics.
Vector3 SaneSize(const Vector3& size, const char* piece) {
    Vector3 fixed = size;
    for (int i = 0; i < 3; ++i) {
        // The negated comparison also catches NaN, which fails every ordering test. Each axis is
        // mended on its own: {2, 0, 1} becomes {2, 1, 1}.
        if (!(fixed[i] > 0.01f)) {
            fixed[i] = 1.0f;
        }
    }
    if (fixed != size) {
        platform::Log::Warning(std::string(piece) + ": size must be positive; using 1 instead");
    }
    return fixed;
}

// Root: collider and Obstacle, scale 1 (the pulse scales the root, and splats parented to it keep
// their sizes). Child "Body": the coloured box. Child "Label": the remaining hits.
void BuildBlock(SceneObject& root, const ObstacleSpec& def) {
    const Vector3 size = SaneSize(def.size, "obstacle");
    root.SetTag(kObstacleTag);
    auto* collider = root.AddComponent<platform::BoxCollider>();
    collider->size = size;
    // Raised by half the height so the block stands on the root's origin: with a height of 3 it
    // covers y from 0 to 3. The body below uses the same offset and size, and the two must change
    // together or balls would hit something other than what is seen.
    collider->center = {0, size.y / 2, 0};
    SceneObject& body = Child(root, "Body");
    auto* renderer = body.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    body.GetTransform().SetLocalPosition({0, size.y / 2, 0});
    body.GetTransform().SetLocalScale(size);
    auto* obstacle = root.AddComponent<game::Obstacle>();
    obstacle->strength = def.strength;
    obstacle->obstacleColorType = def.colorKind;
    obstacle->staticObstacle = def.isStatic;
    // These lists and materials are shared by all blocks; recolouring one of them in place would
    // recolour every block that wears it.
    obstacle->materials = looks::ObstacleMaterials();
    obstacle->staticMaterial = looks::StaticObstacleMaterial();
    obstacle->mr = renderer;
    // The label sits 0.02 in front of the -Z face so the box does not hide it. Its height follows
    // the smaller of width and height, so it suits narrow and low blocks alike: a block 4 wide and
    // 2 high gets 0.9.
    obstacle->tm =
        AddLabel(root, {0, size.y / 2, -size.z / 2 - 0.02f}, std::min(size.x, size.y) * 0.45f);
    obstacle->splatter = SplatTemplate();
    obstacle->splatter01 = SplashTemplate();
    // The colour-blind symbol sits above the count on the face the runner sees.
    looks::AddKindMark(root, {0, size.y * 0.82f, -size.z / 2 - 0.03f}, {0, 0, 0},
                       std::min(size.x, size.y) * 0.28f);
    // The burst needs the body's renderer, so it comes after the body has been made.
    auto* burst = root.AddComponent<game::BreakBurst>();
    burst->burst = looks::BreakBurstTemplate();
    burst->body = renderer;
}

}  // namespace

platform::TemplatePtr ObstacleBlockTemplate(const ObstacleSpec& def) {
    // The spec is captured by value, because the template can outlive the caller's spec.
    return platform::MakeTemplate("Obstacle", [def](SceneObject& root) { BuildBlock(root, def); });
}

platform::TemplatePtr EnemyGroupTemplate(const EnemyGroupSpec& def) {
    return platform::MakeTemplate("EnemyGroup", [def](SceneObject& root) {
        // The checked size drives the collider, the pad and the heights of label and symbol, so a
        // bad hit box is replaced in all of them alike.
        const Vector3 box = SaneSize(def.hitBoxSize, "enemy group");
        root.SetTag(kObstacleTag);
        auto* collider = root.AddComponent<platform::BoxCollider>();
        collider->size = box;
        collider->center = {0, box.y / 2, 0};
        // A coloured pad under the group shows which balls count.
        SceneObject& pad = Child(root, "Pad");
        auto* renderer = pad.AddComponent<platform::MeshRenderer>(platform::MeshKind::Cylinder);
        pad.GetTransform().SetLocalPosition({0, 0.05f, 0});
        // The pad takes its width and depth from the hit box, so its extent on the floor shows
        // where the group can be hit.
        pad.GetTransform().SetLocalScale({box.x, 0.1f, box.z});
        auto* obstacle = root.AddComponent<game::Obstacle>();
        // Sets the group apart from plain blocks, which leave this field at its default.
        obstacle->obstacleType = 1;
        obstacle->obstacleColorType = def.colorKind;
        obstacle->materials = looks::ObstacleMaterials();
        obstacle->staticMaterial = looks::StaticObstacleMaterial();
        obstacle->mr = renderer;
        // The label floats one unit above the hit box, clear of the box itself; the symbol further
        // down goes higher still, at 2.4 above it.
        obstacle->tm = AddLabel(root, {0, box.y + 1.0f, -box.z / 2}, 1.4f);
        obstacle->splatter = SplatTemplate();
        obstacle->splatter01 = SplashTemplate();
        // The enemies stand under their own object, which is the obstacle's container.
        SceneObject& enemies = Child(root, "Enemies");
        auto* group = enemies.AddComponent<game::SpanEnimies>();
        group->enimyCount = def.enemyCount;
        group->enimyObject = EnemyTemplate();
        // The group and the obstacle refer to each other: the group gets the obstacle and its
        // label, and the obstacle gets the enemies' object as container. The obstacle and its
        // label must therefore exist before this point.
        group->tm = obstacle->tm;
        group->o = obstacle;
        obstacle->enimyContainer = &enemies;
        looks::AddKindMark(root, {0, box.y + 2.4f, -box.z / 2}, {0, 0, 0}, 1.2f);
    });
}

platform::TemplatePtr MultiplierBlockTemplate(const MultiplierSpec& def) {
    return platform::MakeTemplate("Multiplier", [def](SceneObject& root) {
        // The block has the same layout as an obstacle, a collider on the unscaled root and a
        // scaled body as its child, but carries a Multiplier in place of an Obstacle.
        const Vector3 size = SaneSize(def.size, "multiplier block");
        auto* collider = root.AddComponent<platform::BoxCollider>();
        collider->size = size;
        collider->center = {0, size.y / 2, 0};
        SceneObject& body = Child(root, "Body");
        auto* renderer = body.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
        // A fresh material for this block, unlike the shared obstacle materials, so changing its
        // colour leaves other blocks alone.
        renderer->SetSharedMaterial(
            looks::Solid("Multiplier", looks::MultiplierColor(def.baseValue)));
        body.GetTransform().SetLocalPosition({0, size.y / 2, 0});
        body.GetTransform().SetLocalScale(size);
        // The halo of the block hit last: a slightly larger see-through shell around the body.
        SceneObject& halo = Child(body, "Halo");
        halo.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box)
            ->SetSharedMaterial(looks::Solid("MultiplierHalo", {1.0f, 0.95f, 0.6f, 0.35f},
                                             platform::MaterialShader::Transparent));
        // The halo is a child of the body, so these are factors of the block's size and not
        // lengths: a body 2 wide gets a halo 2.36 wide. Depth is widened more, so the shell still
        // stands out in front of a thin block.
        halo.GetTransform().SetLocalScale({1.18f, 1.18f, 1.4f});
        auto* glow = root.AddComponent<game::MultiplierGlow>();
        glow->body = renderer;
        glow->halo = &halo;
        auto* burst = root.AddComponent<game::BreakBurst>();
        burst->burst = looks::BreakBurstTemplate();
        burst->body = renderer;
        auto* block = root.AddComponent<game::Multiplier>();
        // The same base value picks the colour above, so blocks of equal value look alike.
        block->multiplierIndex = def.baseValue;
        block->tm =
            AddLabel(root, {0, size.y / 2, -size.z / 2 - 0.02f}, std::min(size.x, size.y) * 0.4f);
        block->splatter = SplatTemplate();
        block->splatter01 = SplashTemplate();
    });
}

SceneObject& AddObstacle(platform::Transform& parent, const ObstacleSpec& def) {
    // A new template is built for each call, since size, strength and colour are fixed inside it.
    return Place(parent, ObstacleBlockTemplate(def), def.position);
}

SceneObject& AddEnemyGroup(platform::Transform& parent, const EnemyGroupSpec& def) {
    return Place(parent, EnemyGroupTemplate(def), def.position);
}

SceneObject& AddMultiplierBlock(platform::Transform& parent, const MultiplierSpec& def) {
    return Place(parent, MultiplierBlockTemplate(def), def.position);
}

SceneObject& AddBallRow(platform::Transform& parent, const BallRowSpec& def) {
    SceneObject& row = parent.Object().GetEngine().CreateObject("BallRow", &parent);
    row.GetTransform().SetLocalPosition(def.start);
    // The row object holds only the spanner and its settings; no ball is created in this function.
    auto* spanner = row.AddComponent<game::BallSpanner>();
    spanner->ballCount = def.count;
    spanner->gap = def.spacing;
    spanner->ballType = def.ballKind;
    // A template in the spec wins, and ballSize then has no effect; without one, a track ball of
    // that diameter is made.
    spanner->ballObject = def.ballTemplate ? def.ballTemplate : TrackBallTemplate(def.ballSize);
    return row;
}

SceneObject& AddClosingWall(platform::Transform& parent, const WallSpec& def) {
    ObstacleSpec block;
    block.position = def.position;
    block.size = def.size;
    block.strength = def.strength;
    block.colorKind = def.colorKind;
    block.isStatic = def.isStatic;
    // Goes through AddObstacle, so the wall gets the size check, tag, label, symbol and burst of
    // any block.
    SceneObject& wall = AddObstacle(parent, block);
    wall.SetName("ClosingWall");
    if (auto* obstacle = wall.GetComponent<game::Obstacle>()) {
        // Points this copy at the wall's tiled material in place of the stone BuildBlock gave it.
        // The shared stone material itself is untouched, so other static blocks keep their look.
        obstacle->staticMaterial = looks::ClosingWallMaterial();
    }
    return wall;
}

SceneObject& AddRotatingProp(platform::Transform& parent, const RotatingPropSpec& def) {
    SceneObject& prop = parent.Object().GetEngine().CreateObject("RotatingProp", &parent);
    prop.GetTransform().SetLocalPosition(def.position);
    // The mesh sits on a child and the rotation on the parent, so the body keeps its own offset
    // and scale while the prop turns around its origin on the floor.
    SceneObject& body = Child(prop, "Body");
    // Box also serves for a shape value outside the enum, as the switch has no default case.
    platform::MeshKind kind = platform::MeshKind::Box;
    switch (def.shape) {
        case PropShape::Box:
            kind = platform::MeshKind::Box;
            break;
        case PropShape::Sphere:
            kind = platform::MeshKind::Sphere;
            break;
        case PropShape::Cylinder:
            kind = platform::MeshKind::Cylinder;
            break;
        case PropShape::Capsule:
            kind = platform::MeshKind::Capsule;
            break;
    }
    body.AddComponent<platform::MeshRenderer>(kind)->SetSharedMaterial(
        looks::Solid("Prop", def.color));
    body.GetTransform().SetLocalPosition({0, def.size.y / 2, 0});
    // The size is used as given, without SaneSize: there is no collider here for a zero size to
    // upset.
    body.GetTransform().SetLocalScale(def.size);
    prop.AddComponent<game::RotateObject>()->speed = def.speed;
    return prop;
}

SceneObject& AddOscillator(platform::Transform& parent, const OscillatorSpec& def) {
    SceneObject* swinging = nullptr;
    // A solid one is a complete obstacle with collider, tag and hit count. Otherwise it is a plain
    // sphere without a collider, and strength and colorKind are ignored.
    if (def.isObstacle) {
        ObstacleSpec block;
        block.position = def.position;
        block.size = def.size;
        block.strength = def.strength;
        block.colorKind = def.colorKind;
        swinging = &AddObstacle(parent, block);
    } else {
        swinging = &parent.Object().GetEngine().CreateObject("Swinger", &parent);
        swinging->GetTransform().SetLocalPosition(def.position);
        SceneObject& body = Child(*swinging, "Body");
        body.AddComponent<platform::MeshRenderer>(platform::MeshKind::Sphere)
            ->SetSharedMaterial(looks::Solid("Swinger", {0.3f, 0.95f, 0.8f, 1}));
        body.GetTransform().SetLocalPosition({0, def.size.y / 2, 0});
        body.GetTransform().SetLocalScale(def.size);
    }
    // Both kinds get the swing on their root, so collider, body and label move together.
    auto* swing = swinging->AddComponent<game::Ossilator>();
    swing->frequency = def.frequency;
    swing->magnitude = def.magnitude;
    swing->minXOffset = def.minXOffset;
    swing->maxXOffset = def.maxXOffset;
    swing->randomFrequency = def.randomFrequency;
    return *swinging;
}

SceneObject& AddJumpingProp(platform::Transform& parent, const JumpingPropSpec& def) {
    SceneObject& prop = parent.Object().GetEngine().CreateObject("JumpingProp", &parent);
    prop.GetTransform().SetLocalPosition(def.position);
    // The mesh is on the root itself, with no raised child, so the position is the box's centre. A
    // caller that wants it to rest on the floor passes half its height as y: size 2 needs y = 1.
    prop.GetTransform().SetLocalScale(def.size);
    prop.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box)
        ->SetSharedMaterial(looks::Solid("JumpingProp", def.color));
    prop.AddComponent<game::JumpAndFlip>();
    return prop;
}

SceneObject& AddFollower(platform::Transform& parent, const FollowerSpec& def) {
    SceneObject& follower = parent.Object().GetEngine().CreateObject("Follower", &parent);
    SceneObject& body = Child(follower, "Glow");
    body.AddComponent<platform::MeshRenderer>(platform::MeshKind::Cylinder)
        ->SetSharedMaterial(
            looks::Solid("FollowerGlow", def.color, platform::MaterialShader::Transparent));
    // The stage floor's top is at y = 0, so the disc's centre is lifted a little to keep it from
    // lying level with the floor.
    body.GetTransform().SetLocalPosition({0, 0.03f, 0});
    body.GetTransform().SetLocalScale(def.size);
    auto* follow = follower.AddComponent<game::FollowObject>();
    // Without a target the component is left with its default and something else must supply one;
    // the stage templates add FollowTheRunner to the returned object for this.
    if (def.target) {
        follow->followObject = &def.target->Object();
    }
    return follower;
}

// Only the component on an otherwise empty object, with no mesh or collider, so it cannot be seen
// or touched until a caller adds more, as AddSlowMotionGate does.
SceneObject& AddSlowMotion(platform::Transform& parent) {
    SceneObject& object = parent.Object().GetEngine().CreateObject("SlowMotion", &parent);
    object.AddComponent<game::SlowMotion>();
    return object;
}

SceneObject& AddSlowMotionGate(platform::Transform& parent, float z) {
    SceneObject& gate = AddSlowMotion(parent);
    gate.SetName("SlowMotionGate");
    gate.GetTransform().SetLocalPosition({0.0f, 1.0f, z});
    auto* trigger = gate.AddComponent<platform::BoxCollider>();
    trigger->isTrigger = true;
    // Two units wider than the track, so one unit hangs over each edge and a runner at the very
    // side still crosses it. Centred at y = 1 and 2 high, it reaches from the floor to y = 2.
    trigger->size = {2 * kTrackHalfWidth + 2.0f, 2.0f, 0.5f};
    gate.AddComponent<game::SlowMotionGate>();
    SceneObject& glow = Child(gate, "Glow");
    // Relative to the gate at y = 1, this puts the strip's centre at y = 0.03. Being 0.02 thick,
    // it spans 0.02 to 0.04, just above the floor.
    glow.GetTransform().SetLocalPosition({0.0f, -0.97f, 0.0f});
    glow.GetTransform().SetLocalScale({2 * kTrackHalfWidth, 0.02f, 0.8f});
    glow.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box)
        ->SetSharedMaterial(looks::Solid("SlowMotionGlow", {0.45f, 0.85f, 1.0f, 0.55f},
                                         platform::MaterialShader::Transparent));
    return gate;
}

}  // namespace scenes
