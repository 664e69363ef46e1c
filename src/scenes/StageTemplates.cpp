
#include "scenes/StageTemplates.h"

#include "gameplay/LevelDesigner.h"
#include "gameplay/Stage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/TrackPieces.h"

namespace scenes {

namespace {

constexpr float kFloorWidth = 2 * kTrackHalfWidth;

void AddFloor(platform::SceneObject& root, float length) {
    platform::SceneObject& floor = root.GetEngine().CreateObject("Track", &root.GetTransform());
    floor.GetTransform().SetLocalPosition({0.0f, -0.1f, length * 0.5f - 5.0f});
    floor.GetTransform().SetLocalScale({kFloorWidth, 0.2f, length});
    auto* renderer = floor.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    renderer->SetSharedMaterial(
        std::make_shared<platform::Material>("Track", platform::Color{0.82f, 0.86f, 0.92f, 1}));
    floor.AddComponent<platform::BoxCollider>();
    floor.AddComponent<game::Stage>();
}

void AddFinish(platform::SceneObject& root, float z) {
    platform::Engine& engine = root.GetEngine();
    platform::SceneObject& finish = engine.CreateObject("Finish", &root.GetTransform());
    finish.SetTag("LevelComplete");
    finish.GetTransform().SetLocalPosition({0.0f, 1.0f, z});
    auto* trigger = finish.AddComponent<platform::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = {2 * 7.5f + 2.0f, 4.0f, 0.5f};
    // A chequered-looking band across the floor so the finish reads from afar.
    platform::SceneObject& band = engine.CreateObject("Band", &finish.GetTransform());
    band.GetTransform().SetLocalPosition({0.0f, -1.08f, 0.0f});
    band.GetTransform().SetLocalScale({kFloorWidth, 0.02f, 1.0f});
    band.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box)
        ->SetSharedMaterial(
            std::make_shared<platform::Material>("FinishBand", platform::Color{1, 0.85f, 0.1f, 1}));
}

}  // namespace

platform::TemplatePtr MakeStageTemplate(const StageData& stage, const std::string& name) {
    return platform::MakeTemplate(name, [stage](platform::SceneObject& root) {
        platform::Transform& parent = root.GetTransform();
        AddFloor(root, stage.length);
        for (const StageBallRow& row : stage.ballRows) {
            BallRowSpec spec;
            spec.start = {row.x, 0.5f, row.z};
            spec.count = row.count;
            spec.spacing = row.spacing;
            spec.ballKind = row.kind;
            AddBallRow(parent, spec);
        }
        for (const StageObstacle& o : stage.obstacles) {
            ObstacleSpec spec;
            spec.position = {o.x, 0.0f, o.z};
            spec.size.x = o.width;
            spec.strength = o.strength;
            spec.colorKind = o.kind;
            spec.isStatic = o.isStatic;
            AddObstacle(parent, spec);
        }
        for (const StageEnemyGroup& g : stage.enemyGroups) {
            EnemyGroupSpec spec;
            spec.position = {g.x, 0.0f, g.z};
            spec.enemyCount = g.count;
            spec.colorKind = g.kind;
            AddEnemyGroup(parent, spec);
        }
        AddFinish(root, stage.finishZ);
        for (const StageMultiplier& m : stage.multipliers) {
            MultiplierSpec spec;
            spec.position = {m.x, 0.0f, m.z};
            spec.baseValue = m.base;
            AddMultiplierBlock(parent, spec);
        }
        WallSpec wall;
        wall.position = {0.0f, 0.0f, stage.wall.z};
        wall.isStatic = stage.wall.isStatic;
        AddClosingWall(parent, wall);
    });
}

std::vector<platform::TemplatePtr> LoadStageTemplates(const std::string& assetDir) {
    std::vector<platform::TemplatePtr> stages;
    for (int n = 1; n <= game::LevelDesigner::kStageCount; ++n) {
        std::string file = "stage" + std::to_string(n) + ".json";
        StageData data;
        std::string error;
        if (LoadStageFile(assetDir + "/stages/" + file, data, error)) {
            stages.push_back(MakeStageTemplate(data, "Stage" + std::to_string(n)));
        } else {
            platform::Log::Error("stage file " + error);
            stages.push_back(nullptr);
        }
    }
    return stages;
}

}  // namespace scenes
