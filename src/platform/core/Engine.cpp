#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform {

Engine::Engine(EngineConfig config)
    : config_(config),
      random_(config.seed),
      input_(std::make_unique<Input>()),
      routines_(time_),
      screenWidth_(config.screenWidth),
      screenHeight_(config.screenHeight),
      scenes_(*this) {}

Engine::~Engine() {
    // Done in the destructor's body, while the scheduler and the component lists that teardown
    // writes to still exist.
    scenes_.UnloadAll();
}

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void Engine::SetSafeInsets(const SafeInsets& insets) {
    safeInsets_ = {std::max(0.0f, insets.left), std::max(0.0f, insets.top),
                   std::max(0.0f, insets.right), std::max(0.0f, insets.bottom)};
}

// One frame. The order is fixed, whichever module or scene came first, so that runs are
// reproducible:
//  1. time advances, so everything in the frame reads the same clock;
//  2. input is sampled once, so every reader sees the same pointer and keys;
//  3. fixed steps catch up with the scaled time, each one OnFixedUpdate, then the 3D world,
//     then the 2D world (RunFixedSteps), contacts delivered after each world's step;
//  4. UI events go before gameplay updates, so a tap on a button is known to be "on the UI"
//     when gameplay reads the same tap;
//  5. OnStart of new components, then OnUpdate of all, in creation order;
//  6. routines resume after updates, so a routine started in OnStart waits a whole frame;
//  7. audio follows the frame's final listener position and the sounds started in it;
//  8. rendering sees the frame's final state;
//  9. destructions and scene changes happen last, so nothing vanishes mid-frame; then the
//     end-of-frame modules (saving the preferences, when the app registers it).
void Engine::Step(double realDeltaSeconds) {
    AdvanceTime(realDeltaSeconds);
    input_->BeginFrame(time_.frameCount, screenWidth_, screenHeight_, time_.unscaledDeltaTime);
    RunFixedSteps();
    RunPhase(FramePhase::UiEvents);
    RunStarts();
    RunUpdates();
    routines_.ResumeDue();
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::Render);
    EndOfFrame();
}

void Engine::RunPhase(FramePhase phase) {
    // By index: a module may make another module while it runs.
    const std::vector<EngineModule*>& modules = phases_[static_cast<size_t>(phase)];
    for (size_t i = 0; i < modules.size(); ++i) {
        modules[i]->Run();
    }
}

void Engine::AdvanceTime(double realDeltaSeconds) {
    // Written as a negated comparison so that NaN is caught as well as a negative time; such a
    // frame counts as zero seconds long.
    if (!(realDeltaSeconds >= 0.0) || !std::isfinite(realDeltaSeconds)) {
        realDeltaSeconds = 0.0;
    }
    ++time_.frameCount;
    // The cap keeps a stall from turning into a burst of fixed steps. With a maximum of 0.1, a
    // stall of 2 seconds moves game time by 0.1 (at scale 1), while realtimeSinceStartup still
    // gains the full 2.
    float unscaled = std::min(static_cast<float>(realDeltaSeconds), time_.maximumDeltaTime);
    float scale = std::max(time_.timeScale, 0.0f);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * scale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaled;
    time_.realtimeSinceStartup += realDeltaSeconds;
    // Moves a fifth of the way to the new value each frame: from 0.010 with a frame of 0.020 it
    // becomes 0.012. The first frame has nothing to blend with and is taken as it is.
    time_.smoothDeltaTime =
        time_.frameCount == 1
            ? time_.deltaTime
            : time_.smoothDeltaTime + (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double step = std::max(time_.fixedDeltaTime, 1e-4f);
    float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        time_.inFixedStep = true;
        time_.deltaTime = static_cast<float>(step);
        RunHook(fixedUpdates_, &Component::OnFixedUpdate, &Component::noFixedUpdate_,
                &Component::fixedSlot_);
        RunPhase(FramePhase::Physics);
        RunPhase(FramePhase::Physics2D);
        time_.fixedTime += step;
        time_.deltaTime = frameDelta;
        time_.inFixedStep = false;
    }
}

void Engine::RunStarts() {
    // A component queued by an OnStart in this loop waits for the next frame, and RunUpdates
    // passes over it until then because started_ is false.
    size_t count = startQueue_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = startQueue_[i];
        // An inactive or disabled component keeps its place in the queue and is tried again each
        // frame.
        if (!c || c->started_ || !c->IsActiveAndEnabled()) {
            continue;
        }
        c->started_ = true;
        // The slot and index are given up before the hook runs. Were the index kept, a later
        // teardown would clear that slot after compaction had given it to another component.
        startQueue_[i] = nullptr;
        c->startIndex_ = -1;
        listsDirty_ = true;
        c->OnStart();
    }
}

void Engine::RunUpdates() {
    RunHook(updates_, &Component::OnUpdate, &Component::noUpdate_, &Component::updateSlot_);
}

void Engine::RunHook(std::vector<Component*>& list, void (Component::*hook)(),
                     bool Component::*skipped, std::int64_t Component::*slot) {
    // Components made during the pass wait for the next one, as they start in the next frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enabled_ && c->owner_->activeInHierarchy_) {
            (c->*hook)();
            // Still in its slot (not torn down by its own hook) and the base hook ran.
            if (list[i] == c && c->*skipped) {
                list[i] = nullptr;
                c->*slot = -1;
                listsDirty_ = true;
            }
        }
    }
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) {
        return;
    }
    applicationPaused_ = paused;
    // Handlers may create or destroy objects: the list is taken first, each entry re-checked.
    std::vector<Ref<Component>> listeners;
    for (Component* c : components_) {
        if (c && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy_) {
            listeners.emplace_back(c);
        }
    }
    for (Ref<Component>& ref : listeners) {
        if (Component* c = ref.Get(); c && !c->destroyed_) {
            c->OnApplicationPause(paused);
        }
    }
}

void Engine::EndOfFrame() {
    if (!delayed_.empty()) {
        // Puts the waiting entries first, in their order. Entries whose object is already gone
        // land in the due part, where Destroy ignores the null. The tolerance makes a due time of
        // 5.0 count as reached at 4.9999995.
        auto due = std::stable_partition(delayed_.begin(), delayed_.end(), [&](const auto& d) {
            return d.object && time_.time + 1e-6 < d.dueTime;
        });
        std::vector<DelayedDestroy> now(std::make_move_iterator(due),
                                        std::make_move_iterator(delayed_.end()));
        delayed_.erase(due, delayed_.end());
        for (auto& d : now) {
            Destroy(d.object.Get());
        }
    }
    // Flushed before the scene work and again after it, so destructions requested during that work
    // are also finished this frame.
    FlushDestroys();
    scenes_.EndOfFrame();
    FlushDestroys();
    CompactLists();
    RunPhase(FramePhase::EndOfFrame);
}

void Engine::FlushDestroys() {
    // Destructions requested while flushing (from OnDestroy) are handled in a further round.
    for (int round = 0; round < 16 && (!pendingObjects_.empty() || !pendingComponents_.empty());
         ++round) {
        // Taken out of the member first, because an OnDestroy may add to pendingComponents_ while
        // this loop runs; the addition is handled in the next round. After 16 rounds the rest
        // stays queued for the next flush, so hooks that keep requesting destructions cannot hang
        // the frame.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get()) {
                DestroyComponentNow(*c);
            }
        }

        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        std::vector<SceneObject*> batch;
        for (auto& ref : objects) {
            // A reference is empty when its object was freed earlier, for example along with its
            // parent.
            if (SceneObject* o = ref.Get(); o && !o->flushMark_) {
                TearDown(*o);
                o->flushMark_ = true;
                batch.push_back(o);
            }
        }
        // Take the whole batch out of their containers in one pass per container, then free.
        std::vector<std::vector<std::unique_ptr<SceneObject>>*> containers;
        // A parent and its child can both be in the batch. Nothing is freed until all containers
        // have been swept, so the pointer to the parent's children_ stays valid throughout.
        for (SceneObject* o : batch) {
            auto* container =
                o->transform_.parent_ ? &o->transform_.parent_->children_ : &o->scene_->roots_;
            if (std::find(containers.begin(), containers.end(), container) == containers.end()) {
                containers.push_back(container);
            }
        }
        std::vector<std::unique_ptr<SceneObject>> graveyard;
        for (auto* container : containers) {
            // Stable, so the surviving siblings keep their order, which child indices and tag
            // searches depend on.
            auto dead = std::stable_partition(container->begin(), container->end(),
                                              [](const auto& p) { return !p->flushMark_; });
            for (auto it = dead; it != container->end(); ++it) {
                graveyard.push_back(std::move(*it));
            }
            container->erase(dead, container->end());
        }
        graveyard.clear();
    }
}

void Engine::CompactLists() {
    if (!listsDirty_) {
        return;
    }
    auto compact = [](std::vector<Component*>& list, std::int64_t Component::*index) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (Component* c = list[i]) {
                c->*index = static_cast<std::int64_t>(out);
                list[out++] = c;
            }
        }
        list.resize(out);
    };
    byType_.DropCleared(components_);
    compact(components_, &Component::updateIndex_);
    byType_.Renumber([](const Component& c) { return static_cast<std::size_t>(c.updateIndex_); });
    compact(startQueue_, &Component::startIndex_);
    compact(updates_, &Component::updateSlot_);
    compact(fixedUpdates_, &Component::fixedSlot_);
    listsDirty_ = false;
}

// ---- components ----

void Engine::OnComponentAttached(Component& component) {
    // While a template is being built the component waits in the innermost build's list; in a
    // scene that is not live yet it waits in staged_; otherwise OnCreate runs at once.
    if (!buildStack_.empty()) {
        buildStack_.back().push_back(&component);
    } else if (!component.owner_->scene_->live_) {
        component.owner_->scene_->staged_.push_back(&component);
    } else {
        RunCreate(component);
    }
}

void Engine::Register(Component& component) {
    component.updateIndex_ = static_cast<std::int64_t>(components_.size());
    components_.push_back(&component);
    byType_.Added(component, components_.size() - 1);
    component.startIndex_ = static_cast<std::int64_t>(startQueue_.size());
    startQueue_.push_back(&component);
    component.updateSlot_ = static_cast<std::int64_t>(updates_.size());
    updates_.push_back(&component);
    component.fixedSlot_ = static_cast<std::int64_t>(fixedUpdates_.size());
    fixedUpdates_.push_back(&component);
}

void Engine::RunCreate(Component& component) {
    // Makes a second call harmless, and skips a component torn down while it was waiting.
    if (component.destroyed_ || component.created_) {
        return;
    }
    Register(component);
    // Set before the hook, so a SetEnabled call inside OnCreate takes effect at once. The check
    // after it then adds no second OnEnable, because SetEnabledState remembers the first.
    component.created_ = true;
    component.OnCreate();
    if (!component.destroyed_ && component.IsActiveAndEnabled()) {
        SetEnabledState(component, true);
    }
}

void Engine::BeginBuild() {
    buildStack_.emplace_back();
}

void Engine::EndBuild() {
    // Needs a matching BeginBuild. A nested build hands its components to the one around it, so
    // their OnCreate waits until the outermost copy is placed. The list is popped before any hook
    // runs, so a component attached in OnCreate is not added to a finished build.
    std::vector<Component*> made = std::move(buildStack_.back());
    buildStack_.pop_back();
    if (!buildStack_.empty()) {
        auto& outer = buildStack_.back();
        outer.insert(outer.end(), made.begin(), made.end());
        return;
    }
    for (Component* c : made) {
        if (c->owner_->scene_->live_) {
            RunCreate(*c);
        } else {
            c->owner_->scene_->staged_.push_back(c);
        }
    }
}

void Engine::SetEnabledState(Component& component, bool enable) {
    // enabledCalled_ records which hook came last, so OnEnable and OnDisable strictly alternate
    // however often this is called. It changes before the hook, so a repeated request from inside
    // the hook does nothing.
    if (enable && !component.enabledCalled_) {
        component.enabledCalled_ = true;
        component.OnEnable();
    } else if (!enable && component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
}

void Engine::ObjectActivationChanged(SceneObject& object, bool nowActive) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // A component still waiting for OnCreate is skipped; RunCreate checks the active state
        // itself when its turn comes.
        if (!c.created_ || c.destroyed_) {
            continue;
        }
        if (nowActive) {
            if (c.enabled_) {
                SetEnabledState(c, true);
            }
        } else {
            // Deactivating the object ends its components' routines for good: activating it again
            // does not restart them. Disabling a single component through SetEnabled leaves its
            // routines alone.
            routines_.StopAll(c);
            SetEnabledState(c, false);
        }
    }
}

// ---- objects ----

SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    Scene& scene = parent ? *parent->Object().GetScene() : scenes_.ActiveScene();
    return scene.CreateObject(std::move(name), parent);
}

SceneObject* Engine::Instantiate(const TemplatePtr& source, Transform* parent) {
    return InstantiateWith(source, parent, [&](SceneObject& root) {
        if (parent) {
            root.GetTransform().SetParent(parent, false);
        }
    });
}

SceneObject* Engine::Instantiate(const TemplatePtr& source, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent) {
    return InstantiateWith(source, parent, [&](SceneObject& root) {
        root.GetTransform().SetPosition(position);
        root.GetTransform().SetRotation(rotation);
        if (parent) {
            root.GetTransform().SetParent(parent, true);
        }
    });
}

SceneObject* Engine::InstantiateWith(const TemplatePtr& source, Transform* parent,
                                     const std::function<void(SceneObject&)>& place) {
    if (!source || !source->build) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    Scene& scene = parent ? *parent->Object().GetScene() : scenes_.ActiveScene();
    // Components made while building get OnCreate only once the copy is wired and placed.
    BeginBuild();
    SceneObject& root = scene.CreateObject(source->name);
    source->build(root);
    place(root);
    EndBuild();
    return &root;
}

// Marks and queues only; the object stays in its scene and usable until FlushDestroys. The mark
// drops repeated requests.
void Engine::Destroy(SceneObject* object) {
    if (!object || object->pendingDestroy_) {
        return;
    }
    object->pendingDestroy_ = true;
    pendingObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->pendingDestroy_) {
        return;
    }
    component->pendingDestroy_ = true;
    pendingComponents_.emplace_back(component);
}

void Engine::Destroy(SceneObject* object, float seconds) {
    if (!object) {
        return;
    }
    if (seconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // The delay counts scaled time, so it stands still while timeScale is 0. Asked at time 10 with
    // 2 seconds, the object is due at 12. The Ref allows for the object being destroyed sooner by
    // other means.
    delayed_.push_back({Ref<SceneObject>(object), time_.time + seconds});
}

void Engine::DestroyImmediate(SceneObject* object) {
    if (object) {
        DestroyNow(*object);
    }
}

void Engine::DestroyNow(SceneObject& object) {
    // The hooks run while the object is still in its scene, with its parent in reach; only then is
    // it detached and freed.
    TearDown(object);
    std::unique_ptr<SceneObject> owned = object.DetachFromContainer();
    owned.reset();
}

void Engine::DestroyComponentNow(Component& component) {
    TearDownComponent(component);
    SceneObject& owner = *component.owner_;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        list.erase(it);  // frees the component
        owner.transform_.Changed();
    }
}

void Engine::TearDown(SceneObject& object) {
    object.pendingDestroy_ = true;
    auto& children = object.transform_.children_;
    // Children go before the object's own components, last child first. The bound is checked again
    // because a hook may remove siblings during the walk.
    for (size_t i = children.size(); i-- > 0;) {
        if (i < children.size()) {
            TearDown(*children[i]);
        }
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        TearDownComponent(*object.components_[i]);
    }
}

void Engine::TearDownComponent(Component& component) {
    if (component.destroyed_) {
        return;
    }
    SetEnabledState(component, false);
    routines_.StopAll(component);
    component.destroyed_ = true;
    component.pendingDestroy_ = true;
    if (component.created_) {
        component.OnDestroy();
    }
    if (component.updateIndex_ >= 0) {
        components_[static_cast<size_t>(component.updateIndex_)] = nullptr;
        component.updateIndex_ = -1;
        listsDirty_ = true;
    }
    if (component.startIndex_ >= 0) {
        startQueue_[static_cast<size_t>(component.startIndex_)] = nullptr;
        component.startIndex_ = -1;
        listsDirty_ = true;
    }
    for (auto [list, slot] : {std::pair{&updates_, &Component::updateSlot_},
                              std::pair{&fixedUpdates_, &Component::fixedSlot_}}) {
        if (component.*slot >= 0) {
            (*list)[static_cast<size_t>(component.*slot)] = nullptr;
            component.*slot = -1;
            listsDirty_ = true;
        }
    }
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    // The whole tree moves, not just the given object: a child lives in its parent's children_,
    // and scenes own only roots.
    SceneObject& root = object.GetTransform().Root()->Object();
    Scene& persistent = scenes_.PersistentScene();
    if (root.scene_ == &persistent) {
        return;
    }
    std::unique_ptr<SceneObject> owned = root.DetachFromContainer();
    persistent.roots_.push_back(std::move(owned));
    root.SetSceneRecursive(&persistent);
}

namespace {
SceneObject* FindTagIn(SceneObject& object, const std::string& tag) {
    // An inactive object hides its whole subtree. The search is depth first, so a parent is found
    // before its children and an earlier sibling's subtree before a later sibling.
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Tag() == tag) {
        return &object;
    }
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (SceneObject* found = FindTagIn(t.GetChild(i).Object(), tag)) {
            return found;
        }
    }
    return nullptr;
}

void CollectTag(SceneObject& object, const std::string& tag, std::vector<SceneObject*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    if (object.Tag() == tag) {
        out.push_back(&object);
    }
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        CollectTag(t.GetChild(i).Object(), tag, out);
    }
}
}  // namespace

SceneObject* Engine::FindWithTag(const std::string& tag) const {
    // The active scene is searched first, so its object wins when both scenes hold the tag.
    for (Scene* scene : {&scenes_.ActiveScene(), &scenes_.PersistentScene()}) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            if (SceneObject* found = FindTagIn(scene->GetRoot(i), tag)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> found;
    for (Scene* scene : {&scenes_.ActiveScene(), &scenes_.PersistentScene()}) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            CollectTag(scene->GetRoot(i), tag, found);
        }
    }
    return found;
}

size_t Engine::LiveComponentCount() const {
    // Counts the filled slots, since the list holds nulls between a teardown and the next
    // CompactLists.
    return static_cast<size_t>(
        std::count_if(components_.begin(), components_.end(), [](Component* c) { return c; }));
}

void Engine::AddSummaryProvider(Ref<Component> owner, SummaryProvider provider) {
    // Providers go with their owners: each level load adds one, and what it holds (the level's
    // game state) must not outlive the level.
    std::erase_if(summarizers_, [](const Summarizer& s) { return !s.owner; });
    summarizers_.push_back({std::move(owner), std::move(provider)});
}

size_t Engine::SummaryProviderCount() const {
    return summarizers_.size();
}

nlohmann::json Engine::Summary() const {
    nlohmann::json j;
    j["scene"] = scenes_.ActiveSceneName();
    j["frame"] = time_.frameCount;
    // Rounded to four decimals: 12.345678 becomes 12.3457.
    j["time"] = std::round(time_.time * 10000.0) / 10000.0;
    j["seed"] = random_.Seed();
    for (const auto& s : summarizers_) {
        // The provider of a destroyed component is skipped. Providers run in the order they were
        // added, after the engine's own keys, so one that writes an existing key replaces its
        // value.
        if (s.owner) {
            s.provider(j);
        }
    }
    return j;
}

}  // namespace platform
