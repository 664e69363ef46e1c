#pragma once
// The engine: scenes, the frame loop, object creation and destruction, lookups, routines,
// time, input, random numbers and the modules that plug into the loop. One Engine per run
// (tests make as many as they like); everything reaches it through its objects.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/ComponentsByType.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace platform {

class Input;

// The screen's edges that the system covers (a notch, rounded corners, a home bar), in screen
// pixels. Controls keep inside them; backdrops may still reach under them.
struct SafeInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    bool operator==(const SafeInsets&) const = default;
};

struct EngineConfig {
    std::uint32_t seed = 1;
    int screenWidth = 540;
    int screenHeight = 960;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one whole frame; `realDeltaSeconds` is the measured (or, headless, fixed) frame time.
    void Step(double realDeltaSeconds);

    // The app goes to the background (its page hidden or unloaded, its window unfocused,
    // minimised or closing, a stop signal) or comes back; called between frames. Active
    // components hear each change through OnApplicationPause. A paused app may be ended
    // without another word: what must not be lost is stored when they hear `true`.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return applicationPaused_; }

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Input& GetInput() { return *input_; }
    Random& GetRandom() { return random_; }
    const Random& GetRandom() const { return random_; }
    SceneManager& Scenes() { return scenes_; }
    const SceneManager& Scenes() const { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    Services& GetServices() { return services_; }

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    const SafeInsets& ScreenSafeInsets() const { return safeInsets_; }
    // Negative insets count as 0.
    void SetSafeInsets(const SafeInsets& insets);

    // Objects. New objects go to the active scene unless a parent puts them elsewhere.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A copy under `parent`: its last child, with the template's local pose.
    [[nodiscard]] SceneObject* Instantiate(const TemplatePtr& source, Transform* parent);
    // A copy at a world pose, in the active scene's root (or under `parent` keeping that pose).
    [[nodiscard]] SceneObject* Instantiate(const TemplatePtr& source, const Vector3& position,
                                           const Quaternion& rotation, Transform* parent = nullptr);

    // Destroyed at the end of this frame; until then it is still found and counted.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Destroyed once `seconds` of scaled game time have passed.
    void Destroy(SceneObject* object, float seconds);
    // Removed at once, with its children and components.
    void DestroyImmediate(SceneObject* object);
    // Moves the object's root to the persistent scene, which is never unloaded.
    void DontDestroyOnLoad(SceneObject& object);

    // The first active component of a type, by creation order; nullptr if none.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& m : TypeList<T>().matches) {
            if (Live(m)) {
                return static_cast<T*>(m.cast);
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const auto& m : TypeList<T>().matches) {
            if (Live(m)) {
                found.push_back(static_cast<T*>(m.cast));
            }
        }
        return found;
    }
    // The first active object with exactly this tag, in the active then the persistent scene.
    SceneObject* FindWithTag(const std::string& tag) const;
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;

    // Modules: made on first use, kept for the engine's lifetime.
    template <class T>
    T& GetModule() {
        auto it = moduleIndex_.find(std::type_index(typeid(T)));
        if (it != moduleIndex_.end()) {
            return static_cast<T&>(*modules_[it->second]);
        }
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        moduleIndex_[std::type_index(typeid(T))] = modules_.size();
        phases_[static_cast<size_t>(ref.Phase())].push_back(&ref);
        modules_.push_back(std::move(module));
        return ref;
    }
    template <class T>
    T* FindModule() const {
        auto it = moduleIndex_.find(std::type_index(typeid(T)));
        return it == moduleIndex_.end() ? nullptr : static_cast<T*>(modules_[it->second].get());
    }

    // Fields that --summary prints; scenes add their own at build time.
    using SummaryProvider = std::function<void(nlohmann::json&)>;
    void AddSummaryProvider(Ref<Component> owner, SummaryProvider provider);
    // The providers held, for tests: those of owners that are gone are dropped on the next add.
    size_t SummaryProviderCount() const;
    nlohmann::json Summary() const;

    long FrameCount() const { return time_.frameCount; }
    size_t LiveComponentCount() const;

  private:
    template <class T>
    const ComponentsByType::List& TypeList() const {
        return byType_.Get(typeid(T), &ComponentsByType::CastTo<T>, components_);
    }
    // Still registered, not torn down, and on an active object.
    bool Live(const ComponentsByType::Match& m) const {
        const Component* c = components_[m.slot];
        return c && !c->destroyed_ && c->Owner().ActiveInHierarchy();
    }

    friend class SceneObject;
    friend class SceneManager;
    friend class Component;

    // Component bookkeeping, used by SceneObject and SceneManager.
    void OnComponentAttached(Component& component);
    void Register(Component& component);
    void RunCreate(Component& component);
    SceneObject* InstantiateWith(const TemplatePtr& source, Transform* parent,
                                 const std::function<void(SceneObject&)>& place);
    void BeginBuild();
    void EndBuild();
    void SetEnabledState(Component& component, bool enable);
    void ObjectActivationChanged(SceneObject& object, bool nowActive);

    // Frame phases.
    void AdvanceTime(double realDeltaSeconds);
    void RunFixedSteps();
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    // Calls `hook` on each live, started component of `list`; drops those whose hook turned out
    // to be the base one (which sets the component's `skipped` flag).
    void RunHook(std::vector<Component*>& list, void (Component::*hook)(), bool Component::*skipped,
                 std::int64_t Component::*slot);
    void EndOfFrame();
    void FlushDestroys();
    void CompactLists();

    // Destruction of one object tree: OnDisable, OnDestroy children first, then free.
    void TearDown(SceneObject& object);
    void TearDownComponent(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);

    EngineConfig config_;
    Time time_;
    Random random_;
    // Held by pointer so that the engine's header does not bring the input layer along.
    std::unique_ptr<Input> input_;
    RoutineScheduler routines_;
    Services services_;
    int screenWidth_;
    int screenHeight_;
    SafeInsets safeInsets_;
    double fixedAccumulator_ = 0.0;
    bool applicationPaused_ = false;

    std::vector<Component*> components_;
    std::vector<Component*> startQueue_;
    // In creation order, like components_: those that have (or may yet turn out to have) an
    // OnUpdate and an OnFixedUpdate of their own.
    std::vector<Component*> updates_;
    std::vector<Component*> fixedUpdates_;
    bool listsDirty_ = false;
    mutable ComponentsByType byType_;  // filled as types are looked up
    std::vector<std::vector<Component*>> buildStack_;

    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double dueTime;
    };
    std::vector<DelayedDestroy> delayed_;

    struct Summarizer {
        Ref<Component> owner;
        SummaryProvider provider;
    };
    std::vector<Summarizer> summarizers_;

    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, size_t> moduleIndex_;
    // The modules of each phase, in the order they were made.
    std::array<std::vector<EngineModule*>, kFramePhaseCount> phases_;

    // Declared last: scenes are destroyed first, while the lists above still exist.
    SceneManager scenes_;
};

}  // namespace platform
