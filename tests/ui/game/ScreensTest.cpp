// The loading screen's bar and activation, the start overlay, and the coin reward animation.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HudTestScene.h"
#include "platform/ui/Image.h"
#include "ui/CoinAnimation.h"
#include "ui/LoadingScreen.h"
#include "ui/StartGame.h"

namespace {

using platform::HapticKind;
using platform::SceneObject;

// A "Brimvale" whose build is split into `steps` queued steps after the builder itself, so a
// background load reports progress 0.9 x (1 + k) / (1 + steps) after k steps.
struct LoadingBench {
    explicit LoadingBench(int steps) : engine(platform::EngineConfig{3, 540, 960}) {
        engine.Scenes().Register("Brimvale", [steps](platform::SceneBuild& build) {
            build.GetScene().CreateObject("Track");
            for (int i = 0; i < steps; ++i) {
                build.Then(
                    [&build, i] { build.GetScene().CreateObject("Part" + std::to_string(i)); });
            }
        });
        engine.Scenes().Register("Loading", [this](platform::SceneBuild& build) {
            SceneObject& screen = build.GetScene().CreateObject("LoadingScreen");
            bar = screen.AddComponent<platform::ui::Image>();
            loading = screen.AddComponent<game::LoadingScreen>();
            loading->loadObject = bar;
        });
        EXPECT_TRUE(engine.Scenes().LoadSceneNow("Loading"));
    }
    platform::Engine engine;
    // The loading scene goes when Brimvale replaces it.
    platform::Ref<platform::ui::Image> bar;
    platform::Ref<game::LoadingScreen> loading;
};

TEST(LoadingScreen, FillsToProgressOverNineTenthsAndActivatesAtPointEightOne) {
    LoadingBench bench(19);  // progress 0.045 per unit: 0.81 is reached after 17 units
    bench.engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(bench.bar->FillAmount(), 0.0f) << "the first frame shows 0";
    auto operation = bench.loading->Operation();
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->allowSceneActivation);

    bool activationSeen = false;
    for (int frame = 0; frame < 40 && bench.engine.Scenes().ActiveSceneName() == "Loading";
         ++frame) {
        const float progressBefore = operation->progress;
        bench.engine.Step(1.0 / 60);
        if (bench.engine.Scenes().ActiveSceneName() != "Loading") {
            break;
        }
        EXPECT_NEAR(bench.bar->FillAmount(), std::min(progressBefore / 0.9f, 1.0f), 1e-6f);
        if (!activationSeen) {
            EXPECT_EQ(operation->allowSceneActivation, progressBefore >= 0.81f - 1e-6f)
                << "progress " << progressBefore;
            activationSeen = operation->allowSceneActivation;
        }
    }
    EXPECT_TRUE(activationSeen);
    EXPECT_EQ(bench.engine.Scenes().ActiveSceneName(), "Brimvale");
    EXPECT_TRUE(operation->isDone);
    EXPECT_FLOAT_EQ(operation->progress, 1.0f);
}

TEST(LoadingScreen, ActivatesBeforeTheBarIsFull) {
    LoadingBench bench(9);  // 0.09 per unit: 0.81 after the ninth of ten units
    std::vector<float> fills;
    while (bench.engine.Scenes().ActiveSceneName() == "Loading" && fills.size() < 30) {
        bench.engine.Step(1.0 / 60);
        if (bench.bar) {
            fills.push_back(bench.bar->FillAmount());
        }
    }
    EXPECT_EQ(bench.engine.Scenes().ActiveSceneName(), "Brimvale");
    EXPECT_FALSE(bench.bar) << "the loading screen went with its scene";
    ASSERT_FALSE(fills.empty());
    EXPECT_LT(fills.back(), 1.0f) << "activation allowed at 0.9 of the bar, before it is full";
}

struct OverlayBench {
    explicit OverlayBench(float speed) {
        SceneObject& overlay = engine.CreateObject("Overlay");
        left = engine.CreateObject("Left", &overlay.GetTransform())
                   .AddComponent<platform::ui::Image>();
        right = engine.CreateObject("Right", &overlay.GetTransform())
                    .AddComponent<platform::ui::Image>();
        start = overlay.AddComponent<game::StartGame>();
        start->image01 = left;
        start->image02 = right;
        start->speed = speed;
    }
    platform::Engine engine;
    platform::ui::Image* left = nullptr;
    platform::ui::Image* right = nullptr;
    game::StartGame* start = nullptr;
};

TEST(StartOverlay, ShrinksFromOneHalfAndHidesAfterAboutFortyFiveFrames) {
    OverlayBench bench(5.0f);
    bench.engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(bench.left->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bench.right->FillAmount(), 0.5f);
    float last = 0.5f;
    int frames = 1;
    while (bench.start->Owner().ActiveSelf() && frames < 200) {
        bench.engine.Step(1.0 / 60);
        ++frames;
        EXPECT_LE(bench.left->FillAmount(), last);
        EXPECT_FLOAT_EQ(bench.left->FillAmount(), bench.right->FillAmount());
        last = bench.left->FillAmount();
    }
    EXPECT_FALSE(bench.start->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(bench.left->FillAmount(), 0.0f);
    EXPECT_GE(frames, 43);
    EXPECT_LE(frames, 47);
}

TEST(StartOverlay, LongFrameClosesAtOnceAndNoSpeedKeepsItHalfOpen) {
    OverlayBench fast(5.0f);
    fast.engine.Step(0.25);  // more than 1 / speed
    fast.engine.Step(0.25);
    EXPECT_FALSE(fast.start->Owner().ActiveSelf());

    OverlayBench still(0.0f);
    for (int i = 0; i < 100; ++i) {
        still.engine.Step(1.0 / 60);
    }
    EXPECT_TRUE(still.start->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(still.left->FillAmount(), 0.5f);
}

// A coin animation outside any canvas, flying to a tagged target in world units.
struct CoinBench {
    explicit CoinBench(float spread) : engine(platform::EngineConfig{11, 540, 960}) {
        game::Vibration::SetHaptics(&haptics);
        target = &engine.CreateObject("Balance");
        target->SetTag("CoinContainer");
        target->GetTransform().SetPosition({300.0f, 400.0f, 0.0f});
        auto coin = platform::MakeTemplate("Coin", [](SceneObject&) {});
        auto animator = platform::MakeTemplate("CoinAnimation", [coin, spread](SceneObject& root) {
            auto* animation = root.AddComponent<game::CoinAnimation>();
            animation->coin = coin;
            animation->maxPosX = spread;
            animation->maxPosY = spread;
        });
        holder = &engine.CreateObject("Panel");
        animationObject = engine.Instantiate(animator, &holder->GetTransform());
    }
    ~CoinBench() { game::Vibration::SetHaptics(nullptr); }
    int Coins() const { return animationObject->GetTransform().ChildCount(); }
    int Ticks() const { return static_cast<int>(haptics.Delivered().size()); }

    platform::RecordingHaptics haptics;
    platform::Engine engine;
    SceneObject* target = nullptr;
    SceneObject* holder = nullptr;
    SceneObject* animationObject = nullptr;
};

TEST(CoinAnimation, ThrowsTenCoinsWithTenTicksAndTheyAllArrive) {
    CoinBench bench(100.0f);
    int mostCoins = 0;
    for (int frame = 0; frame < 20; ++frame) {
        bench.engine.Step(1.0 / 60);
        mostCoins = std::max(mostCoins, bench.Coins());
    }
    EXPECT_EQ(mostCoins, 10);
    EXPECT_EQ(bench.Ticks(), 10);
    for (const auto& request : bench.haptics.Delivered()) {
        EXPECT_EQ(request.kind, HapticKind::Selection);
    }
    for (int frame = 0; frame < 100; ++frame) {
        bench.engine.Step(1.0 / 60);
    }
    EXPECT_EQ(bench.Coins(), 0) << "every coin reached the balance and went";
    EXPECT_EQ(bench.Ticks(), 10);
}

TEST(CoinAnimation, ZeroSpreadEndsTheSpreadAtOnceAndHoldsHalfASecond) {
    CoinBench bench(0.0f);
    bench.engine.Step(1.0 / 60);
    ASSERT_EQ(bench.Coins(), 1);
    platform::Transform& first = bench.animationObject->GetTransform().GetChild(0);
    EXPECT_EQ(first.LocalPosition(), platform::Vector3(0.0f));
    for (int frame = 1; frame < 30; ++frame) {
        bench.engine.Step(1.0 / 60);
    }
    EXPECT_EQ(first.LocalPosition(), platform::Vector3(0.0f)) << "held for 0.5 s";
    bench.engine.Step(1.0 / 60);
    EXPECT_GT(glm::length(first.Position()), 1.0f) << "flying after the hold";
}

TEST(CoinAnimation, FliesToWhereTheTargetWasWhenThePauseEnded) {
    CoinBench bench(0.0f);
    for (int frame = 0; frame < 31; ++frame) {
        bench.engine.Step(1.0 / 60);
    }
    const platform::Vector3 aim = bench.target->GetTransform().Position();
    bench.target->GetTransform().SetPosition({-500.0f, -500.0f, 0.0f});
    platform::Transform& first = bench.animationObject->GetTransform().GetChild(0);
    platform::Vector3 last = first.Position();
    for (int frame = 0; frame < 20; ++frame) {
        bench.engine.Step(1.0 / 60);
        if (first.Object().PendingDestroy()) {
            break;
        }
        last = first.Position();
    }
    EXPECT_LT(glm::distance(last, aim), 6.0f);
}

}  // namespace
