/*
 * Builds a list of matching components the first time a type is asked for, then keeps it current.
 * Get scans the engine's slots once; Added extends the existing lists as components register. When
 * the engine compacts its slots, DropCleared must run before and Renumber after.
 */
#include "platform/core/ComponentsByType.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace platform {

// The cast's outcome depends only on the dynamic type, so one dynamic_cast per type and list is
// enough; later components of that type reuse the verdict.
bool ComponentsByType::Matches(List& list, Component& component) {
    const std::type_info* dynamicType = &typeid(component);
    auto it = list.verdicts.find(dynamicType);
    if (it == list.verdicts.end()) {
        it = list.verdicts.emplace(dynamicType, list.cast(&component) != nullptr).first;
    }
    return it->second;
}

const ComponentsByType::List& ComponentsByType::Get(const std::type_info& type, Cast cast,
                                                    const std::vector<Component*>& all) {
    for (const auto& list : lists_) {
        if (list->type == &type) {
            return *list;
        }
    }
    auto list = std::make_unique<List>();
    list->type = &type;
    list->cast = cast;
    for (std::size_t slot = 0; slot < all.size(); ++slot) {
        if (Component* c = all[slot]; c && Matches(*list, *c)) {
            list->matches.push_back({slot, c, cast(c)});
        }
    }
    lists_.push_back(std::move(list));
    return *lists_.back();
}

void ComponentsByType::Added(Component& component, std::size_t slot) {
    for (auto& list : lists_) {
        if (Matches(*list, component)) {
            // New components take the last slot, so appending keeps the matches in slot order.
            list->matches.push_back({slot, &component, list->cast(&component)});
        }
    }
}

void ComponentsByType::DropCleared(const std::vector<Component*>& all) {
    for (auto& list : lists_) {
        auto& matches = list->matches;
        // Tests the slot, not the component pointer, which may already be freed.
        matches.erase(std::remove_if(matches.begin(), matches.end(),
                                     [&](const Match& m) { return all[m.slot] == nullptr; }),
                      matches.end());
    }
}

}  // namespace platform
