/*
 * Drives coroutines from wait to wait. Starting a routine runs it at once to its first co_await,
 * whose request is turned into a wake condition; ResumeDue later tests that condition and runs the
 * routine on. Records live on the heap, so references to them stay valid while nested routines or
 * new starts grow the list. An ended record only loses its handle and sets dirty_; it is erased
 * after the resume pass, so indices hold while the pass runs.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
// Frame times are sums of float steps; a wait of 0.5 s must not end a frame late because
// thirty steps of 1/60 add up to a hair under 0.5.
constexpr double kWakeTolerance = 1e-5;
}  // namespace

// Frames still suspended are destroyed here; the owners and their counts are not touched.
RoutineScheduler::~RoutineScheduler() {
    for (auto& record : records_) {
        if (record->handle) {
            record->handle.destroy();
        }
    }
}

// The routine may already have ended when this returns, in which case the handle matches no live
// record. An empty Routine gives the zero handle.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    auto record = std::make_unique<Record>();
    record->handle = handle;
    record->owner = &owner;
    record->id = nextId_++;
    Record& r = *record;
    records_.push_back(std::move(record));
    // Counted before the first run, because a routine that ends without waiting goes through
    // Finish, which lowers the count again.
    ++owner.routineCount_;
    Advance(r);
    return RoutineHandle{r.id};
}

void RoutineScheduler::Advance(Record& r) {
    r.running = true;
    r.handle.resume();
    r.running = false;
    // Tested before done(): Cancel has already lowered the owner's count, and Finish would lower
    // it a second time.
    if (r.cancelled) {
        r.handle.destroy();
        r.handle = nullptr;
        dirty_ = true;
        return;
    }
    if (r.handle.done()) {
        Finish(r);
        return;
    }
    Arm(r);
}

// Turns the request left in the promise into wake data. Times are absolute: a wait of 0.5 s armed
// at time 2.0 wakes at 2.5.
void RoutineScheduler::Arm(Record& r) {
    auto& promise = r.handle.promise();
    r.wait = promise.request.kind;
    r.waitFrame = time_.frameCount;
    switch (r.wait) {
        case WaitKind::Seconds:
            r.wakeTime = time_.time + promise.request.seconds;
            break;
        case WaitKind::Realtime:
            r.wakeTime = time_.realtimeSinceStartup + promise.request.seconds;
            break;
        case WaitKind::Child: {
            // Cleared before the child runs, since a child that ends in its first run sets it
            // during Advance below.
            r.childFinished = false;
            // Takes the frame out of the parent's promise, so that the child's record is its one
            // owner.
            Routine::Handle childHandle = std::exchange(promise.child, nullptr);
            auto child = std::make_unique<Record>();
            child->handle = childHandle;
            child->owner = r.owner;
            child->id = nextId_++;
            child->parentId = r.id;
            Record& c = *child;
            records_.push_back(std::move(child));
            ++r.owner->routineCount_;
            Advance(c);
            break;
        }
        case WaitKind::None:
            // A bare co_await of something unknown cannot happen; treat as next frame.
            r.wait = WaitKind::NextFrame;
            break;
        default:
            break;
    }
}

bool RoutineScheduler::Due(const Record& r) const {
    bool laterFrame = time_.frameCount > r.waitFrame;
    switch (r.wait) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::Seconds:
            // With a wake time of 2.5, a clock at 2.499995 already counts as due. The frame test
            // keeps a wait of 0 seconds from ending in the frame that armed it.
            return laterFrame && time_.time + kWakeTolerance >= r.wakeTime;
        case WaitKind::Realtime:
            return laterFrame && time_.realtimeSinceStartup + kWakeTolerance >= r.wakeTime;
        case WaitKind::Until:
            // An empty std::function throws when called, so it is tested first; such a wait
            // doesn't come due.
            return laterFrame && r.handle.promise().request.condition &&
                   r.handle.promise().request.condition();
        case WaitKind::Child:
            return r.childFinished;
        case WaitKind::None:
            return true;
    }
    return true;
}

// For a routine that ran to its end. The parent is only flagged here and resumes when ResumeDue
// next reaches it.
void RoutineScheduler::Finish(Record& r) {
    r.handle.destroy();
    r.handle = nullptr;
    --r.owner->routineCount_;
    dirty_ = true;
    if (r.parentId != 0) {
        if (Record* parent = Find(r.parentId)) {
            parent->childFinished = true;
        }
    }
}

void RoutineScheduler::Cancel(Record& r) {
    if (!r.handle || r.cancelled) {
        return;
    }
    // Set before the recursion, so a second Cancel on the same record returns early and the
    // owner's count drops once.
    r.cancelled = true;
    --r.owner->routineCount_;
    // A nested routine doesn't outlive the one awaiting it, however deep the nesting.
    for (auto& other : records_) {
        if (other->parentId == r.id && other->handle) {
            Cancel(*other);
        }
    }
    // When only the child is stopped, its parent carries on as if the child had finished.
    if (r.parentId != 0) {
        if (Record* parent = Find(r.parentId)) {
            parent->childFinished = true;
        }
    }
    // A coroutine may stop itself, and its frame can't be destroyed while its body is executing.
    // Advance destroys it once resume returns.
    if (!r.running) {
        r.handle.destroy();
        r.handle = nullptr;
        dirty_ = true;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Record* r = Find(handle.id)) {
        Cancel(*r);
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) {
        return;
    }
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        if (r.owner == &owner && r.handle) {
            Cancel(r);
        }
    }
}

void RoutineScheduler::ResumeDue() {
    // Fixed before the loop, so records added during the pass are left out. A parent stands before
    // its child, so a child that runs to its end here wakes its parent in the next pass.
    size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (!r.handle || r.cancelled || r.running) {
            continue;
        }
        if (Due(r)) {
            Advance(r);
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_) {
        return;
    }
    records_.erase(
        std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return !r->handle; }),
        records_.end());
    dirty_ = false;
}

// Finds only records that still have a frame, so the id of an ended routine gives nullptr. Ids
// start at 1, so the zero handle matches none.
RoutineScheduler::Record* RoutineScheduler::Find(std::uint64_t id) {
    for (auto& r : records_) {
        if (r->id == id && r->handle) {
            return r.get();
        }
    }
    return nullptr;
}

const RoutineScheduler::Record* RoutineScheduler::Find(std::uint64_t id) const {
    for (const auto& r : records_) {
        if (r->id == id && r->handle) {
            return r.get();
        }
    }
    return nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Record* r = Find(handle.id);
    // A routine that stopped itself keeps its frame until it suspends, yet counts as ended.
    return r && !r->cancelled;
}

// Nested routines count separately: a parent waiting on one child gives 2.
size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (const auto& r : records_) {
        n += r->handle && !r->cancelled ? 1 : 0;
    }
    return n;
}

}  // namespace platform
