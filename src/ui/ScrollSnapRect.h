#pragma once
// A paged view on top of the toolkit's ScrollRect on the same object: the content's children
// are laid out as a row (or column) of pages one viewport apart, and after every drag the view
// glides to a whole page. A quick flick (shorter than fastSwipeThresholdTime in real time,
// farther than fastSwipeThresholdDistance, less than one page) turns exactly one page; anything
// else settles on the nearest page. Optional previous / next buttons turn one page, optional
// page icons mark the page in view and the page's object in posObjects is shown enlarged.
//
// The view initialises the first time it is enabled, so its fields must be set before that
// (inside a scene build, or on an inactive object that is activated afterwards). The page count
// and page origins are fixed from then on. Positions are the content's anchored position.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

class GamePlayControler;
class Objects;

class ScrollSnapRect : public platform::Component {
  public:
    static constexpr float kEnlargedScale = 1.2f;

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10.0f;
    platform::Ref<platform::SceneObject> prevButton;
    platform::Ref<platform::SceneObject> nextButton;
    std::shared_ptr<const platform::Bitmap> unselectedPage;
    std::shared_ptr<const platform::Bitmap> selectedPage;
    platform::Ref<platform::SceneObject> pageSelectionIcons;
    std::vector<platform::Ref<platform::SceneObject>> posObjects;
    platform::Ref<platform::ui::Text> title;
    std::vector<platform::Ref<platform::SceneObject>> buttons;
    platform::Ref<GamePlayControler> curGame;
    std::string objectType = "PlayerObject";
    bool initComplete = false;

    int PageIndex() const { return _currentPage; }
    // Glides to `pageIndex` (clamped to the pages) unless it is the current page already.
    void GotoPage(int pageIndex);
    // Element 0 of `buttons` for an unlocked object `index` of `ou`, element 1 for a locked one.
    void SetButtons(const Objects& ou, int index);

    // Read-outs of the view's state.
    int PageCount() const { return _pageCount; }
    bool IsGliding() const { return _lerp; }
    bool ShowsPageSelection() const { return _showPageSelection; }
    const std::vector<platform::Vector2>& PagePositions() const { return _pagePositions; }

    void OnEnable() override;
    void OnUpdate() override;
    void OnBeginDrag(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    void OnEndDrag(const platform::PointerEventData& event) override;

  private:
    void Initialise();
    void SetPagePositions();
    void SetPage(int aPageIndex);
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    int GetNearestPage() const;
    void UpdatePosition(int index);
    int ClampPage(int page) const;
    platform::Vector2 ContentPosition() const;
    void SetContentPosition(const platform::Vector2& position);
    double RealTime() const;

    int _fastSwipeThresholdMaxLimit = 0;
    platform::Ref<platform::ui::ScrollRect> _scrollRectComponent;
    platform::Ref<platform::ui::RectTransform> _scrollRectRect;
    platform::Ref<platform::ui::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    platform::Vector2 _lerpTo{0, 0};
    std::vector<platform::Vector2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0.0f;
    platform::Vector2 _startPosition{0, 0};
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<platform::Ref<platform::ui::Image>> _pageSelectionImages;
};

}  // namespace game
