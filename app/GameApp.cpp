#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

#include "app/Autoplay.h"
#include "app/EventContext.h"
#include "app/PlayerModel.h"
#include "content/ShopCatalogue.h"
#include "content/StageSet.h"
#include "feedback/Vibration.h"
#include "gameplay/GamePlayControler.h"
#include "platform/app/HeadlessLoop.h"
#include "platform/app/StopSignals.h"
#include "platform/app/WindowLoop.h"
#include "platform/audio/CreateAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Assert.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameHashes.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StateHash.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptInput.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/services/DataDir.h"
#include "platform/services/DataDirLock.h"
#include "platform/services/DeviceHaptics.h"
#include "platform/services/EventLog.h"
#include "platform/services/FilePreferenceStore.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/JsonLinesAppEvents.h"
#include "platform/services/PreferenceFlush.h"
#include "platform/services/ShortestFloat.h"
#include "scenes/ProcessObjects.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StageTemplates.h"
#include "state/Constants.h"
#include "state/KnownPreferences.h"
#include "state/StaticMethods.h"
#include "ui/RestartGame.h"

namespace scenes {

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "juggle-runner: %s\n", message.c_str());
    return 2;
}

std::uint32_t FreshSeed() {
    std::random_device device;
    return device() & platform::kLargestSeed;
}

// The input a run plays from: a script, a replay, the bot, or nothing (headless) / the device.
struct InputChoice {
    std::shared_ptr<platform::InputSource> source;
    std::optional<std::uint32_t> replaySeed;
    std::string replayScene;  // the scene a replay was recorded from; empty if not recorded
    std::optional<long> replayFrames;  // how many frames the replay recorded, when it says
};

bool ChooseInput(const AppOptions& options, InputChoice& choice, std::string& error) {
    int sources = (options.inputFile.empty() ? 0 : 1) + (options.replayFile.empty() ? 0 : 1) +
                  (options.autoplay ? 1 : 0);
    if (sources > 1) {
        error = "--input, --replay and --autoplay exclude each other; choose one";
        return false;
    }
    if (!options.inputFile.empty() || !options.replayFile.empty()) {
        const std::string& path =
            options.inputFile.empty() ? options.replayFile : options.inputFile;
        platform::InputScript script;
        if (!platform::LoadInputScript(path, script, error)) {
            return false;
        }
        if (!options.replayFile.empty()) {
            if (!script.header) {
                error = path + ":1: field 'replay' is missing: this is not a recorded replay";
                return false;
            }
            if (script.header->version != JR_VERSION) {
                error = path + ":1: field 'version': the replay was recorded by version " +
                        script.header->version + ", this is version " + JR_VERSION +
                        "; replays only play back on the build that recorded them";
                return false;
            }
            choice.replaySeed = script.header->seed;
            choice.replayScene = script.header->scene;
            choice.replayFrames = script.recordedFrames;
        }
        choice.source = std::make_shared<platform::ScriptInputSource>(std::move(script));
    }
    return true;
}

bool DisplayPresent() {
#if defined(__EMSCRIPTEN__)
    return true;  // the page's canvas
#endif
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Counts the levels played to their end whose result button has been pressed: each such level
// has been paid out and logged whole.
class PaidAttempts {
  public:
    long Count(platform::Engine& engine) {
        auto* bootstrap = engine.FindObjectOfType<game::GamePlayControler>();
        if (bootstrap != scene_.Get()) {
            scene_ = bootstrap;
            counted_ = false;
        }
        if (!counted_) {
            for (game::RestartGame* button : engine.FindObjectsOfType<game::RestartGame>()) {
                if (button->restartClicked) {
                    counted_ = true;
                    ++count_;
                    break;
                }
            }
        }
        return count_;
    }

  private:
    platform::Ref<game::GamePlayControler> scene_;
    bool counted_ = false;
    long count_ = 0;
};

// Headless frames; with --screenshot the one frame is drawn offscreen (SDL's offscreen video
// driver, no display needed) and the run ends once it is written.
int RunWithoutWindow(platform::Engine& engine, const AppOptions& options) {
    platform::HeadlessOptions loop;
    loop.frames = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;
    if (options.screenshotFile.empty()) {
        PaidAttempts paid;
        if (options.attempts > 0) {
            loop.afterFrame = [&](long) { return paid.Count(engine) < options.attempts; };
        }
        platform::RunHeadless(engine, loop);
        return 0;
    }
    platform::gl::GlContextOptions offscreen;
    offscreen.width = engine.ScreenWidth();
    offscreen.height = engine.ScreenHeight();
    offscreen.headless = true;
    offscreen.vsync = false;
    std::string error;
    std::unique_ptr<platform::gl::GlContext> context =
        platform::gl::GlContext::CreateForGame(offscreen, &error);
    platform::SceneDrawer& drawer = engine.GetModule<platform::SceneDrawer>();
    if (!context || !drawer.Attach(*context, &error)) {
        return Fail("--screenshot: cannot draw without a display: " + error);
    }
    const long shotFrame = options.screenshotFrame;
    drawer.SetDrawFilter([](long) { return false; });
    bool done = false;
    bool written = false;
    loop.frames = std::max(loop.frames, shotFrame);
    loop.afterFrame = [&](long frame) {
        if (frame + 1 == shotFrame) {
            drawer.RequestCapture(options.screenshotFile, [&](bool ok) {
                done = true;
                written = ok;
            });
        }
        return !done;
    };
    if (shotFrame == 1) {
        loop.afterFrame(0);
    }
    platform::RunHeadless(engine, loop);
    drawer.Detach();
    return written ? 0 : 1;
}

// Says on stderr what of the run did not reach the disk; returns whether everything did.
bool EverythingSaved(const platform::FilePreferenceStore& preferences,
                     const platform::EventLog& eventLog, platform::InputRecorder* recorder,
                     platform::FrameHashes* hashes) {
    bool saved = true;
    auto lost = [&saved](const std::string& what) {
        std::fprintf(stderr, "juggle-runner: %s\n", what.c_str());
        saved = false;
    };
    if (preferences.HasUnsavedChanges()) {
        lost("the progress of this run could not be saved to " + preferences.FilePath());
    }
    if (eventLog.Failing()) {
        lost("events of this run could not be written to " + eventLog.FilePath());
    }
    if (recorder != nullptr && !recorder->Close()) {
        lost("--record: the replay is incomplete: " + recorder->Error());
    }
    std::string error;
    if (hashes != nullptr && !hashes->Close(error)) {
        lost("--frame-hashes: " + error);
    }
    return saved;
}

// Everything a run owns. It lives on the heap because in the browser the frames run after
// RunGame has returned. Torn down in reverse: first the scenes (their components may still use
// the services) and the engine's hold on the services, then the services, the engine last.
struct Session {
    Session(std::unique_ptr<platform::DataDirLock> folderLock, const std::string& dataDir,
            std::uint32_t seed, int width, int height, bool windowed)
        : dataDirLock(std::move(folderLock)),
          engine({.seed = seed, .screenWidth = width, .screenHeight = height}),
          preferences(dataDir, game::KnownPreferences()),
          eventLog(dataDir,
                   [this] {
                       return platform::EventStamp{engine.FrameCount(), engine.GetTime().time};
                   }),
          analytics(eventLog),
          appEvents(eventLog),
          // Sound in a window (silent, said once in the log, when no device opens); headless
          // runs keep the same voice state and timing on the null device.
          audio(windowed ? platform::CreateAudioDevice()
                         : std::make_unique<platform::NullAudioDevice>()) {
        game::StaticMethods::SetStore(&preferences);
        game::Vibration::SetHaptics(&haptics);
        platform::Services& services = engine.GetServices();
        services.preferences = &preferences;
        services.analytics = &analytics;
        services.appEvents = &appEvents;
        services.haptics = &haptics;
        services.audio = audio.get();
        engine.GetModule<platform::PreferenceFlush>();
    }
    ~Session() {
        Detach();
        eventLog.SetContext({});
        engine.GetInput().SetObserver({});
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The scenes go (the last save happens as they do) and the engine forgets the services.
    void Detach() {
        if (detached) {
            return;
        }
        detached = true;
        engine.Scenes().UnloadAll();
        if (engine.GetServices().preferences) {
            engine.GetServices().preferences->Flush();
        }
        engine.GetServices() = platform::Services{};
        game::Vibration::SetHaptics(nullptr);
        game::StaticMethods::SetStore(nullptr);
    }

    // The --summary line: the engine's state, the level and the coins.
    std::string Summary() const {
        nlohmann::json summary = engine.Summary();
        int level = preferences.GetInt(game::Constants::s_strCurrentLevelDataString);
        summary["level"] = level == 0 ? 1 : level;
        summary["coins"] = preferences.GetInt(game::Constants::s_strCoinCountDataString);
        // The state now (after the last frame), to compare runs by; and, when every frame was
        // hashed (--frame-hashes), the trail through every frame's hash.
        summary["stateHash"] = platform::HashText(platform::HashSceneState(engine));
        if (const auto* hashes = engine.FindModule<platform::FrameHashes>()) {
            summary["stateTrail"] = platform::HashText(hashes->Trail());
        }
        return summary.dump();
    }

    // First in, last out: held while anything may still save into the folder.
    std::unique_ptr<platform::DataDirLock> dataDirLock;
    platform::Engine engine;
    platform::FilePreferenceStore preferences;
    platform::EventLog eventLog;
    platform::JsonLinesAnalytics analytics;
    platform::JsonLinesAppEvents appEvents;
    platform::DeviceHaptics haptics;
    std::unique_ptr<platform::AudioDevice> audio;
    std::unique_ptr<platform::InputRecorder> recorder;
    std::unique_ptr<EventContext> eventContext;
    bool detached = false;
    int exitCode = 0;
    std::chrono::steady_clock::time_point startedAt;
};

// What follows the frames: the headless run when no window opened, the summary, the last save.
int FinishRun(Session& session, const AppOptions& options, bool windowed,
              const platform::WindowResult& window) {
    int exitCode = 0;
    if (windowed && !window.opened) {
        platform::Log::Warning("no window (" + window.error + "); running headless instead");
    } else if (windowed && window.screenshotFailed) {
        exitCode = 1;
    }
    if (!windowed || !window.opened) {
        exitCode = RunWithoutWindow(session.engine, options);
    }
    if (options.summary) {
        std::cout << session.Summary() << std::endl;
    }
    if (int signal = platform::StopSignals::Received()) {
        platform::Log::Info(std::string("stopped by ") + platform::StopSignals::Name(signal));
    }
    platform::EventFields end = platform::EventFields::object();
    end["frames"] = session.engine.FrameCount();
    end["realSeconds"] = platform::ShortestDoubleForFloat(static_cast<float>(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - session.startedAt)
            .count()));
    end["stopped"] = platform::StopSignals::Received() ? "signal"
                     : windowed && window.opened       ? "window"
                                                       : "run";
    session.appEvents.LogDetailedEvent("session_end", 0.0f, {}, end);
    // The last save happens as the scenes go; what it could not write makes the run a failure.
    session.Detach();
    if (!EverythingSaved(session.preferences, session.eventLog, session.recorder.get(),
                         session.engine.FindModule<platform::FrameHashes>()) &&
        exitCode == 0) {
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace

int RunGame(const AppOptions& given) {
    const auto startedAt = std::chrono::steady_clock::now();
    // Installed first, so a stop during loading still ends with the save and the summary.
    platform::StopSignals stopSignals;
    AppOptions options = given;
    if (!options.screenshotFile.empty() && options.screenshotFrame <= 0) {
        options.screenshotFrame = 1;
    }
    InputChoice input;
    std::string error;
    if (!ChooseInput(options, input, error)) {
        return Fail(error);
    }
    // A replay plays to where its recording ended unless told otherwise.
    if (options.frames == 0 && input.replayFrames) {
        options.frames = *input.replayFrames;
    }
    if (!options.screenshotFile.empty() && options.frames > 0 &&
        options.screenshotFrame > options.frames) {
        return Fail("--at-frame " + std::to_string(options.screenshotFrame) +
                    " lies after the last frame (--frames " + std::to_string(options.frames) + ")");
    }
    if (options.width < 64 || options.height < 64 || options.width > 16384 ||
        options.height > 16384) {
        return Fail("--width and --height must lie between 64 and 16384 pixels");
    }

    // Every stage is read and checked once, before anything is set up: with none to play the
    // game cannot start; one that cannot be used has been reported and is passed over.
    auto stages = std::make_shared<const StageSet>(LoadStageSet(platform::AssetRoot()));
    if (!stages->Playable()) {
        return Fail(stages->error);
    }
    // So is the shop's catalogue: the shop, the level and the showroom all dress from it.
    auto catalogue = std::make_shared<ShopCatalogue>();
    if (!LoadShopCatalogue(platform::AssetRoot(), *catalogue, error)) {
        return Fail(error);
    }

    std::string dataDir = options.dataDir.empty() ? platform::DefaultDataDir() : options.dataDir;
    // One game per folder: a second one saving there would undo the first one's progress.
    auto lock = std::make_unique<platform::DataDirLock>();
    if (!platform::EnsureDirectory(dataDir, error) ||
        !platform::CheckFolderWritable(dataDir, error) || !lock->Acquire(dataDir, error)) {
        return Fail("cannot use the data folder " + dataDir + ": " + error);
    }

    std::uint32_t seed = input.replaySeed.value_or(options.seed.value_or(FreshSeed()));
    const bool windowed = !options.headless && DisplayPresent();
    if (windowed && options.attempts > 0) {
        return Fail("--attempts counts levels of a headless run; add --headless");
    }
    auto session = std::make_shared<Session>(std::move(lock), dataDir, seed, options.width,
                                             options.height, windowed);
    platform::Engine& engine = session->engine;
    session->startedAt = startedAt;
    session->eventContext =
        std::make_unique<EventContext>(engine, LoadOrMakeInstallId(dataDir), MakeRandomId());
    session->eventLog.SetContext([context = session->eventContext.get()](
                                     nlohmann::ordered_json& line) { context->AddTo(line); });
    {
        platform::EventFields start = platform::EventFields::object();
        start["seed"] = seed;
        if (options.autoplay) {
            start["autoplay"] = options.playerModel.empty() ? "perfect" : options.playerModel;
        }
        session->appEvents.LogDetailedEvent("session_start", 0.0f, {}, start);
    }
    // Every frame's state is hashed only when asked for: it walks every object each frame.
    if (!options.frameHashesFile.empty()) {
        platform::FrameHashes& hashes = engine.GetModule<platform::FrameHashes>();
        if (!hashes.WriteTo(options.frameHashesFile, error)) {
            return Fail(error);
        }
    }

    RegisterGameScenes(engine.Scenes(), stages, catalogue);
    // A replay begins where its recording began; naming another scene cannot reproduce it.
    if (!input.replayScene.empty() && !options.scene.empty() &&
        options.scene != input.replayScene) {
        return Fail("--scene " + options.scene + " conflicts with the replay " +
                    options.replayFile + ", which was recorded in the scene \"" +
                    input.replayScene + "\"; leave --scene out to play it back");
    }
    std::string firstScene = !options.scene.empty()       ? options.scene
                             : !input.replayScene.empty() ? input.replayScene
                                                          : kStartupScene;
    if (!engine.Scenes().IsRegistered(firstScene)) {
        std::string known;
        for (const auto& name : engine.Scenes().RegisteredNames()) {
            known += (known.empty() ? "" : ", ") + name;
        }
        const std::string source = options.scene.empty() && !input.replayScene.empty()
                                       ? options.replayFile + ": field 'scene'"
                                       : std::string("--scene");
        return Fail(source + ": there is no scene named \"" + firstScene + "\" (scenes: " + known +
                    ")");
    }

    if (firstScene != kStartupScene) {
        // Straight into a later scene: bring up what the start-up scene would have made, before
        // any input is attached (the bring-up runs a frame of its own).
        BringUpProcessObjects(engine);
    }
    if (options.autoplay) {
        const PlayerModel* model = nullptr;
        if (!options.playerModel.empty()) {
            model = FindPlayerModel(options.playerModel);
            if (model == nullptr) {
                return Fail("--autoplay: there is no player model \"" + options.playerModel +
                            "\" (models: " + PlayerModelNames() + ")");
            }
        }
        input.source = MakeAutoplay(engine, model);
    }
    engine.GetInput().SetSource(input.source);

    if (!options.recordFile.empty()) {
        session->recorder = std::make_unique<platform::InputRecorder>(options.recordFile,
                                                                      JR_VERSION, seed, firstScene);
        platform::InputRecorder& recorder = *session->recorder;
        if (!recorder.Ok()) {
            return Fail("--record: " + recorder.Error());
        }
        engine.GetInput().SetObserver(
            [&recorder, &engine](long frame, const platform::InputFrame& f) {
                recorder.Record(frame, f, engine.ScreenWidth(), engine.ScreenHeight());
            });
    }

    // Checked against the registered names with the other flags above.
    const bool loaded = engine.Scenes().LoadSceneNow(firstScene);
    JR_ASSERT(loaded, "first scene " + firstScene);
    if (!windowed) {
        return FinishRun(*session, options, windowed, {});
    }
    platform::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    window.frames = options.frames;
    // Recorded and scripted input is stamped by frame: step the same 1/60 s a headless run
    // does, so a replay reaches the same state in a window and without one.
    window.fixedFrameTime = !options.recordFile.empty() || input.source != nullptr;
    window.deviceInput = input.source == nullptr;
    window.screenshotFile = options.screenshotFile;
    window.screenshotFrame = options.screenshotFrame;
    window.dataDir = dataDir;
    window.audio = session->audio.get();
    window.startedAt = startedAt;
    window.summary = [raw = session.get()] { return raw->Summary(); };
    // On the desktop the frames have run when StartWindow returns; in the browser they run
    // later, and the session lives on in the callback until they end.
    platform::StartWindow(engine, window, [session, options](const platform::WindowResult& r) {
        session->exitCode = FinishRun(*session, options, true, r);
    });
    return session->exitCode;
}

}  // namespace scenes
