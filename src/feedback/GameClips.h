#pragma once
// The game's sound effects, synthesised from short recipes at start-up: "Touch" (soft interface
// click), "Tap" (crisp pop), "Jump" (rising boing), "GetBonus" (two-note coin chime) and "Hit"
// (a thud with some grit). Each is under half a second and the same on every run.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// The names SynthesizeGameClip knows, in a fixed order.
const std::vector<std::string>& GameClipNames();

// The clip for a name (compared exactly), or null when there is no recipe for it.
AudioClipPtr SynthesizeGameClip(const std::string& name);

}  // namespace platform
