#pragma once
// The platform services the game reaches through the engine. The application owns them; the
// engine only keeps the pointers. Any of them may be null in a test that does not need it.

namespace platform {

class PreferenceStore;
class Haptics;
class Analytics;
class AppEvents;
class AudioDevice;

struct Services {
    PreferenceStore* preferences = nullptr;
    Haptics* haptics = nullptr;
    Analytics* analytics = nullptr;
    AppEvents* appEvents = nullptr;
    AudioDevice* audio = nullptr;
};

}  // namespace platform
