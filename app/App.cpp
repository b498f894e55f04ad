#include "app/App.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/HeadlessLoop.h"
#include "app/PlatformRun.h"
#include "app/Services.h"
#include "app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/DisplayCheck.h"
#include "engine/platform/Screenshot.h"
#include "engine/store/CommitLog.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/PrefsStore.h"
#include "game/art/AppIcon.h"
#include "game/economy/CatalogueError.h"
#include "game/economy/DatabaseManager.h"
#include "game/scenes/GameScenes.h"

namespace {

void OnStopSignal(int) {
    g_stopRequested = true;
}

int StartScene(const Options& o, const eng::SceneManager& scenes) {
    if (o.scene) return *o.scene;
    return scenes.Has(SceneNumbers::Start) ? SceneNumbers::Start : SceneNumbers::Home;
}

bool WriteDump(const std::string& path, const nlohmann::json& dump) {
    std::ofstream file(path, std::ios::trunc);
    if (!file) return false;
    file << dump.dump(2) << '\n';
    return static_cast<bool>(file);
}

// Test builds record every committed state when PET_COMMIT_LOG names a file; a commit then
// waits PET_COMMIT_STALL_US microseconds inside SQLite's commit hook.
void InstallTestCommitLog([[maybe_unused]] eng::PrefsStore& store) {
#ifdef PET_COMMIT_LOG
    const char* file = std::getenv("PET_COMMIT_LOG");
    if (file == nullptr || *file == '\0') return;
    const char* stall = std::getenv("PET_COMMIT_STALL_US");
    if (!eng::CommitLog::Install(store, file, stall ? std::atoi(stall) : 0))
        eng::LogWarning(std::string("cannot record the store's commits to ") + file);
#endif
}

}  // namespace

int RunApp(const std::vector<std::string>& args) {
    auto parsed = ParseOptions(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "pet: " << *error << '\n';
        return ExitCode::BadArguments;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << UsageText();
        return ExitCode::Ok;
    }
    if (options.version) {
        std::cout << VersionText();
        return ExitCode::Ok;
    }
    return RunGame(options);
}

int RunGame(const Options& options) {
    // A scene that does not exist is a bad argument: refuse before touching any file.
    eng::SceneManager known;
    RegisterGameScenes(known);
    const int scene = StartScene(options, known);
    if (!known.Has(scene)) {
        std::cerr << "pet: --scene: there is no scene " << scene << '\n';
        return ExitCode::BadArguments;
    }

    ServiceFiles files = ReadServiceFiles(options);
    if (!files.error.empty()) {
        std::cerr << "pet: " << files.error << '\n';
        return ExitCode::BadArguments;
    }

    // A window nobody can see is never opened: say so and suggest --headless. Video stays
    // started for the window, which opens below.
    std::unique_ptr<eng::platform::VisibleVideo> video;
    if (!options.headless) {
        std::string message;
        video = eng::platform::VisibleVideo::Start(&message);
        if (!video) {
            std::cerr << "pet: " << message << '\n';
            return ExitCode::Failure;
        }
    }

    // A missing or damaged catalogue ends start-up with its one message, before any file is
    // touched; the home scene then reads the same file again.
    try {
        DatabaseManager::ReadCatalogue([](const std::string&) { return false; });
    } catch (const CatalogueError&) {
        return ExitCode::Failure;  // the loader has logged the one line naming file and fault
    }

    auto dir = eng::ResolveDataDirectory(options.dataDir);
    if (!dir.ok) {
        std::cerr << "pet: " << dir.error << '\n';
        return ExitCode::Failure;
    }
    auto opened = eng::PrefsStore::Open(dir.path);
    if (opened.status != eng::OpenStatus::Opened || !opened.store) {
        // Another copy running on the same directory, or an unusable file: nothing is written.
        std::cerr << "pet: " << opened.error << '\n';
        return ExitCode::Failure;
    }
    // A game that cannot save would lose the whole session without a word: refuse to start.
    if (std::string error = opened.store->CheckWritable(); !error.empty()) {
        std::cerr << "pet: " << error << '\n';
        return ExitCode::Failure;
    }
    eng::OpenLogFile((dir.path / "pet.log").string());
    eng::LogInfo("data directory " + dir.path.string());

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    eng::Engine engine;
    eng::PrefsStore& store = engine.AddSubsystem<eng::PrefsStore>(std::move(*opened.store));
    InstallTestCommitLog(store);
    AddServices(engine, options, std::move(files.script));
    AddAudioOut(engine, std::move(files.audioOut));
    if (options.now) engine.wallClock().Set(*eng::LocalDateTime::Parse(*options.now), 0.0);
    RegisterGameScenes(engine.scenes());

    std::unique_ptr<eng::platform::Desktop> desktop;
    if (!options.headless) {
        eng::platform::DesktopOptions window;
        window.title = "Pet";
        window.icon = std::make_shared<const eng::VectorPicture>(art::AppIcon());
        window.microphone = !options.micFile;  // a sound file stays the microphone in a window
        std::string error;
        desktop = eng::platform::Desktop::Open(engine, window, &error);
        video.reset();  // the window holds video now
        if (!desktop) {
            std::cerr << "pet: " << error << '\n';
            return ExitCode::Failure;
        }
    }

    engine.LoadSceneNow(scene);
    if (desktop)
        RunWindowFrames(engine, *desktop, options);
    else
        RunFrames(engine, options);

    int exitCode = ExitCode::Ok;
    if (options.screenshot) {
        std::string error;
        if (!eng::platform::SaveScreenshot(engine, *options.screenshot, 0, 0, &error)) {
            eng::LogError("--screenshot: " + error);
            exitCode = ExitCode::Failure;
        }
    }

    // Leaving the game: focus lost, then quit; everything saved on the way out is flushed.
    engine.SetFocus(false);
    nlohmann::json dump = nlohmann::json::object();
    if (options.dumpState) DumpSceneState(engine, dump);
    engine.Shutdown();
    if (!store.Flush()) {
        // The session's last state never reached the file (the error was logged when it began).
        eng::LogError("the game could not be saved on leaving");
        exitCode = ExitCode::Failure;
    }
    if (options.dumpState) {
        DumpStore(store, dump);
        if (!WriteDump(*options.dumpState, dump)) {
            eng::LogError("cannot write the state dump to " + *options.dumpState);
            exitCode = ExitCode::Failure;
        }
    }
    desktop.reset();
    eng::LogInfo("left the game");
    eng::CloseLogFile();
    return exitCode;
}
