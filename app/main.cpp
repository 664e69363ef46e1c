// juggle-runner: the command line. Everything else happens in scenes::RunGame.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/GameApp.h"
#include "app/PlayerModel.h"
#include "platform/core/Random.h"

namespace {
// CLI11's own number checks print the whole double range on failure; this says it plainly.
// Twelve digits are far more frames than anyone plays and still fit every integer type used.
std::string PositiveWholeNumber(const std::string& text) {
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const std::string range = "must be a whole number from 1 to 999999999999, not \"" + text + "\"";
    if (!digits) {
        return range;
    }
    const size_t first = text.find_first_not_of('0');
    if (first == std::string::npos || text.size() - first > 12) {
        return range;
    }
    return "";
}

std::string NonEmptyFolder(const std::string& text) {
    return text.empty() ? "must name a folder, not be empty" : "";
}

// An empty name would otherwise quietly turn the option off.
std::string NonEmptyFile(const std::string& text) {
    return text.empty() ? "must name a file, not be empty" : "";
}

std::string NonEmptyScene(const std::string& text) {
    return text.empty() ? "must name a scene, not be empty" : "";
}
}  // namespace

int main(int argc, char** argv) {
    scenes::AppOptions options;
    CLI::App app{
        "juggle-runner: a casual 3D runner. Tap to start, drag to steer, collect balls "
        "of your colour into the juggling ring."};
    bool version = false;
    app.add_flag("--version", version, "Print the version and exit");
    app.add_flag("--headless", options.headless, "Run without a window (also when no display)");
    app.add_option("--seed", options.seed, "Seed of the random numbers (default: fresh)")
        ->check(CLI::Range(0u, platform::kLargestSeed));
    app.add_option("--data-dir", options.dataDir,
                   "Folder for prefs.json, events.jsonl and screenshots")
        ->check(NonEmptyFolder);
    app.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(PositiveWholeNumber);
    app.add_option("--scene", options.scene, "First scene to load")->check(NonEmptyScene);
    app.add_option("--input", options.inputFile, "Play scripted input (JSON Lines)")
        ->check(CLI::ExistingFile);
    app.add_option("--record", options.recordFile, "Record every frame's input into a replay")
        ->check(NonEmptyFile);
    app.add_option("--replay", options.replayFile, "Play back a recorded replay")
        ->check(CLI::ExistingFile);
    // Plain --autoplay is the bot at its best; a model name gives it a human's limits.
    CLI::Option* autoplay =
        app.add_option("--autoplay", options.playerModel,
                       "Let the bot play through the pointer, optionally as a player model (" +
                           scenes::PlayerModelNames() + ")")
            ->expected(0, 1)
            ->type_name("[MODEL]")
            ->check([](const std::string& name) {
                return scenes::FindPlayerModel(name) != nullptr
                           ? std::string()
                           : "there is no player model \"" + name +
                                 "\" (models: " + scenes::PlayerModelNames() + ")";
            });
    app.add_option("--attempts", options.attempts,
                   "Headless: stop once this many levels have ended and been paid out")
        ->check(PositiveWholeNumber);
    // Each is useless without the other (a shot of frame 1 is the loading screen), so either
    // alone is refused rather than dropped.
    CLI::Option* screenshot = app.add_option("--screenshot", options.screenshotFile,
                                             "Write a PNG of frame --at-frame and exit")
                                  ->check(NonEmptyFile);
    CLI::Option* atFrame =
        app.add_option("--at-frame", options.screenshotFrame, "Frame for --screenshot")
            ->check(PositiveWholeNumber);
    screenshot->needs(atFrame);
    atFrame->needs(screenshot);
    app.add_flag("--summary", options.summary, "Print a JSON summary of the final state");
    app.add_option("--frame-hashes", options.frameHashesFile,
                   "Write every frame's state hash into a file, one line per frame")
        ->check(NonEmptyFile);
    app.add_option("--width", options.width, "Window width in pixels")
        ->check(CLI::Range(64, 16384));
    app.add_option("--height", options.height, "Window height in pixels")
        ->check(CLI::Range(64, 16384));
    app.add_flag("--fullscreen", options.fullscreen, "Open the window full screen");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "juggle-runner: %s (see --help)\n", e.what());
        return 2;
    }
    options.autoplay = autoplay->count() > 0;
    if (version) {
        std::printf("juggle-runner %s\n", JR_VERSION);
        return 0;
    }
    return scenes::RunGame(options);
}

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds only: Mesa's drivers are unloaded with dlclose, after which the leak checker
// cannot symbolise (and misreports) the driver's own allocations; keeping them loaded avoids
// the false reports. The software rasteriser and dbus also keep a few buffers until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libdbus-1.so\nleak:libLLVM\n";
}
extern "C" int dlclose(void*) {
    return 0;
}
#endif
