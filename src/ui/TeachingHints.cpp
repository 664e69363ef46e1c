#include "ui/TeachingHints.h"

#include <algorithm>

#include "gameplay/BallSpanner.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/Obstacle.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "state/GameControler.h"

namespace game {

bool TeachingHints::Showing(Hint which) const {
    return shown && shownHint == which;
}

void TeachingHints::OnStart() {
    runner = GetEngine().FindObjectOfType<PlayerControler>();
    if (auto* bootstrap = GetEngine().FindObjectOfType<GamePlayControler>()) {
        state = bootstrap->gameControler;
    }
    if (state) {
        // Read once, so the hints follow the level the scene began with even if the state moves
        // on.
        level = state->CurrentLevel();
    }
    Show(nullptr);
}

void TeachingHints::Show(const Hint* which) {
    shown = which != nullptr;
    if (which) {
        shownHint = *which;
    }
    if (hint) {
        hint->SetActive(shown);
    }
    if (hintText && which) {
        hintText->text = Assists::HintText(*which);
    }
}

void TeachingHints::WatchHits() {
    if (Assists::HintDone(Hint::Fire)) {
        return;
    }
    bool hit = false;
    // Compared before the counts below are refreshed: a block remembered with 3 hits and now at 2
    // was hit. Refreshing first would erase the difference.
    for (auto& [block, hitsLeft] : blocks) {
        if (block && block->hitStrength < hitsLeft) {
            hit = true;
        }
    }
    // A block that broke at once is gone from the scene but its last count was seen.
    blocks.erase(std::remove_if(blocks.begin(), blocks.end(),
                                [](const auto& entry) { return !entry.first; }),
                 blocks.end());
    for (Obstacle* each : GetEngine().FindObjectsOfType<Obstacle>()) {
        if (each->staticObstacle || each->hitStrength <= 0) {
            continue;
        }
        auto known = std::find_if(blocks.begin(), blocks.end(),
                                  [each](const auto& entry) { return entry.first == each; });
        if (known == blocks.end()) {
            blocks.emplace_back(each, each->hitStrength);
        } else {
            known->second = each->hitStrength;
        }
    }
    if (hit) {
        Assists::SetHintDone(Hint::Fire);
    }
}

void TeachingHints::WatchRowPassed(float runnerZ) {
    if (!row || Assists::HintDone(Hint::WrongColour)) {
        return;
    }
    if (runner->ballType != rowRingKind) {
        row = nullptr;  // the ring was dropped: the lesson is still to learn
        return;
    }
    // With the row's far end at z 46 the lesson counts once the runner is beyond 46.5.
    if (runnerZ > rowEndZ + 0.5f) {
        Assists::SetHintDone(Hint::WrongColour);
        row = nullptr;
    }
}

float TeachingHints::NearestBlockAhead(float runnerZ) const {
    // Negative means none found, which no accepted distance can be. With the runner at z 10,
    // blocks at 18, 25 and 45 are 8, 15 and 35 ahead: 35 is out of range and 8 wins.
    float nearest = -1.0f;
    for (Obstacle* each : GetEngine().FindObjectsOfType<Obstacle>()) {
        if (each->staticObstacle || each->hitStrength <= 0) {
            continue;
        }
        const float ahead = each->GetTransform().Position().z - runnerZ;
        if (ahead > 0.0f && ahead < kShowDistance && (nearest < 0.0f || ahead < nearest)) {
            nearest = ahead;
        }
    }
    return nearest;
}

std::pair<BallSpanner*, float> TeachingHints::NearestWrongRowAhead(float runnerZ) const {
    std::pair<BallSpanner*, float> nearest{nullptr, -1.0f};
    // Without a ring kind no row can be wrong.
    if (runner->ballType == PlayerControler::noBallType) {
        return nearest;
    }
    for (BallSpanner* each : GetEngine().FindObjectsOfType<BallSpanner>()) {
        if (each->ballType == runner->ballType || each->GetTransform().ChildCount() == 0) {
            continue;
        }
        const float ahead = each->GetTransform().Position().z - runnerZ;
        if (ahead > 0.0f && ahead < kShowDistance && (!nearest.first || ahead < nearest.second)) {
            nearest = {each, ahead};
        }
    }
    return nearest;
}

void TeachingHints::OnUpdate() {
    if (!runner || !state || level > Assists::kHintLevels || !state->GameStarted()) {
        if (shown) {
            Show(nullptr);
        }
        return;
    }
    const float runnerZ = runner->GetTransform().Position().z;
    // The watchers run before the choice below, so a lesson finished in this frame no longer
    // raises its hint.
    WatchHits();
    WatchRowPassed(runnerZ);

    const float block = Assists::HintDone(Hint::Fire) ? -1.0f : NearestBlockAhead(runnerZ);
    std::pair<BallSpanner*, float> wrong{nullptr, -1.0f};
    if (!Assists::HintDone(Hint::WrongColour)) {
        wrong = NearestWrongRowAhead(runnerZ);
    }
    // The row is kept until it is passed or the ring's kind changes, so another row does not
    // replace it midway.
    if (wrong.first && !row) {
        row = wrong.first;
        rowRingKind = runner->ballType;
        rowEndZ = wrong.first->GetTransform().Position().z;
        // Children may reach further along z than the row's own origin, so the farthest of them
        // marks the end.
        for (int i = 0; i < wrong.first->GetTransform().ChildCount(); ++i) {
            rowEndZ = std::max(rowEndZ, wrong.first->GetTransform().GetChild(i).Position().z);
        }
    }
    static constexpr Hint kFire = Hint::Fire;
    static constexpr Hint kWrong = Hint::WrongColour;
    // A row 12 ahead beats a block 20 ahead; at equal distance the fire hint shows.
    if (wrong.first && (block < 0.0f || wrong.second < block)) {
        Show(&kWrong);
    } else if (block >= 0.0f) {
        Show(&kFire);
    } else {
        Show(nullptr);
    }
}

}  // namespace game
