#pragma once
// Runs the routines of all components: starts them, resumes those whose wait has ended once per
// frame, and destroys them when they finish or their owner goes.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
struct Time;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    // Resumes every routine whose wait has ended. Routines started during this pass wait for
    // the next one.
    void ResumeDue();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

  private:
    struct Record {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint64_t id = 0;
        std::uint64_t parentId = 0;
        WaitKind wait = WaitKind::None;
        double wakeTime = 0.0;
        long waitFrame = 0;
        bool running = false;
        bool cancelled = false;
        bool childFinished = false;
    };

    Record* Find(std::uint64_t id);
    const Record* Find(std::uint64_t id) const;
    // Runs a record until its next wait; handles nested routines and completion.
    void Advance(Record& record);
    void Arm(Record& record);
    bool Due(const Record& record) const;
    void Finish(Record& record);
    void Cancel(Record& record);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Record>> records_;
    std::uint64_t nextId_ = 1;
    bool dirty_ = false;
};

}  // namespace platform
