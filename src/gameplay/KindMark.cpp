/*
 * Turns the object's kind into an index into `symbols` and shows that material on a quad child.
 * OnStart and RefreshAll both go through Refresh, which builds the quad once and afterwards only
 * hides it or swaps its material. Nothing here polls, so a kind that changes later shows only
 * after another Refresh.
 */
#include "gameplay/KindMark.h"

#include "gameplay/Ball.h"
#include "gameplay/KindSymbols.h"
#include "gameplay/Obstacle.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "state/Assists.h"

namespace game {

namespace {

int Index(const std::optional<platform::SymbolShape>& shape) {
    return shape ? static_cast<int>(*shape) : -1;
}

}  // namespace

// The first match wins: a Ball, then an Obstacle, then the runner's kind. An object with neither
// component therefore gets no symbol while there is no runner or it has no ball kind yet.
int KindMark::SymbolIndex() const {
    if (const Ball* ball = Owner().GetComponent<Ball>()) {
        return Index(BallSymbol(ball->ballType));
    }
    if (const Obstacle* obstacle = Owner().GetComponent<Obstacle>()) {
        return obstacle->staticObstacle ? -1 : Index(BlockSymbol(obstacle->obstacleColorType));
    }
    const PlayerControler* runner = GetEngine().FindObjectOfType<PlayerControler>();
    if (!runner || runner->ballType == PlayerControler::noBallType) {
        return -1;
    }
    return Index(BallSymbol(runner->ballType));
}

void KindMark::OnStart() {
    Refresh();
}

void KindMark::Refresh() {
    const int symbol = Assists::ColourBlind() ? SymbolIndex() : -1;
    // A symbol whose material was not set is treated like no symbol. The index test must come
    // first, since -1 cannot index the array.
    if (symbol < 0 || !symbols[static_cast<size_t>(symbol)]) {
        if (mark) {
            mark->SetActive(false);
        }
        shownSymbol = -1;
        return;
    }
    if (!mark) {
        platform::SceneObject& quad = GetEngine().CreateObject("KindMark", &GetTransform());
        quad.GetTransform().SetLocalPosition(position);
        quad.GetTransform().SetLocalEulerAngles(eulerAngles);
        quad.GetTransform().SetLocalScale(platform::Vector3(size));
        quad.AddComponent<platform::MeshRenderer>(platform::MeshKind::Quad);
        mark = &quad;
    }
    mark->GetComponent<platform::MeshRenderer>()->SetSharedMaterial(
        symbols[static_cast<size_t>(symbol)]);
    mark->SetActive(true);
    shownSymbol = symbol;
}

void KindMark::RefreshAll(platform::Engine& engine) {
    for (KindMark* each : engine.FindObjectsOfType<KindMark>()) {
        each->Refresh();
    }
}

}  // namespace game
