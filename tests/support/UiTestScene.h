#pragma once
// A headless engine with an event system, one canvas and a pointer the test moves frame by frame.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiLayout.h"

namespace uitest {

using platform::Vector2;

class ScriptedPointer : public platform::InputSource {
  public:
    void Next(bool down, bool up, Vector2 position) {
        down_ = down;
        up_ = up;
        position_ = position;
    }
    // The key goes down in the next frame and up in the one after.
    void PressKey(platform::Key key) { pressed_.push_back(key); }
    // The next frame is the first after the app came back from the background.
    void ReturnToForeground() { returned_ = true; }
    void Sample(long, int, int, platform::InputFrame& frame) override {
        frame.pointerPresent = true;
        frame.pointerPosition = position_;
        frame.pointerDown = down_;
        frame.pointerUp = up_;
        down_ = up_ = false;
        frame.returnedToForeground = returned_;
        returned_ = false;
        frame.keysUp = std::move(released_);
        frame.keysDown = pressed_;
        released_ = std::move(pressed_);
        pressed_.clear();
    }

  private:
    bool down_ = false;
    bool up_ = false;
    bool returned_ = false;
    Vector2 position_{0, 0};
    std::vector<platform::Key> pressed_;
    std::vector<platform::Key> released_;
};

class UiScene {
  public:
    explicit UiScene(int width = 1080, int height = 1920)
        : engine(platform::EngineConfig{1, width, height}),
          pointer(std::make_shared<ScriptedPointer>()) {
        engine.GetInput().SetSource(pointer);
        platform::SceneObject& systemObject = engine.CreateObject("EventSystem");
        events = systemObject.AddComponent<platform::ui::EventSystem>();
        canvas = &platform::ui::UiLayout::CreateCanvas(engine, "Canvas");
    }

    void Frame() { engine.Step(1.0 / 60.0); }
    void Down(Vector2 p) {
        pointer->Next(true, false, p);
        Frame();
    }
    void Move(Vector2 p) {
        pointer->Next(false, false, p);
        Frame();
    }
    void Up(Vector2 p) {
        pointer->Next(false, true, p);
        Frame();
    }
    void Tap(Vector2 p) {
        pointer->Next(true, true, p);
        Frame();
    }

    platform::Engine engine;
    std::shared_ptr<ScriptedPointer> pointer;
    platform::ui::EventSystem* events = nullptr;
    platform::SceneObject* canvas = nullptr;
};

// Writes down every pointer event it gets, as "down", "up", "click", "begin", "drag", "end".
class EventRecorder : public platform::ui::UiBehaviour {
  public:
    explicit EventRecorder(unsigned handled = ~0u) : handled_(handled) {}
    unsigned HandledPointerEvents() const override { return handled_; }
    void OnPointerDown(const platform::PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(const platform::PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(const platform::PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(const platform::PointerEventData& e) override {
        log.push_back("begin");
        beginPosition = e.position;
    }
    void OnDrag(const platform::PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(const platform::PointerEventData&) override { log.push_back("end"); }

    std::vector<std::string> log;
    Vector2 beginPosition{0, 0};

  private:
    unsigned handled_;
};

}  // namespace uitest
