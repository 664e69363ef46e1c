#pragma once
// The game as a process: sets up the data folder, the services, the engine and its scenes,
// picks the input, runs the frames (headless or in a window) and prints the summary.

#include <cstdint>
#include <optional>
#include <string>

namespace scenes {

struct AppOptions {
    bool headless = false;
    std::optional<std::uint32_t> seed;
    std::string dataDir;  // empty: the platform's per-user data folder
    long frames = 0;      // 0: until the window closes (headless: kDefaultHeadlessFrames)
    std::string scene;    // empty: the start-up scene
    std::string inputFile;
    std::string recordFile;
    std::string replayFile;
    bool autoplay = false;
    std::string playerModel;  // with autoplay: a PlayerModel's name; empty is the plain bot
    long attempts = 0;        // headless: stop once this many result buttons have been pressed
    std::string screenshotFile;
    long screenshotFrame = 0;  // 0 with a screenshot file: the first frame
    bool summary = false;
    std::string frameHashesFile;  // one "frame hash" line per frame of the state's hash
    int width = 540;
    int height = 960;
    bool fullscreen = false;
};

// Headless runs without --frames stop after a minute of game time.
inline constexpr long kDefaultHeadlessFrames = 3600;

// Returns the process exit code; bad input files are reported on stderr with exit code 2.
int RunGame(const AppOptions& options);

}  // namespace scenes
