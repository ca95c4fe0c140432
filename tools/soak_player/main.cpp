// The soak player: the whole game, as the jigsaw executable runs it, played by a seeded player that
// decides each input from the live screens, for a given time of real time; or, with --moment, one
// road of the kill test to a moment that matters for the saves.
//   soak_player --seed N --events FILE --play-seconds N [--resume PICTURE] [the game's options]
//   soak_player --moment NAME --events FILE --play-seconds N [the game's options]
#include "app/boot/GameOptions.h"
#include "app/boot/GameScenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/host/AppHost.h"
#include "tools/soak_player/MomentPlayer.h"
#include "tools/soak_player/SoakPlayer.h"

namespace {

constexpr const char* kPlayerScene = "SoakPlayer";

void BuildPlayer(Engine::Scene&) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const Engine::Settings& settings = runtime.GetSettings();
    SoakPlayer::SoakPlayer::Options options;
    options.seed = static_cast<unsigned>(settings.GetInt("seed", 1));
    options.events = settings.GetString("events");
    options.resume = settings.GetString("resume");
    options.playSeconds = settings.GetInt("play-seconds", 60);
    Engine::SceneObject* object = Engine::SceneObject::Create("SoakPlayer");
    if (settings.Has("moment")) {
        object->AddComponent<SoakPlayer::MomentPlayer>()->Configure(
            {settings.GetString("moment"), options.events, options.playSeconds});
    } else {
        object->AddComponent<SoakPlayer::SoakPlayer>()->Configure(options);
    }
    runtime.GetSceneManager().KeepAcrossScenes(object);
    runtime.GetSceneManager().LoadScene(KavoFramWork::GameScenes::kStartScene);
}

}  // namespace

int main(int argc, char** argv) {
    using Engine::CommandOption;
    Engine::AppInfo app;
    app.program = "soak_player";
    app.title = "Jigsaw soak";
    app.identifier = "pelko-jigsaw";
    app.sortingLayers = {"JigsawNormal", "JigsawFront"};
    app.options = KavoFramWork::GameOptions::List();
    app.options.push_back(CommandOption::Number("seed", "N", 0, 2147483647, "the player's random seed"));
    app.options.push_back(
        CommandOption::Text("events", "FILE", "appends what the player did, a JSON line each"));
    app.options.push_back(CommandOption::Text("resume", "PICTURE", "the picture to continue first"));
    app.options.push_back(CommandOption::Choice(
        "moment", {"prepare", "unlock", "theme", "adgems", "loose", "hint", "finish", "delete"},
        "plays the kill test's road to that moment instead"));
    app.options.push_back(
        CommandOption::Number("play-seconds", "N", 1, 86400, "ends the run after N seconds of real time"));
    app.registerScenes = [](Engine::SceneManager& scenes) {
        KavoFramWork::GameScenes::Register(scenes);
        scenes.RegisterScene(kPlayerScene, BuildPlayer);
    };
    app.firstScene = kPlayerScene;
    return Engine::AppHost::Main(argc, argv, app);
}
