#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ShopItems.h"
#include "scenes/ShowroomScene.h"
#include "state/Objects.h"
#include "state/StaticMethods.h"
#include "support/ShippedCatalogue.h"
#include "support/UiTestScene.h"

namespace menutest {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty store and no
// selection or unlock carries over from the one before.
class ShopItemsTest : public ::testing::Test {
  protected:
    void SetUp() override { game::StaticMethods::SetStore(&store); }
    void TearDown() override { game::StaticMethods::SetStore(nullptr); }
    platform::MemoryPreferenceStore store;
};

TEST_F(ShopItemsTest, EveryTabHasFreeFirstItemAndDistinctNames) {
    // Index 0 is what selection falls back to when nothing valid is saved, so it has to be an item
    // that costs nothing.
    EXPECT_EQ(testsupport::ShippedCatalogue().runners.at(0).price, 0);
    EXPECT_EQ(testsupport::ShippedCatalogue().balls.at(0).price, 0);
    std::set<std::string> skins;
    for (const auto& skin : testsupport::ShippedCatalogue().runners) {
        // The set drops duplicates, so its size matches the catalogue's only when no two skins
        // share a name.
        skins.insert(skin.name);
    }
    EXPECT_EQ(skins.size(), testsupport::ShippedCatalogue().runners.size());
    for (const auto& style : testsupport::ShippedCatalogue().balls) {
        // The three kinds must stay apart in every style.
        EXPECT_NE(style.kinds[0], style.kinds[1]) << style.name;
        EXPECT_NE(style.kinds[1], style.kinds[2]) << style.name;
        EXPECT_NE(style.kinds[0], style.kinds[2]) << style.name;
    }
}

TEST_F(ShopItemsTest, SelectionFallsBackToTheFirstItemUnlessUnlocked) {
    EXPECT_EQ(scenes::SelectedRunnerSkinIndex(testsupport::ShippedCatalogue()), 0);
    EXPECT_FALSE(store.HasKey("PlayerObject"));  // reading writes nothing
    game::Objects skins("PlayerObject");
    // Index 2 is saved but still locked, so the lookup gives 0; once it is unlocked below, the
    // same saved index is honoured.
    skins.SetObjectIndex(2);  // selected without being bought
    EXPECT_EQ(scenes::SelectedRunnerSkinIndex(testsupport::ShippedCatalogue()), 0);
    skins.SetUnlockObject(2);
    EXPECT_EQ(scenes::SelectedRunnerSkinIndex(testsupport::ShippedCatalogue()), 2);
    EXPECT_EQ(std::string(scenes::SelectedRunnerSkin(testsupport::ShippedCatalogue()).name),
              testsupport::ShippedCatalogue().runners[2].name);
    // Being unlocked is not enough: 99 is both unlocked and selected, but lies outside the
    // catalogue, so the result is 0 again.
    skins.SetUnlockObject(99);
    skins.SetObjectIndex(99);
    EXPECT_EQ(scenes::SelectedRunnerSkinIndex(testsupport::ShippedCatalogue()), 0);
    // The ball style is its own category.
    EXPECT_EQ(scenes::SelectedBallStyleIndex(testsupport::ShippedCatalogue()), 0);
}

TEST_F(ShopItemsTest, BallKindColoursFollowTheBallType) {
    const scenes::BallStyle& style = testsupport::ShippedCatalogue().balls[1];
    EXPECT_EQ(style.KindColor(0), style.kinds[0]);
    EXPECT_EQ(style.KindColor(1), style.kinds[1]);
    EXPECT_EQ(style.KindColor(2), style.kinds[2]);
    // Any kind other than 0 or 1 takes the third colour, so 7 and -1 are accepted and never index
    // past the array.
    EXPECT_EQ(style.KindColor(7), style.kinds[2]);
    EXPECT_EQ(style.KindColor(-1), style.kinds[2]);
}

TEST_F(ShopItemsTest, ItemPicturesAreDrawn) {
    platform::Bitmap skin =
        scenes::RunnerSkinSprite(testsupport::ShippedCatalogue().runners[3], 64);
    platform::Bitmap balls = scenes::BallStyleSprite(testsupport::ShippedCatalogue().balls[2], 64);
    ASSERT_EQ(skin.Width(), 64);
    int painted = 0;
    for (const auto& pixel : balls.Pixels()) {
        painted += pixel.a > 0 ? 1 : 0;
    }
    // Integer division makes the limit 819, so at least 820 of the 4096 pixels must be
    // non-transparent.
    EXPECT_GT(painted, 64 * 64 / 5);
    EXPECT_EQ(skin.At(0, 0).a, 0);  // a transparent background
}

TEST(ShowroomSceneTest, IsRegisteredWithTheGame) {
    platform::Engine engine;
    scenes::RegisterGameScenes(engine.Scenes());
    EXPECT_TRUE(engine.Scenes().IsRegistered("Kestrelmoor"));
}

TEST(ShowroomSceneTest, ShowsTheChosenLooksAndLeadsBackToTheTrack) {
    platform::MemoryPreferenceStore store;
    game::StaticMethods::SetStore(&store);
    game::Objects skins("PlayerObject");
    // Unlocks and selections must be saved before the scene loads, because the builder picks the
    // looks while it runs.
    skins.SetUnlockObject(1);
    skins.SetObjectIndex(1);
    game::Objects balls("BallObject");
    balls.SetUnlockObject(3);
    balls.SetObjectIndex(3);
    store.SetInt("PlayerGender", 2);
    {
        // The inner scope destroys the scene before the store is detached, so nothing in it
        // outlives the preferences.
        uitest::UiScene ui;
        bool backLoaded = false;
        ui.engine.Scenes().Register("Kestrelmoor", [](platform::SceneBuild& build) {
            scenes::BuildShowroomScene(build, testsupport::ShippedCatalogue());
        });
        // A stub stands in for the track scene and only records that it was loaded.
        ui.engine.Scenes().Register("Brimvale", [&](platform::SceneBuild&) { backLoaded = true; });
        EXPECT_TRUE(ui.engine.Scenes().LoadSceneNow("Kestrelmoor"));
        ui.Frame();

        platform::SceneObject* runner = nullptr;
        int enemies = 0;
        for (auto* renderer : ui.engine.FindObjectsOfType<platform::SkinnedMeshRenderer>()) {
            // Searching from position 0 makes this a prefix test: "Enemy2" would match, "BigEnemy"
            // would not.
            if (renderer->Owner().Name().rfind("Enemy", 0) == 0) {
                ++enemies;
                EXPECT_EQ(renderer->shape, platform::BodyShape::Brute)
                    << "the enemies as the level shows them";
            }
            if (renderer->Owner().Name() == "Runner") {
                EXPECT_EQ(renderer->shape, platform::BodyShape::Runner);
                runner = &renderer->Owner();
                EXPECT_EQ(renderer->sharedMaterial()->color,
                          testsupport::ShippedCatalogue().runners[1].body);
            }
        }
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(enemies, 2);
        bool hasCap = false;
        bool hasBun = false;
        // Only direct children are searched, so nesting the cap or bun deeper in the runner would
        // fail this test.
        for (int i = 0; i < runner->GetTransform().ChildCount(); ++i) {
            const std::string& part = runner->GetTransform().GetChild(i).Object().Name();
            hasCap = hasCap || part == "Cap";
            hasBun = hasBun || part == "HairBun";
        }
        EXPECT_TRUE(hasCap);
        EXPECT_TRUE(hasBun);  // look 2

        platform::ui::Button* back = nullptr;
        for (auto* button : ui.engine.FindObjectsOfType<platform::ui::Button>()) {
            if (button->Owner().Name() == "BackButton") {
                back = button;
            }
        }
        ASSERT_NE(back, nullptr);
        // Tapping the centre of the button's world rectangle exercises layout and input handling
        // as well as the button's action.
        ui.Tap(back->Owner().GetComponent<platform::ui::RectTransform>()->WorldRect().Center());
        ui.Frame();
        EXPECT_TRUE(backLoaded);
        EXPECT_EQ(ui.engine.Scenes().ActiveSceneName(), "Brimvale");
    }
    game::StaticMethods::SetStore(nullptr);
}

}  // namespace
}  // namespace menutest
