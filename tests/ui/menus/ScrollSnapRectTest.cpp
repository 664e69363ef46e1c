#include "ui/ScrollSnapRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Bitmap.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/Objects.h"
#include "state/StaticMethods.h"
#include "support/UiTestScene.h"

namespace menutest {
namespace {

namespace layout = platform::ui::UiLayout;
using platform::SceneObject;
using platform::Vector2;

// Width of the viewport and of a page, and so the distance between neighbouring resting positions
// in the horizontal tests. Dragging 300 units left from page 0 takes the content from 1080 to 780.
constexpr float kPage = 1080.0f;

// Choices that must be made before the view exists. The defaults give a working horizontal view
// with one icon per page, so a test sets just what it varies.
struct ViewSpec {
    int pages = 3;
    int startingPage = 0;
    bool horizontal = true;
    bool vertical = false;
    bool selectedSprite = true;
    bool unselectedSprite = true;
    int icons = 3;
    // Index of the icon built without an Image; -1 matches no index, so all icons get one.
    int iconWithoutImage = -1;
    bool arrows = false;
};

// A one-page viewport over the middle of a 1080 x 1920 screen with a paged view on it.
class PagedView {
  public:
    // Builds the hierarchy with the view inactive, activates it last and runs one frame. The
    // component thus finds its pages, sprites, icons and arrows in place when it starts; activated
    // earlier, it could lay out a view that has no pages yet.
    explicit PagedView(const ViewSpec& def = {}) {
        // The bitmaps differ in size, and icons are built at 10 x 10, so an icon's size also tells
        // whether a sprite was applied and which one.
        selected = std::make_shared<const platform::Bitmap>(platform::Bitmap(40, 40));
        unselected = std::make_shared<const platform::Bitmap>(platform::Bitmap(24, 24));
        view = &layout::CreateAt(*ui.canvas, "View", {0.5f, 0.5f}, {kPage, 600});
        view->SetActive(false);
        layout::AddImage(*view);
        scroll = view->AddComponent<platform::ui::ScrollRect>();
        scroll->horizontal = def.horizontal;
        scroll->vertical = def.vertical;
        SceneObject& content = layout::CreateAt(*view, "Content", {0.5f, 0.5f}, {kPage, 600});
        scroll->SetContent(content.GetComponent<platform::ui::RectTransform>());
        snap = view->AddComponent<game::ScrollSnapRect>();
        snap->startingPage = def.startingPage;
        for (int i = 0; i < def.pages; ++i) {
            SceneObject& page =
                layout::CreateAt(content, "Page" + std::to_string(i), {0.5f, 0.5f}, {kPage, 600});
            layout::AddImage(page);
            SceneObject& item = layout::CreateAt(page, "Item", {0.5f, 0.5f}, {300, 300});
            layout::AddImage(item).color = {0.2f, 0.2f, 0.2f, 0.5f};
            // The item inside the page is registered for enlarging, not the page, so the scale
            // leaves the page's own rectangle and spacing alone.
            snap->posObjects.emplace_back(&item);
        }
        if (def.selectedSprite) {
            snap->selectedPage = selected;
        }
        if (def.unselectedSprite) {
            snap->unselectedPage = unselected;
        }
        SceneObject& iconRow = layout::CreateAt(*ui.canvas, "Icons", {0.5f, 0.2f}, {400, 50});
        for (int i = 0; i < def.icons; ++i) {
            SceneObject& icon =
                layout::CreateAt(iconRow, "Icon" + std::to_string(i), {0.5f, 0.5f}, {10, 10});
            if (i != def.iconWithoutImage) {
                layout::AddImage(icon);
            }
        }
        snap->pageSelectionIcons = &iconRow;
        if (def.arrows) {
            next =
                &layout::AddButton(layout::CreateAt(*ui.canvas, "Next", {0.9f, 0.1f}, {120, 120}));
            prev =
                &layout::AddButton(layout::CreateAt(*ui.canvas, "Prev", {0.1f, 0.1f}, {120, 120}));
            snap->nextButton = &next->Owner();
            snap->prevButton = &prev->Owner();
        }
        view->SetActive(true);
        ui.Frame();
    }

    float ContentX() const { return scroll->Content()->anchoredPosition.x; }
    Vector2 ContentPosition() const { return scroll->Content()->anchoredPosition; }
    // Null for an icon built without an Image, which is why the two counting helpers test the
    // result before using it.
    platform::ui::Image* Icon(int i) const {
        return snap->pageSelectionIcons->GetTransform()
            .GetChild(i)
            .Object()
            .GetComponent<platform::ui::Image>();
    }
    // The icons showing the selected sprite.
    std::vector<int> SelectedIcons() const {
        std::vector<int> found;
        int count = snap->pageSelectionIcons->GetTransform().ChildCount();
        for (int i = 0; i < count; ++i) {
            platform::ui::Image* icon = Icon(i);
            if (icon && icon->Sprite() == selected) {
                found.push_back(i);
            }
        }
        return found;
    }
    // Counts icons that have an Image but no sprite. Icons are built without a sprite, so the
    // count equals the number of icons until the component changes one.
    int UnchangedIcons() const {
        int count = 0;
        for (int i = 0; i < snap->pageSelectionIcons->GetTransform().ChildCount(); ++i) {
            if (Icon(i) && !Icon(i)->Sprite()) {
                ++count;
            }
        }
        return count;
    }

    // Drags the finger `distance` units to the left (negative: right) over `frames` frames
    // after the drag has begun, then lifts it.
    void Swipe(float distance, int frames) {
        const float y = 960.0f;
        float x = 700.0f;
        ui.Down({x, y});
        x -= distance > 0 ? 12.0f : -12.0f;  // past the drag threshold: the drag begins
        ui.Move({x, y});
        for (int i = 1; i <= frames; ++i) {
            // Travel counts from the point after the threshold move: Swipe(300, 12) starts
            // dragging at 688, moves 25 units a frame and ends at 388.
            ui.Move({x - distance * static_cast<float>(i) / static_cast<float>(frames), y});
        }
        // The finger lifts where the last move left it, so the release adds no travel.
        ui.Up({x - distance, y});
    }
    // Long enough for the scroll rect's own inertia, which keeps nudging the content until it
    // has decayed, to let the glide snap.
    void Settle(int frames = 400) {
        for (int i = 0; i < frames; ++i) {
            ui.Frame();
        }
    }

    // Declared before the scene and therefore destroyed after it. The raw pointers further down
    // refer to objects the scene owns.
    platform::MemoryPreferenceStore store;
    uitest::UiScene ui;
    SceneObject* view = nullptr;
    platform::ui::ScrollRect* scroll = nullptr;
    game::ScrollSnapRect* snap = nullptr;
    platform::ui::Button* next = nullptr;
    platform::ui::Button* prev = nullptr;
    std::shared_ptr<const platform::Bitmap> selected;
    std::shared_ptr<const platform::Bitmap> unselected;
};

// The content is 3 x 1080 = 3240 wide with the pages centred at -1080, 0 and 1080. The resting
// positions are these values negated, because the content has to move left to bring a page on the
// right into view.
TEST(ScrollSnapRectLayout, ThreeHorizontalPagesOneViewportApart) {
    PagedView paged;
    platform::Transform& content = paged.scroll->Content()->GetTransform();
    EXPECT_EQ(paged.snap->PageCount(), 3);
    EXPECT_EQ(paged.scroll->Content()->sizeDelta, Vector2(3240, 0));
    for (int i = 0; i < 3; ++i) {
        auto* page = content.GetChild(i).Object().GetComponent<platform::ui::RectTransform>();
        EXPECT_EQ(page->anchoredPosition, Vector2(-1080.0f + 1080.0f * static_cast<float>(i), 0));
    }
    EXPECT_EQ(paged.snap->PagePositions(), (std::vector<Vector2>{{1080, 0}, {0, 0}, {-1080, 0}}));
    EXPECT_EQ(paged.ContentPosition(), Vector2(1080, 0));
    EXPECT_EQ(paged.snap->PageIndex(), 0);
    EXPECT_TRUE(paged.snap->initComplete);
}

// Three pages of 600 make 1800, with page 0 at the top. Showing it means moving the content down
// by 600, hence -600, and the positions rise from page to page where the horizontal ones fall.
TEST(ScrollSnapRectLayout, VerticalPagesRunDownwards) {
    ViewSpec def;
    def.horizontal = false;
    def.vertical = true;
    def.startingPage = 1;
    PagedView paged(def);
    EXPECT_EQ(paged.scroll->Content()->sizeDelta, Vector2(0, 1800));
    EXPECT_EQ(paged.snap->PagePositions(), (std::vector<Vector2>{{0, -600}, {0, 0}, {0, 600}}));
    EXPECT_EQ(paged.ContentPosition(), Vector2(0, 0));
}

// Page 9 of three becomes index 2. Content offset, item scale and selected icon must all follow
// the clamped index and not the requested one.
TEST(ScrollSnapRectLayout, StartingPageIsClampedAndEnlarged) {
    ViewSpec def;
    def.startingPage = 9;
    PagedView paged(def);
    EXPECT_EQ(paged.snap->PageIndex(), 2);
    EXPECT_EQ(paged.ContentPosition(), Vector2(-1080, 0));
    EXPECT_EQ(paged.snap->posObjects[2]->GetTransform().LocalScale().x, 1.2f);
    EXPECT_EQ(paged.SelectedIcons(), std::vector<int>{2});
}

TEST(ScrollSnapRectLayout, AmbiguousDirectionWarnsAndPagesHorizontally) {
    for (bool both : {true, false}) {
        // Opened before the view is built, and anew in each round; a capture shared by both rounds
        // would let the first warning satisfy the second check.
        platform::Log::Capture log;
        ViewSpec def;
        def.horizontal = both;
        def.vertical = both;
        PagedView paged(def);
        EXPECT_TRUE(log.Contains(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal."));
        EXPECT_EQ(paged.snap->PagePositions()[2], Vector2(-1080, 0));
    }
}

// One gesture and the page it must end on. Distance and duration together decide between a fast
// swipe, which turns one page from the starting page, and a plain drag, which goes to the page
// nearest the content.
struct SwipeCase {
    const char* name;
    int startPage;
    float distance;  // finger travel to the left; negative is to the right
    int frames;      // at 60 frames per second
    int expectedPage;
};

// GoogleTest finds this overload by argument type and prints the case name in its messages in
// place of the struct's bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollSnapRectSwipe : public ::testing::TestWithParam<SwipeCase> {};

// The target page is fixed on release, while the content is still away from it, so the index is
// checked before Settle and the position after it.
TEST_P(ScrollSnapRectSwipe, SettlesOnTheExpectedPage) {
    const SwipeCase& c = GetParam();
    ViewSpec def;
    def.startingPage = c.startPage;
    PagedView paged(def);
    paged.Swipe(c.distance, c.frames);
    EXPECT_EQ(paged.snap->PageIndex(), c.expectedPage);
    EXPECT_TRUE(paged.snap->IsGliding());
    paged.Settle();
    EXPECT_FALSE(paged.snap->IsGliding());
    EXPECT_EQ(paged.ContentPosition(), paged.snap->PagePositions()[c.expectedPage]);
    // Velocity left in the scroll rect would carry the content off the page again after the snap,
    // so it must be exactly zero.
    EXPECT_EQ(paged.scroll->Velocity(), Vector2(0, 0));
    EXPECT_EQ(paged.SelectedIcons(), std::vector<int>{c.expectedPage});
}

// From page 0 the content starts at 1080. A slow drag of 300 leaves it at 780, nearest to page 0;
// one of 700 leaves it at 380, nearest to page 1. The same 300 in 12 frames (0.2 s) turns the page
// although page 0 is still nearest. A quick 1700 leaves the content at -620, nearest to -1080, so
// page 2 is reached where a fast swipe would have stopped at page 1. Swipes past either end keep
// the end page.
INSTANTIATE_TEST_SUITE_P(
    Swipes, ScrollSnapRectSwipe,
    ::testing::Values(SwipeCase{"FastSwipeTurnsOnePage", 0, 300, 12, 1},
                      SwipeCase{"SlowDragSettlesOnNearest", 0, 300, 30, 0},
                      SwipeCase{"SlowLongDragSettlesOnNearest", 0, 700, 30, 1},
                      SwipeCase{"ShortQuickDragDoesNotTurn", 0, 80, 6, 0},
                      SwipeCase{"QuickDragLongerThanAPageIsNotAFastSwipe", 0, 1100, 12, 1},
                      SwipeCase{"QuickDragPastAPageGoesToTheNearest", 0, 1700, 12, 2},
                      SwipeCase{"FastSwipeBackTurnsBack", 1, -300, 12, 0},
                      SwipeCase{"FastSwipeForwardOnLastPageStays", 2, 400, 12, 2},
                      SwipeCase{"FastSwipeBackOnFirstPageStays", 0, -400, 12, 0}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

// Thirty frames last 0.5 s in real time but 0.125 s at this time scale, which is shorter than the
// 0.2 s swipe that turns a page in the cases above. Measured in game time, this drag would end on
// page 1.
TEST(ScrollSnapRectTime, SwipeSpeedIsMeasuredInRealTime) {
    PagedView paged;
    // In slow motion a half-second drag is short in game time, but still a slow drag.
    paged.ui.engine.GetTime().timeScale = 0.25f;
    paged.Swipe(300, 30);
    EXPECT_EQ(paged.snap->PageIndex(), 0);
    paged.Settle(400);
    EXPECT_EQ(paged.ContentPosition(), Vector2(1080, 0));
}

// A request for the current page starts no glide. Other targets are limited to 0..2, so 7 leads to
// page 2 and -3 to page 0. The index changes inside the call, before a frame has run.
TEST(ScrollSnapRectGlide, GotoPageClampsAndIgnoresTheCurrentPage) {
    ViewSpec def;
    def.startingPage = 2;
    PagedView paged(def);
    paged.snap->GotoPage(2);
    EXPECT_FALSE(paged.snap->IsGliding());

    paged.snap->GotoPage(0);
    paged.Settle();
    paged.snap->GotoPage(7);
    EXPECT_TRUE(paged.snap->IsGliding());
    EXPECT_EQ(paged.snap->PageIndex(), 2);
    paged.Settle();
    EXPECT_EQ(paged.ContentPosition(), Vector2(-1080, 0));
    paged.snap->GotoPage(-3);
    EXPECT_EQ(paged.snap->PageIndex(), 0);
}

TEST(ScrollSnapRectGlide, GlideApproachesBySixthsAndSnapsWithinHalfAUnit) {
    PagedView paged;
    paged.snap->GotoPage(1);
    paged.ui.Frame();
    // One frame at 60 fps with rate 10 covers a sixth of the way.
    EXPECT_NEAR(paged.ContentX(), 1080.0f - 1080.0f / 6.0f, 0.5f);
    int frames = 1;
    // The limit makes a glide that does not end fail the checks below and not hang the test run.
    while (paged.snap->IsGliding() && frames < 200) {
        paged.ui.Frame();
        ++frames;
    }
    EXPECT_EQ(paged.ContentX(), 0.0f);
    EXPECT_NEAR(frames, 43, 2);
}

// No frame runs between GotoPage and the checks, so scale and colour must be set within the call
// itself. All items turn white; the scale alone marks the current one.
TEST(ScrollSnapRectGlide, CurrentPageIsEnlargedBeforeTheGlideEnds) {
    PagedView paged;
    // Tinted after setup, so the white found later can come from GotoPage alone.
    for (auto& object : paged.snap->posObjects) {
        object->GetComponent<platform::ui::Image>()->color = {0.5f, 0.5f, 0.5f, 0.5f};
    }
    paged.snap->GotoPage(1);
    EXPECT_TRUE(paged.snap->IsGliding());
    for (int k = 0; k < 3; ++k) {
        SceneObject& object = *paged.snap->posObjects[k];
        float expected = k == 1 ? 1.2f : 1.0f;
        EXPECT_EQ(object.GetTransform().LocalScale(), platform::Vector3(expected));
        EXPECT_EQ(object.GetComponent<platform::ui::Image>()->color, platform::colors::white);
    }
}

// The taps follow each other without a Settle, so a page turn must not wait for the running glide
// to finish. The first tap on Prev and the third on Next find no further page and leave the index
// at 0 and 2.
TEST(ScrollSnapRectGlide, ArrowsTurnOnePageAndStopAtTheEnds) {
    ViewSpec def;
    def.arrows = true;
    PagedView paged(def);
    auto tap = [&](platform::ui::Button* button) {
        paged.ui.Tap(
            button->Owner().GetComponent<platform::ui::RectTransform>()->WorldRect().Center());
    };
    tap(paged.prev);
    EXPECT_EQ(paged.snap->PageIndex(), 0);
    tap(paged.next);
    tap(paged.next);
    tap(paged.next);
    EXPECT_EQ(paged.snap->PageIndex(), 2);
    paged.Settle();
    EXPECT_EQ(paged.ContentX(), -1080.0f);
}

// The arrows are buttons of their own, outside the paged view: they outlive it when the view
// goes first. Their listeners are bound to the view, so a press after it is gone does nothing
// (it used to call into the freed view: a heap use-after-free under the sanitizers).
TEST(ScrollSnapRectGlide, ArrowsOutlivingTheViewDoNothing) {
    ViewSpec def;
    def.arrows = true;
    PagedView paged(def);
    platform::ui::Button* next = paged.next;
    paged.ui.engine.Destroy(paged.view);
    // The destruction is complete once this frame has run. The fixture's pointers to the view and
    // its component are then cleared, as the objects behind them are gone.
    paged.ui.Frame();
    paged.snap = nullptr;
    paged.view = nullptr;
    // Shows that the button still holds its listener, so the presses below do reach a callback.
    // Without this check the test would also pass if no arrow had been connected.
    ASSERT_EQ(next->ListenerCount(), 1u);
    // One press goes through the event system and one straight to the button. With no view left to
    // inspect, getting through both without a crash is the result.
    paged.ui.Tap(next->Owner().GetComponent<platform::ui::RectTransform>()->WorldRect().Center());
    next->Press();
    paged.ui.Frame();
}

// Interrupts the glide between two pages: after five frames about 868 of its 2160 units are still
// to go. Beginning a drag must cancel it there without a jump to either page.
TEST(ScrollSnapRectGlide, DragStopsAGlideWhereItIs) {
    PagedView paged;
    paged.snap->GotoPage(2);
    paged.Settle(5);
    paged.ui.Down({700, 960});
    paged.ui.Move({690, 960});
    EXPECT_FALSE(paged.snap->IsGliding());
    float held = paged.ContentX();
    // The same finger position adds no travel, so a change in the content now would have to come
    // from a glide still at work.
    paged.ui.Move({690, 960});
    paged.ui.Frame();
    EXPECT_EQ(paged.ContentX(), held);
}

// The icons go by where the content is, although the page index has already changed. The border is
// 540, halfway between 1080 and 0: after three frames the content is near 625 and icon 0 is still
// selected, after four it is near 521 and icon 1 takes over.
TEST(ScrollSnapRectIcons, IconsFollowTheNearestPageDuringAGlide) {
    PagedView paged;
    paged.snap->GotoPage(1);
    EXPECT_EQ(paged.SelectedIcons(), std::vector<int>{0});
    bool switched = false;
    for (int frame = 0; frame < 100; ++frame) {
        paged.ui.Frame();
        float x = paged.ContentX();
        std::vector<int> expected{x > 540.0f ? 0 : 1};
        ASSERT_EQ(paged.SelectedIcons(), expected) << "content at " << x;
        // Remembers that the border was crossed; a content that stayed on page 0 would otherwise
        // pass the loop as well.
        switched = switched || expected[0] == 1;
    }
    EXPECT_TRUE(switched);
    EXPECT_EQ(paged.Icon(0)->Sprite(), paged.unselected);
    EXPECT_EQ(paged.Icon(0)->SpritePixelSize(), Vector2(24, 24));
    // The icon's rectangle takes the size of its sprite, 40 x 40 here, in place of the 10 x 10 it
    // was built with.
    EXPECT_EQ(paged.Icon(1)->GetRectTransform()->sizeDelta, Vector2(40, 40));
}

// The finger stays down throughout, so no page has been chosen by a release. Some 300 units of
// travel leave the content near 780, on page 0's side of 540, and about 700 bring it near 380, on
// page 1's side.
TEST(ScrollSnapRectIcons, IconsFollowTheFingerDuringADrag) {
    PagedView paged;
    paged.ui.Down({900, 960});
    paged.ui.Move({890, 960});
    paged.ui.Move({600, 960});
    EXPECT_EQ(paged.SelectedIcons(), std::vector<int>{0});
    paged.ui.Move({200, 960});
    EXPECT_EQ(paged.SelectedIcons(), std::vector<int>{1});
}

struct IconCase {
    const char* name;
    bool selectedSprite;
    bool unselectedSprite;
    int icons;
    const char* warning;  // nullptr: none
};

void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollSnapRectIconsOff : public ::testing::TestWithParam<IconCase> {};

// The page display needs both sprites and exactly one icon per page. When it is off, paging must
// still work, which is why the test turns pages by call and by swipe before it looks at the icons.
TEST_P(ScrollSnapRectIconsOff, NoIconEverChanges) {
    const IconCase& c = GetParam();
    platform::Log::Capture log;
    ViewSpec def;
    def.selectedSprite = c.selectedSprite;
    def.unselectedSprite = c.unselectedSprite;
    def.icons = c.icons;
    PagedView paged(def);
    // A missing sprite switches the display off silently, a wrong number of icons with a single
    // warning. Counting the warnings also catches an unrelated one.
    if (c.warning) {
        EXPECT_TRUE(log.Contains(c.warning));
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    } else {
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
    }
    paged.snap->GotoPage(1);
    paged.Settle();
    // 300 units in 10 frames is a fast swipe, so the view goes from page 1 to page 2.
    paged.Swipe(300, 10);
    paged.Settle();
    EXPECT_EQ(paged.snap->PageIndex(), 2);
    EXPECT_FALSE(paged.snap->ShowsPageSelection());
    EXPECT_EQ(paged.UnchangedIcons(), c.icons);
}

INSTANTIATE_TEST_SUITE_P(
    Icons, ScrollSnapRectIconsOff,
    ::testing::Values(
        IconCase{"OnlySelectedSprite", true, false, 3, nullptr},
        IconCase{"OnlyUnselectedSprite", false, true, 3, nullptr},
        IconCase{"FourIconsForThreePages", true, true, 4,
                 "Different count of pages and selection icons - will not show page selection"},
        IconCase{"TwoIconsForThreePages", true, true, 2,
                 "Different count of pages and selection icons - will not show page selection"}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

// One missing Image leaves the rest of the display working. On page 1 no icon is selected, since
// the one that should be has nothing to show a sprite on; page 2 is marked as usual and icon 0 has
// gone back to the unselected sprite.
TEST(ScrollSnapRectIcons, IconWithoutImageIsReportedAndLeftEmpty) {
    platform::Log::Capture log;
    ViewSpec def;
    def.iconWithoutImage = 1;
    PagedView paged(def);
    EXPECT_TRUE(log.Contains("Page selection icon at position 1 is missing Image component"));
    paged.snap->GotoPage(1);
    paged.Settle();
    EXPECT_TRUE(paged.SelectedIcons().empty());
    paged.snap->GotoPage(2);
    paged.Settle();
    EXPECT_EQ(paged.SelectedIcons(), std::vector<int>{2});
    EXPECT_EQ(paged.Icon(0)->Sprite(), paged.unselected);
}

// The first entry of buttons is shown for an unlocked item and the second for a locked one. Item 1
// is unlocked and item 2 is not, so both directions of the switch are seen.
TEST(ScrollSnapRectButtons, SetButtonsShowsTheOwnedOrTheBuyButton) {
    PagedView paged;
    // Unlocks go through this static store, so it has to be set before an Objects is used.
    game::StaticMethods::SetStore(&paged.store);
    SceneObject& owned = layout::CreateAt(*paged.ui.canvas, "Owned", {0.5f, 0.5f}, {10, 10});
    SceneObject& locked = layout::CreateAt(*paged.ui.canvas, "Locked", {0.5f, 0.5f}, {10, 10});
    paged.snap->buttons = {&owned, &locked};
    game::Objects skins("PlayerObject");
    skins.SetUnlockObject(1);
    paged.snap->SetButtons(skins, 1);
    EXPECT_TRUE(owned.ActiveSelf());
    EXPECT_FALSE(locked.ActiveSelf());
    paged.snap->SetButtons(skins, 2);
    EXPECT_FALSE(owned.ActiveSelf());
    EXPECT_TRUE(locked.ActiveSelf());
    // Another category's unlock does not count.
    game::Objects balls("BallObject");
    paged.snap->SetButtons(balls, 1);
    EXPECT_FALSE(owned.ActiveSelf());
    // The static pointer outlives the test while the store is destroyed with the fixture, so it is
    // cleared to keep later tests from reaching a dead object.
    game::StaticMethods::SetStore(nullptr);
}

}  // namespace
}  // namespace menutest
