/*
 * Turns a command line into one run of the engine and an exit code. Main parses the options,
 * answers help and mistakes itself and passes the settings to Run. Run opens a window or goes
 * headless, builds the Runtime, prepares folders, rendering, the first scene, script and figures,
 * then drives the frames. The order carries meaning: modules are registered before scenes,
 * half-done saves are finished before a scene loads, and the script's result and the screenshot
 * are taken before the Runtime shuts down.
 */
#include "engine/host/AppHost.h"

#include <iostream>
#include <limits>

#include "engine/assets/FileBytes.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineModules.h"
#include "engine/host/RunStats.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/FileCommit.h"
#include "engine/platform/HeapSettings.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SortingLayer.h"
#include "engine/sdl/GlRenderBackend.h"
#include "engine/sdl/QuitSignals.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlPlatform.h"

namespace Engine {

namespace {

// A script is a short text; anything near this is not one.
constexpr std::uintmax_t kScriptLimit = std::uintmax_t{16} << 20;
// The smallest and largest window side the command line takes.
constexpr long long kMinWindowSide = 64;
constexpr long long kMaxWindowSide = 8192;

}  // namespace

// The runner's end callback keeps a reference to ok, so that variable must stay alive as long as
// the callback can be called. On failure the runner is left untouched.
bool AppHost::StartScript(const std::string& path, std::unique_ptr<InputScriptRunner>& runner, bool& ok) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!FileBytes::Read(path, bytes, error, kScriptLimit)) {
        Log::Error("AppHost: " + error);
        return false;
    }
    std::vector<ScriptCommand> commands;
    std::vector<InputScript::Error> errors;
    if (!InputScript::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, commands, errors)) {
        // Every wrong line is logged as path:line: message, so a script can be corrected in one
        // go.
        for (const InputScript::Error& wrong : errors) {
            Log::Error(path + ":" + std::to_string(wrong.line) + ": " + wrong.message);
        }
        return false;
    }
    runner = std::make_unique<InputScriptRunner>(
        std::move(commands), [](const std::string& file) { return ScreenCapture::CaptureScreenshot(file); },
        [&ok](bool succeeded) {
            // This only stores the result and asks for the end; Run reads it after the frame loop
            // returns and decides the exit code there.
            ok = succeeded;
            Runtime::Current().RequestQuit();
        });
    return true;
}

std::vector<CommandOption> AppHost::Options(const AppInfo& app) {
    using Option = CommandOption;
    // Number entries also carry the lowest and highest value taken. The defaults quoted in the
    // help are only text: the ones in force are given where Run reads each setting, such as 60 for
    // the figures' interval, so change both together.
    return {
        Option::Flag("headless", "no window: a virtual clock at 60 frames per second, as fast as it goes"),
        Option::Number("frames", "N", 0, std::numeric_limits<int>::max(), "ends the run after N frames"),
        Option::Text("scene", "NAME", "the first scene to load"),
        Option::Text("screenshot", "FILE", "when the run ends, writes the last frame as a PNG file"),
        Option::Text("script", "FILE", "plays an input script, then ends the run"),
        Option::Text(RunStats::kSetting, "FILE",
                     "appends the run's figures (resident memory, textures, scene objects, errors logged) "
                     "to FILE as a JSON line each minute and at the end"),
        Option::Number(RunStats::kIntervalSetting, "SECONDS", 1, 3600,
                       "the interval of --stats in seconds of real time (default 60)"),
        Option::Text("data-dir", "DIR", "the folder of the persistent data"),
        Option::Text("config-dir", "DIR", "the folder of the preference store"),
        Option::Text("temp-dir", "DIR", "the temporary folder"),
        Option::Text("resources-dir", "DIR", "the built-in resources"),
        Option::Text("font-dir", "DIR", "where the UI finds its TrueType fonts"),
        Option::Text("ca-bundle", "FILE", "the certificate authorities that HTTPS trusts"),
        Option::Choice("audio", {"on", "off"}, "off opens no audio device"),
        Option::Choice("network", {"none", "lan", "carrier"}, "overrides the reachability the game sees"),
        Option::Number(Application::kWindowWidthSetting, "N", kMinWindowSide, kMaxWindowSide,
                       "the window's width in pixels (headless: the screen's; default " +
                           std::to_string(app.windowWidth) + ", headless 1080)"),
        Option::Number(Application::kWindowHeightSetting, "N", kMinWindowSide, kMaxWindowSide,
                       "the window's height in pixels (headless: the screen's; default " +
                           std::to_string(app.windowHeight) + ", headless 1920)"),
    };
}

int AppHost::Main(int argc, const char* const* argv, const AppInfo& app) {
    CommandLine commandLine(app.program);
    // The host's and the program's options both go in before parsing, so that either kind is
    // recognised and listed in the help.
    commandLine.Add(Options(app));
    commandLine.Add(app.options);
    CommandLine::Result parsed = commandLine.Parse(argc, argv);
    switch (parsed.outcome) {
        case CommandLine::Outcome::Help:
            // Help was asked for, so it goes to standard output with code 0; a mistake goes to
            // standard error with kUsageError.
            std::cout << commandLine.Help();
            return 0;
        case CommandLine::Outcome::Error:
            std::cerr << app.program << ": " << parsed.error << "\n" << commandLine.Usage() << "\n";
            return kUsageError;
        case CommandLine::Outcome::Run:
            break;
    }
    return Run(parsed.settings, app);
}

int AppHost::Run(const Settings& settings, const AppInfo& app) {
    // Before the window and the GL driver start threads: the first allocation of a thread other
    // than the main one fixes how many heaps there may be.
    HeapSettings::Apply();
    EngineModules::Register();  // before any scene or template is built
    SdlBackends::Install();
    bool headless = settings.GetFlag("headless");
    // Both stay null in a headless run and are handed to the Runtime that way.
    std::unique_ptr<Clock> clock;
    std::unique_ptr<SdlPlatform> window;
    if (!headless) {
        window = SdlPlatform::Create(app.title.empty() ? app.program : app.title,
                                     settings.GetInt(Application::kWindowWidthSetting, app.windowWidth),
                                     settings.GetInt(Application::kWindowHeightSetting, app.windowHeight));
        if (window) {
            clock = std::make_unique<SteadyClock>();
        } else if (app.headlessWithoutWindow) {
            Log::Notice(app.program + ": no window could be opened; running headless");
            // Changing the flag lets the headless size settings further down apply to this
            // fallback as well.
            headless = true;
        } else {
            Log::Error("AppHost: no window could be opened; use --headless to run without one");
            return 1;
        }
    }
    std::unique_ptr<GlContext> context;
    if (window) {
        // The context is made while the window is still owned here, since the Runtime takes the
        // window over next. The headless fallback covers only a missing window: a context that
        // cannot be made ends the run with 1.
        context = GlContext::CreateForWindow(window->GetWindow());
        if (!context) {
            return 1;
        }
    }
    // From here on clock and window are empty, so later code tests the context to know whether
    // this is a windowed run.
    Runtime runtime(settings, std::move(clock), std::move(window));
    runtime.GetPlatform().SetWidestAspect(app.widestAspect);
    if (headless &&
        (settings.Has(Application::kWindowWidthSetting) || settings.Has(Application::kWindowHeightSetting))) {
        // The current size fills in whichever side was not given: with only a width of 800, the
        // height stays as it was.
        Vector2Int screen = runtime.GetPlatform().GetSurfaceSize();
        runtime.GetPlatform().SetWindowSize(settings.GetInt(Application::kWindowWidthSetting, screen.x),
                                            settings.GetInt(Application::kWindowHeightSetting, screen.y));
    }
    // The identifier names the program's folders, so it is set before the data and config paths
    // below are asked for.
    if (!app.identifier.empty()) {
        Application::SetIdentifier(app.identifier);
    }
    for (const std::string& layer : app.sortingLayers) {
        SortingLayer::Add(layer);
    }
    // Every folder the game writes is the data folder, one under it, or the config folder. A save
    // that a killed run left half-done is finished first: its temporaries are part of it.
    FileCommit::Recover(Application::GetPersistentDataPath() + "/" + FileCommit::kJournalName,
                        {Application::GetPersistentDataPath(), Application::GetConfigPath()});
    SafeFile::RemoveStaleTemporaries(Application::GetPersistentDataPath());
    SafeFile::RemoveStaleTemporaries(Application::GetConfigPath());
    RenderPipeline& pipeline = RenderPipeline::Get();
    // A windowed run gives its context to the backend and draws every frame; a headless one needs
    // a backend to be in place already.
    if (context) {
        pipeline.SetBackend(GlRenderBackend::ForWindow(std::move(context)));
        pipeline.SetDrawEveryFrame(true);
    } else if (pipeline.GetBackend() == nullptr) {
        return 1;  // logged: nothing can be drawn
    }
    // The program must supply this function, since calling an empty std::function throws. It runs
    // before the load because scenes are looked up by name, with the scene option taking the place
    // of the program's first scene.
    app.registerScenes(runtime.GetSceneManager());
    if (!runtime.GetSceneManager().LoadScene(settings.GetString("scene", app.firstScene))) {
        return 1;
    }
    Input::System();  // input is taken from the first frame on
    std::unique_ptr<InputScriptRunner> script;
    bool scriptOk = true;
    // A script that cannot be read or parsed ends the program here, before any frame runs.
    if (settings.Has("script") && !StartScript(settings.GetString("script"), script, scriptOk)) {
        return 1;
    }
    // Declared after the Runtime, so on an early return it is destroyed first and can still remove
    // its frame hook from a live Runtime.
    RunStats stats;
    if (settings.Has(RunStats::kSetting) &&
        !stats.Start(runtime, settings.GetString(RunStats::kSetting),
                     std::chrono::seconds(settings.GetInt(RunStats::kIntervalSetting, 60)))) {
        return 1;
    }
    // Without the frames option -1 is passed, which the option itself cannot give because its
    // lowest value is 0.
    int code = runtime.Run(settings.GetInt("frames", -1));
    QuitSignals::Release();  // the run is ending: a further signal ends it at once
    stats.Stop();
    // A script cut short, for example by the frame limit, counts as a failure even though its
    // callback never reported one; otherwise scriptOk would still hold its initial true.
    if (!scriptOk || (script && !script->IsFinished())) {
        Log::Error("AppHost: the input script did not finish well");
        // A code from the frame loop that is not zero is kept: 3 stays 3, while 0 becomes 1.
        code = code == 0 ? 1 : code;
    }
    std::string screenshot = settings.GetString("screenshot");
    // The capture comes before the shutdown and is made even after a failed script, so the last
    // frame can show what went wrong.
    if (!screenshot.empty() && !ScreenCapture::CaptureScreenshot(screenshot)) {
        code = code == 0 ? 1 : code;
    }
    runtime.Shutdown();
    return code;
}

}  // namespace Engine
