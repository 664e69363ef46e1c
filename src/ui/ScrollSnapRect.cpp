/*
 * Turns a scroll rect into a paged view that comes to rest on one page at a time. Initialise lays
 * the pages out and stores in _pagePositions the content position that centres each one. Buttons,
 * GotoPage and the end of a drag all go through LerpToPage, which sets the target that OnUpdate
 * glides towards. _currentPage names the page aimed at, while the selection icons follow the page
 * nearest to the content during a movement. A new drag cancels the glide.
 */
#include "ui/ScrollSnapRect.h"

#include <cmath>
#include <limits>
#include <string>

#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "state/Objects.h"

namespace game {

using platform::Vector2;

namespace {

float SquaredDistance(const Vector2& a, const Vector2& b) {
    Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

// Runs the setup on the first enable only. A second pass would add the button listeners again, and
// one press would then move two pages.
void ScrollSnapRect::OnEnable() {
    if (initComplete) {
        return;
    }
    Initialise();
    initComplete = true;
}

void ScrollSnapRect::Initialise() {
    curGame = GetEngine().FindObjectOfType<GamePlayControler>();

    _scrollRectComponent = GetComponent<platform::ui::ScrollRect>();
    _scrollRectRect = GetComponent<platform::ui::RectTransform>();
    platform::ui::ScrollRect* scroll = _scrollRectComponent.Get();
    _container = scroll ? scroll->Content() : nullptr;
    _pageCount = _container ? _container->GetTransform().ChildCount() : 0;

    // Exactly one axis switched on decides the direction. Both or neither falls back to horizontal
    // with a warning, and a missing scroll rect does so silently.
    if (!scroll || scroll->horizontal != scroll->vertical) {
        _horizontal = scroll ? scroll->horizontal : true;
    } else {
        platform::Log::Warning(
            "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }

    _lerp = false;

    // The positions must exist before SetPage, which does nothing while the list is empty.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    // The page SetPage settled on: a starting page beyond the last one marks the last one.
    SetPageSelection(_currentPage);

    if (platform::SceneObject* next = nextButton.Get()) {
        if (auto* button = next->GetComponent<platform::ui::Button>()) {
            button->AddListener(*this, &ScrollSnapRect::NextScreen);
        }
    }
    if (platform::SceneObject* prev = prevButton.Get()) {
        if (auto* button = prev->GetComponent<platform::ui::Button>()) {
            button->AddListener(*this, &ScrollSnapRect::PreviousScreen);
        }
    }

    UpdatePosition(_currentPage);
}

// Lays the pages in a row or column centred in the container. With a view 300 wide and 3 pages the
// container is 900 wide, the pages sit at x = -300, 0 and 300, and the stored content positions
// are 300, 0 and -300.
void ScrollSnapRect::SetPagePositions() {
    _pagePositions.clear();
    platform::ui::RectTransform* view = _scrollRectRect.Get();
    platform::ui::RectTransform* container = _container.Get();
    if (!view || !container) {
        return;
    }
    // Whole units, divisions truncating: page origins land on exact integers.
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int containerWidth = 0;
    int containerHeight = 0;
    if (_horizontal) {
        width = static_cast<int>(view->Size().x);
        offsetX = width / 2;
        containerWidth = width * _pageCount;
        // One view length is also the upper limit for a fast swipe; OnEndDrag treats longer drags
        // by position.
        _fastSwipeThresholdMaxLimit = width;
    } else {
        height = static_cast<int>(view->Size().y);
        offsetY = height / 2;
        containerHeight = height * _pageCount;
        _fastSwipeThresholdMaxLimit = height;
    }

    container->sizeDelta =
        Vector2(static_cast<float>(containerWidth), static_cast<float>(containerHeight));
    container->anchoredPosition =
        Vector2(static_cast<float>(containerWidth / 2), static_cast<float>(containerHeight / 2));

    platform::Transform& content = container->GetTransform();
    for (int i = 0; i < _pageCount; ++i) {
        Vector2 position{0, 0};
        if (_horizontal) {
            position = Vector2(static_cast<float>(i * width - containerWidth / 2 + offsetX), 0.0f);
        } else {
            // The sign is turned because y grows upwards while pages run downwards: with a height
            // of 200 and 3 pages, page 0 sits at y = 200 and page 2 at -200.
            position =
                Vector2(0.0f, -static_cast<float>(i * height - containerHeight / 2 + offsetY));
        }
        if (auto* page = content.GetChild(i).Object().GetComponent<platform::ui::RectTransform>()) {
            page->anchoredPosition = position;
        }
        // To bring a page to the middle the content moves the opposite way. An entry is added even
        // for a child without a RectTransform, so list indices stay equal to page indices.
        _pagePositions.push_back(-position);
    }
}

// Limits an index to the existing pages: with 3 pages, -1 gives 0 and 5 gives 2. With no pages the
// result is 0, so callers check for an empty list before indexing.
int ScrollSnapRect::ClampPage(int page) const {
    if (page < 0) {
        return 0;
    }
    if (page > _pageCount - 1) {
        return _pageCount > 0 ? _pageCount - 1 : 0;
    }
    return page;
}

// Jumps to a page without a glide.
void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pagePositions.empty()) {
        return;
    }
    aPageIndex = ClampPage(aPageIndex);
    SetContentPosition(_pagePositions[aPageIndex]);
    _currentPage = aPageIndex;
}

void ScrollSnapRect::InitPageSelection() {
    _showPageSelection = unselectedPage != nullptr && selectedPage != nullptr;
    if (!_showPageSelection) {
        return;
    }
    platform::SceneObject* icons = pageSelectionIcons.Get();
    // Returning here leaves the image list empty, which is what keeps SetPageSelection switched
    // off later.
    if (!icons || icons->GetTransform().ChildCount() != _pageCount) {
        platform::Log::Warning(
            "Different count of pages and selection icons - will not show page selection");
        _showPageSelection = false;
        return;
    }
    // -1 means no icon is marked yet, so the first SetPageSelection is not dismissed as a repeat.
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    platform::Transform& iconParent = icons->GetTransform();
    for (int i = 0; i < iconParent.ChildCount(); ++i) {
        auto* image = iconParent.GetChild(i).Object().GetComponent<platform::ui::Image>();
        if (!image) {
            platform::Log::Warning("Page selection icon at position " + std::to_string(i) +
                                   " is missing Image component");
        }
        // A missing image still takes its place in the list, because icons are looked up by page
        // index.
        _pageSelectionImages.emplace_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // The sprites are looked at again on every call, but icons that did not match the pages
    // at initialisation stay off: there is no icon list to change.
    const bool iconsMatchPages =
        _pageCount > 0 && static_cast<int>(_pageSelectionImages.size()) == _pageCount;
    _showPageSelection = unselectedPage != nullptr && selectedPage != nullptr && iconsMatchPages;
    if (!_showPageSelection) {
        return;
    }
    // Drags and glides call this repeatedly, so an unchanged page ends here before any sprite is
    // touched.
    if (aPageIndex == _previousPageSelectionIndex) {
        return;
    }
    if (aPageIndex < 0 || aPageIndex >= _pageCount) {
        return;
    }
    if (_previousPageSelectionIndex >= 0) {
        if (platform::ui::Image* previous =
                _pageSelectionImages[_previousPageSelectionIndex].Get()) {
            previous->SetSprite(unselectedPage);
            previous->SetNativeSize();
        }
    }
    if (platform::ui::Image* current = _pageSelectionImages[aPageIndex].Get()) {
        current->SetSprite(selectedPage);
        current->SetNativeSize();
    }
    _previousPageSelectionIndex = aPageIndex;
}

// _currentPage changes when the glide starts, not when it arrives, so a second NextScreen on the
// way aims one page further. Beyond either end the clamp makes the end page the target.
void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pagePositions.empty()) {
        return;
    }
    aPageIndex = ClampPage(aPageIndex);
    _lerpTo = _pagePositions[aPageIndex];
    _lerp = true;
    _currentPage = aPageIndex;
    UpdatePosition(aPageIndex);
}

void ScrollSnapRect::NextScreen() {
    LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
    LerpToPage(_currentPage - 1);
}

void ScrollSnapRect::GotoPage(int pageIndex) {
    if (pageIndex != _currentPage) {
        LerpToPage(pageIndex);
    }
}

// Compares squared distances, which order the same as real ones. With positions 300, 0 and -300
// and the content at 100, the squares are 40000, 10000 and 160000, so page 1 wins. On a tie the
// lower index stays, and without positions the current page is returned.
int ScrollSnapRect::GetNearestPage() const {
    const Vector2 current = ContentPosition();
    float distance = std::numeric_limits<float>::max();
    int nearestPage = _currentPage;
    for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
        float testDistance = SquaredDistance(current, _pagePositions[i]);
        if (testDistance < distance) {
            distance = testDistance;
            nearestPage = i;
        }
    }
    return nearestPage;
}

// Enlarges the object that belongs to the page and returns the others to normal size. It runs when
// a glide starts, so the highlight is ahead of the selection icons.
void ScrollSnapRect::UpdatePosition(int index) {
    for (int k = 0; k < static_cast<int>(posObjects.size()); ++k) {
        platform::SceneObject* object = posObjects[k].Get();
        if (!object) {
            continue;
        }
        float scale = k == index ? kEnlargedScale : 1.0f;
        object->GetTransform().SetLocalScale({scale, scale, scale});
        if (auto* image = object->GetComponent<platform::ui::Image>()) {
            image->color = platform::colors::white;
        }
    }
}

// Element 0 is shown for an owned item and element 1 for a locked one; either may be missing.
void ScrollSnapRect::SetButtons(const Objects& ou, int index) {
    const bool unlocked = ou.ObjectUnlocked(index);
    if (!buttons.empty()) {
        if (platform::SceneObject* owned = buttons[0].Get()) {
            owned->SetActive(unlocked);
        }
    }
    if (buttons.size() > 1) {
        if (platform::SceneObject* locked = buttons[1].Get()) {
            locked->SetActive(!unlocked);
        }
    }
}

void ScrollSnapRect::OnUpdate() {
    if (!_lerp) {
        return;
    }
    // Each frame covers a share of the remaining distance: a rate of 10 at 0.02 seconds covers 0.2
    // of it. The cap at 1 keeps a long frame from overshooting the page.
    const float f = std::min(decelerationRate * GetTime().deltaTime, 1.0f);
    const Vector2 current = ContentPosition();
    Vector2 next = current + (_lerpTo - current) * f;
    // Shrinking steps would come ever closer without a clear end, so within half a unit (0.5
    // squared is 0.25) the content is put exactly on the page.
    if (SquaredDistance(next, _lerpTo) < 0.25f) {
        next = _lerpTo;
        _lerp = false;
        // Without this the scroll rect's inertia would carry the content off the page again.
        if (platform::ui::ScrollRect* scroll = _scrollRectComponent.Get()) {
            scroll->SetVelocity({0, 0});
        }
    }
    SetContentPosition(next);
    // The nearest page is marked, not the target, so a glide from page 0 to page 2 marks page 1 on
    // the way.
    if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnBeginDrag(const platform::PointerEventData& /*event*/) {
    // Stops the glide so that it does not pull against the finger. Clearing _dragging makes the
    // next OnDrag record a fresh start time and position.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(const platform::PointerEventData& /*event*/) {
    if (!_dragging) {
        _dragging = true;
        _timeStamp = static_cast<float>(RealTime());
        _startPosition = ContentPosition();
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(const platform::PointerEventData& /*event*/) {
    const Vector2 current = ContentPosition();
    // Positive means towards the next page on both axes: the content moves left in a row and up in
    // a column.
    const float difference =
        _horizontal ? _startPosition.x - current.x : current.y - _startPosition.y;
    const float swipeTime = static_cast<float>(RealTime()) - _timeStamp;
    const float distance = std::fabs(difference);
    // A quick flick turns one page even if the content is still nearest to the old one. With a
    // view 300 wide, a quick drag of 350 is past the limit and settles on the nearest page
    // instead.
    if (swipeTime < fastSwipeThresholdTime &&
        distance > static_cast<float>(fastSwipeThresholdDistance) &&
        distance < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        if (difference > 0.0f) {
            NextScreen();
        } else {
            PreviousScreen();
        }
    } else {
        LerpToPage(GetNearestPage());
    }
    _dragging = false;
}

// Without a container this reads as zero, and SetContentPosition does nothing.
Vector2 ScrollSnapRect::ContentPosition() const {
    platform::ui::RectTransform* container = _container.Get();
    return container ? container->anchoredPosition : Vector2(0, 0);
}

void ScrollSnapRect::SetContentPosition(const Vector2& position) {
    if (platform::ui::RectTransform* container = _container.Get()) {
        container->anchoredPosition = position;
    }
}

double ScrollSnapRect::RealTime() const {
    return GetTime().realtimeSinceStartup;
}

}  // namespace game
