/*
 * Feeds the game state into one running hash in a fixed order: clock, random generator, both
 * scenes' trees, then the summary text. Every overload of Add ends in AddByte, so a value's place
 * in the sequence matters as much as the value. Adding, dropping or reordering a field changes the
 * result for the same state.
 */
#include "platform/core/StateHash.h"

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace platform {

void StateHasher::AddByte(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ull;
}

// Takes the low byte first by shifting, so the result does not depend on the machine's byte order.
void StateHasher::Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        AddByte(static_cast<unsigned char>(value >> (8 * i)));
    }
}

void StateHasher::Add(float value) {
    // Copies the bits, so 0.0 and -0.0 hash differently though they compare equal.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
}

void StateHasher::Add(const std::string& text) {
    // The length keeps neighbouring texts apart: "ab", "c" and "a", "bc" would otherwise feed the
    // same bytes.
    Add(static_cast<std::uint64_t>(text.size()));
    for (char c : text) {
        AddByte(static_cast<unsigned char>(c));
    }
}

namespace {

void AddObject(StateHasher& hasher, const SceneObject& object) {
    const Transform& t = object.GetTransform();
    hasher.Add(object.Name());
    hasher.Add(static_cast<std::uint64_t>(object.ActiveSelf()));
    const Vector3 p = t.LocalPosition();
    const Quaternion r = t.LocalRotation();
    const Vector3 s = t.LocalScale();
    for (float v : {p.x, p.y, p.z, r.w, r.x, r.y, r.z, s.x, s.y, s.z}) {
        hasher.Add(v);
    }
    // The count records the nesting: A with child B followed by C differs from A with children B
    // and C.
    hasher.Add(static_cast<std::uint64_t>(t.ChildCount()));
    for (int i = 0; i < t.ChildCount(); ++i) {
        AddObject(hasher, t.GetChild(i).Object());
    }
}

}  // namespace

std::uint64_t HashSceneState(const Engine& engine) {
    StateHasher hasher;
    const Time& time = engine.GetTime();
    hasher.Add(static_cast<std::uint64_t>(time.frameCount));
    std::uint64_t timeBits = 0;
    static_assert(sizeof time.time == sizeof timeBits);
    std::memcpy(&timeBits, &time.time, sizeof timeBits);
    hasher.Add(timeBits);
    hasher.Add(static_cast<std::uint64_t>(engine.GetRandom().Seed()));
    hasher.Add(engine.GetRandom().Draws());
    for (const Scene* scene :
         {&engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()}) {
        hasher.Add(static_cast<std::uint64_t>(scene->RootCount()));
        for (int i = 0; i < scene->RootCount(); ++i) {
            AddObject(hasher, scene->GetRoot(i));
        }
    }
    hasher.Add(engine.Summary().dump());
    return hasher.Value();
}

std::string HashText(std::uint64_t hash) {
    // Sixteen digits and the terminator; 255 becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace platform
