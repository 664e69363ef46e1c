#pragma once
// The engine's live components of each type that has been looked up, kept up to date as
// components are registered, so a per-frame lookup walks its own matches instead of testing
// every live component with a dynamic_cast (which compares type names).
//
// A list holds slots of the engine's component list, not pointers: the engine clears a slot
// when its component is torn down, before it is freed, so a list never reaches a freed one.

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform {

class Component;

class ComponentsByType {
  public:
    using Cast = void* (*)(Component*);

    struct Match {
        std::size_t slot;      // in the engine's component list
        Component* component;  // valid while that slot still holds it
        void* cast;            // the component as the looked-up type
    };

    struct List {
        const std::type_info* type;
        Cast cast;
        std::unordered_map<const std::type_info*, bool> verdicts;  // by dynamic type
        std::vector<Match> matches;                                // in slot order
    };

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }

    // The list of `type`, made from `all` (the engine's slots) on first use.
    const List& Get(const std::type_info& type, Cast cast, const std::vector<Component*>& all);
    // A component just took slot `slot`.
    void Added(Component& component, std::size_t slot);
    // Before the engine's list drops its empty slots: forgets the components gone from them.
    void DropCleared(const std::vector<Component*>& all);
    // After it: each match's slot is where its component now is (`slotOf`).
    template <class SlotOf>
    void Renumber(SlotOf slotOf) {
        for (auto& list : lists_) {
            for (Match& m : list->matches) {
                m.slot = slotOf(*m.component);
            }
        }
    }

  private:
    static bool Matches(List& list, Component& component);

    // Few types are looked up; a linear search by identity beats hashing their names.
    std::vector<std::unique_ptr<List>> lists_;
};

}  // namespace platform
