// The jigsaw test driver: one puzzle of a content catalogue entered through the game registry and
// solved by an input script, headless or in a window, through the same host as the game; without
// a display it runs headless by itself.
//   jigsaw_driver --catalogue DIR --cdn-base HOST:PORT [--picture NAME] [--size 36|64|100|144|225|400]
//                 [--write-script FILE --shots DIR] [the host's options: --headless, --script, ...]
// With --write-script it lays the table out, writes the script that solves it (screenshots into
// --shots) and ends; a second run with --script FILE on the same settings plays it.
#include <iostream>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/host/AppHost.h"
#include "engine/ui/EventSystem.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/ui/UIFrameworkModule.h"
#include "game/jigsaw/PelkoGameMainScene.h"
#include "game/jigsaw/ui/JigsawUIModule.h"
#include "screens/flow/FlowModule.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "services/ServicesModule.h"
#include "tools/jigsaw_driver/DriverRun.h"

namespace {

void BuildScene(Engine::Scene&) {
    const Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    auto data = std::make_shared<JigsawDriver::CatalogueData>();
    if (auto read = JigsawDriver::CatalogueData::Read(settings.GetString("catalogue"))) {
        *data = std::move(*read);
    }
    JigsawDriver::DriverRun::Options options;
    options.picture = settings.GetString("picture");
    if (options.picture.empty() && !data->Pictures().empty()) {
        options.picture = data->Pictures().front().name;
    }
    options.size =
        PelkoParade::UI::Panel_LevelSelectView::IntNumberToPelkoMapSizeType(settings.GetInt("size", 36));
    options.writeScript = settings.GetString("write-script");
    options.shots = settings.GetString("shots", ".");
    KavoFramWork::RegisterUIFrameworkModule();
    PelkoParade::UI::RegisterFlowModule();
    KestinGame::RegisterServicesModule();
    KestinGame::Pelko::UI::RegisterJigsawUIModule();
    Engine::EventSystem::Get();
    KestinGame::Pelko::PelkoGameMainScene::Instantiate();
    Engine::SceneObject::Create("JigsawDriver")
        ->AddComponent<JigsawDriver::DriverRun>()
        ->Configure(std::move(options), std::move(data));
}

}  // namespace

int main(int argc, char** argv) {
    using Engine::CommandOption;
    Engine::AppInfo app;
    app.program = "jigsaw_driver";
    app.title = "Jigsaw driver";
    app.headlessWithoutWindow = true;
    app.identifier = "pelko-jigsaw-driver";
    app.sortingLayers = {"JigsawNormal", "JigsawFront"};
    app.options = {
        CommandOption::Text("catalogue", "DIR", "the content catalogue the pictures come from"),
        CommandOption::Text(KavoFramWork::NetUrlDefine::kCdnBaseSetting, "HOST:PORT", "the CDN serving it"),
        CommandOption::Text("picture", "NAME", "the picture (default: the catalogue's first)"),
        CommandOption::Number("size", "N", 36, 400, "tiles: 36, 64, 100, 144, 225 or 400"),
        CommandOption::Text("write-script", "FILE", "writes the solving script and ends"),
        CommandOption::Text("shots", "DIR", "where the written script puts its screenshots"),
    };
    app.registerScenes = [](Engine::SceneManager& scenes) {
        scenes.RegisterScene("JigsawDriver", BuildScene);
    };
    app.firstScene = "JigsawDriver";
    return Engine::AppHost::Main(argc, argv, app);
}
