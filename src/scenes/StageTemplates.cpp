
#include "scenes/StageTemplates.h"

#include <memory>

#include "gameplay/FollowTheRunner.h"
#include "gameplay/LevelGate.h"
#include "gameplay/Stage.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprites.h"
#include "scenes/TrackPieces.h"

namespace scenes {

namespace {

constexpr float kFloorWidth = 2 * kTrackHalfWidth;

glm::vec4 Vec(const platform::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

platform::MaterialPtr Paint(const char* name, platform::Color color,
                            std::shared_ptr<const platform::Bitmap> texture = nullptr) {
    auto material = std::make_shared<platform::Material>(name, color);
    material->texture = std::move(texture);
    return material;
}

// The lit shader brightens upward faces by about half again, so the colours here are darker
// than they show. Drawn when first shown, once per process: every stage load shares the same
// pictures, and the GPU's copy is the one kept.
const std::shared_ptr<const platform::Bitmap>& TrackTexture() {
    static const std::shared_ptr<const platform::Bitmap> texture =
        std::make_shared<const platform::Bitmap>(platform::Bitmap::Deferred(512, 512, [] {
            return platform::Sprites::LaneTile(
                512, Vec({0.63f, 0.61f, 0.69f, 1}), Vec({0.57f, 0.54f, 0.66f, 1}),
                Vec({0.72f, 0.72f, 0.74f, 1}), Vec({0.36f, 0.29f, 0.59f, 1}), 4);
        }));
    return texture;
}

const std::shared_ptr<const platform::Bitmap>& FinishTexture() {
    static const std::shared_ptr<const platform::Bitmap> texture =
        std::make_shared<const platform::Bitmap>(platform::Bitmap::Deferred(256, 256, [] {
            return platform::Sprites::TrackTile(256, platform::Sprites::TilePattern::Checker,
                                                glm::vec4(1.0f), Vec({0.16f, 0.16f, 0.22f, 1}), 8);
        }));
    return texture;
}

// Scenery only: no colliders, so nothing here takes part in play.
void AddScenery(platform::SceneObject& parent, const char* name, platform::MeshKind kind,
                platform::Vector3 position, platform::Vector3 scale,
                const platform::MaterialPtr& material) {
    platform::SceneObject& part = parent.GetEngine().CreateObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalScale(scale);
    part.AddComponent<platform::MeshRenderer>(kind)->SetSharedMaterial(material);
}

// The floor reaches this far behind the runner's start (at z 0): far enough that the camera's
// view at the start shows track down to the bottom of the tallest phone screens, not water.
constexpr float kFloorBehindStart = 15.0f;

void AddFloor(platform::SceneObject& root, float stageLength) {
    // The stage's length counts from 5 behind the start line.
    const float end = stageLength - 5.0f;
    const float length = end + kFloorBehindStart;
    const float middle = 0.5f * (end - kFloorBehindStart);
    platform::SceneObject& floor = root.GetEngine().CreateObject("Track", &root.GetTransform());
    floor.GetTransform().SetLocalPosition({0.0f, -0.1f, middle});
    floor.GetTransform().SetLocalScale({kFloorWidth, 0.2f, length});
    auto* renderer = floor.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    // The stage sets the texture's repeat from the track length.
    renderer->SetSharedMaterial(Paint("Track", platform::colors::white, TrackTexture()));
    floor.AddComponent<platform::BoxCollider>();
    floor.AddComponent<game::Stage>();

    // The track stands on a plinth over water, with low rails along both sides.
    AddScenery(root, "Plinth", platform::MeshKind::Box, {0.0f, -1.2f, middle},
               {kFloorWidth + 0.3f, 2.0f, length}, Paint("Plinth", {0.47f, 0.40f, 0.78f, 1}));
    const platform::MaterialPtr rail = Paint("Rail", {0.69f, 0.40f, 0.24f, 1});
    for (float side : {-1.0f, 1.0f}) {
        AddScenery(root, "Rail", platform::MeshKind::Box,
                   {side * (kTrackHalfWidth + 0.15f), 0.05f, middle}, {0.3f, 0.3f, length}, rail);
    }
    AddScenery(root, "Water", platform::MeshKind::Box, {0.0f, -2.0f, middle},
               {600.0f, 0.1f, length + 600.0f}, Paint("Water", {0.15f, 0.41f, 0.59f, 1}));
}

void AddFinish(platform::SceneObject& root, float z) {
    platform::Engine& engine = root.GetEngine();
    platform::SceneObject& finish = engine.CreateObject("Finish", &root.GetTransform());
    finish.SetTag("LevelComplete");
    finish.GetTransform().SetLocalPosition({0.0f, 1.0f, z});
    auto* trigger = finish.AddComponent<platform::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {2 * 7.5f + 2.0f, 4.0f, 0.5f};
    // A chequered band across the floor so the finish reads from afar: eight squares across;
    // repeating the texture depth / width times along its two units of depth keeps them square.
    platform::SceneObject& band = engine.CreateObject("Band", &finish.GetTransform());
    band.GetTransform().SetLocalPosition({0.0f, -1.08f, 0.0f});
    band.GetTransform().SetLocalScale({kFloorWidth, 0.02f, 2.0f});
    platform::MaterialPtr chequer = Paint("FinishBand", platform::colors::white, FinishTexture());
    chequer->SetFloat("_Tiling", 2.0f / kFloorWidth);
    band.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box)->SetSharedMaterial(chequer);
}

// A hazard kept for later levels: the level designer removes it below `fromLevel`.
void GateFromLevel(platform::SceneObject& piece, int fromLevel) {
    if (fromLevel > 1) {
        piece.AddComponent<game::LevelGate>()->fromLevel = fromLevel;
    }
}

void AddProps(platform::Transform& parent, const StageProps& props) {
    for (const StageRotatingProp& p : props.rotating) {
        AddRotatingProp(parent, {.position = {p.x, 0.0f, p.z},
                                 .size = {p.width, p.height, p.width},
                                 .shape = p.shape,
                                 .speed = p.speed});
    }
    for (const StageOscillator& p : props.oscillating) {
        AddOscillator(parent, {.position = {0.0f, 0.0f, p.z},
                               .size = {p.width, 2.0f, 1.0f},
                               .frequency = p.frequency,
                               .magnitude = p.magnitude,
                               .minXOffset = p.minX,
                               .maxXOffset = p.maxX,
                               .randomFrequency = p.randomFrequency,
                               .isObstacle = p.isObstacle,
                               .strength = p.strength,
                               .colorKind = p.kind});
    }
    for (const StageJumpingProp& p : props.jumping) {
        AddJumpingProp(parent,
                       {.position = {p.x, p.size * 0.5f, p.z}, .size = platform::Vector3(p.size)});
    }
    for (const StageFollower& p : props.following) {
        AddFollower(parent, {.size = {p.width, 0.05f, p.width}})
            .AddComponent<game::FollowTheRunner>();
    }
    for (const StageSlowMotion& p : props.slowMotion) {
        AddSlowMotionGate(parent, p.z);
    }
}

}  // namespace

platform::TemplatePtr MakeStageTemplate(const StageData& stage, const std::string& name) {
    return platform::MakeTemplate(name, [stage](platform::SceneObject& root) {
        platform::Transform& parent = root.GetTransform();
        AddFloor(root, stage.length);
        for (const StageBallRow& row : stage.ballRows) {
            BallRowSpec def;
            def.start = {row.x, 0.5f, row.z};
            def.count = row.count;
            def.spacing = row.spacing;
            def.ballKind = row.kind;
            AddBallRow(parent, def);
        }
        for (const StageObstacle& o : stage.obstacles) {
            ObstacleSpec def;
            def.position = {o.x, 0.0f, o.z};
            def.size.x = o.width;
            def.strength = o.strength;
            def.colorKind = o.kind;
            def.isStatic = o.isStatic;
            GateFromLevel(AddObstacle(parent, def), o.fromLevel);
        }
        for (const StageEnemyGroup& g : stage.enemyGroups) {
            EnemyGroupSpec def;
            def.position = {g.x, 0.0f, g.z};
            def.enemyCount = g.count;
            def.colorKind = g.kind;
            GateFromLevel(AddEnemyGroup(parent, def), g.fromLevel);
        }
        AddFinish(root, stage.finishZ);
        for (const StageMultiplier& m : stage.multipliers) {
            MultiplierSpec def;
            def.position = {m.x, 0.0f, m.z};
            def.baseValue = m.base;
            AddMultiplierBlock(parent, def);
        }
        WallSpec wall;
        wall.position = {0.0f, 0.0f, stage.wall.z};
        wall.isStatic = stage.wall.isStatic;
        AddClosingWall(parent, wall);
        AddProps(parent, stage.props);
    });
}

StageSet LoadStageSet(const std::string& assetDir) {
    StageSet set = ReadStageSet(assetDir);
    for (size_t i = 0; i < set.slots.size(); ++i) {
        if (set.slots[i].data) {
            set.slots[i].stage =
                MakeStageTemplate(*set.slots[i].data, "Stage" + std::to_string(i + 1));
        }
    }
    return set;
}

}  // namespace scenes
