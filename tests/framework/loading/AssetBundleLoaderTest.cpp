/*
 * Runs the bundle manager on real bundle files built in a temporary folder. The fixture writes the
 * path map and points the resources setting at that folder; a test then builds bundles and a
 * manifest, starts a load and steps frames until it ends. The files must exist before the load
 * that should find them. Results are read from the manager by bundle name, and in one test through
 * the resource manager, which goes from a mapped path to its bundle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/TextAsset.h"
#include "framework/loading/AssetBundleManager.h"
#include "framework/loading/ResourceManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace KavoFramWork {
namespace {

namespace fs = std::filesystem;
using Dependencies = std::map<std::string, std::vector<std::string>>;

// A packaged folder of its own: the bundle map text and the bundle folder "AssetBundles" with its
// manifest bundle of the same name.
class AssetBundleLoader : public TestSupport::EngineFixture {
protected:
    // The base fixture is constructed first, so its folder and runtime can be used here. The
    // setting is in place before a test body first asks for the manager.
    AssetBundleLoader() : m_Root(Folder().Path() / "packaged") {
        fs::create_directories(m_Root / "Config");
        fs::create_directories(m_Root / "AssetBundles");
        // One line maps an asset path to its bundle, here Pictures/a.txt to pics. The temporary
        // stream closes at the end of the statement, so the text is on disk from then on.
        std::ofstream(m_Root / "Config" / "build_info_temp.txt") << "Pictures/a.txt | pics\n";
        GetRuntime().GetSettings().Set("resources-dir", m_Root.string());
    }
    void Build(const std::string& name, const std::vector<std::string>& dependencies,
               const std::map<std::string, std::string>& texts) {
        Engine::AssetBundleBuilder builder(name);
        for (const std::string& dependency : dependencies) {
            builder.AddDependency(dependency);
        }
        for (const auto& [path, text] : texts) {
            builder.AddText(path, text);
        }
        std::string error;
        // A failed ASSERT leaves only this helper, which must return void for it; the calling test
        // runs on with the failure recorded.
        ASSERT_TRUE(builder.BuildToFile((m_Root / "AssetBundles" / name).string(), error)) << error;
    }
    void BuildManifest(const Dependencies& bundles) {
        Engine::AssetBundleBuilder builder("AssetBundles");
        builder.AddManifest(bundles);
        std::string error;
        ASSERT_TRUE(builder.BuildToFile((m_Root / "AssetBundles" / "AssetBundles").string(), error)) << error;
    }
    // Three bundles: pics needs common, common needs base.
    void BuildSet() {
        // Each bundle lists its direct dependencies only. The same lists are given again to Build
        // below, so a change must be made in both places.
        BuildManifest({{"pics", {"common"}}, {"common", {"base"}}, {"base", {}}});
        Build("pics", {"common"}, {{"Pictures/a.txt", "from the bundle"}});
        Build("common", {"base"}, {{"Shared/c.txt", "common"}});
        Build("base", {}, {{"Shared/b.txt", "base"}});
    }
    bool StepUntil(const std::function<bool()>& done) { return StepUntilInRealTime(done, true); }

    fs::path m_Root;
};

TEST_F(AssetBundleLoader, LoadsEveryBundleOfTheManifest) {
    BuildSet();
    TestSupport::LogCapture log;
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    Engine::RoutineHandle routine = bundles.StartRoutine(bundles.LoadAllAssetBundles());
    // The load takes no callback here, so the end of its routine is the sign that the results can
    // be read.
    ASSERT_TRUE(StepUntil([&routine] { return !routine.IsRunning(); }));
    ASSERT_NE(bundles.GetManifest(), nullptr);
    // Only the bundles listed in the manifest count, not the manifest bundle itself.
    EXPECT_EQ(bundles.GetAllBundleNames().size(), 3u);
    for (const char* name : {"pics", "common", "base"}) {
        EXPECT_NE(bundles.GetAssetBundle(name), nullptr) << name;
    }
    // The direct list leaves out the bundle itself, while the deep list in the next test starts
    // with it.
    EXPECT_EQ(bundles.GetDependencies("common"), (std::vector<std::string>{"base"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "count = 3"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "AssetBundle 加载完毕, count = 3"));

    // The built-in loads now find the mapped path in its bundle.
    auto* text = ResourceManager::Instance()->Load<Engine::TextAsset>("Pictures/a.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "from the bundle");
}

TEST_F(AssetBundleLoader, NamedLoadsBringTheirDeepDependenciesOnce) {
    BuildSet();
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    bool initialised = false;
    bundles.InitDependencies([&initialised] { initialised = true; });
    ASSERT_TRUE(StepUntil([&initialised] { return initialised; }));

    std::vector<std::string> deep;
    // Follows the chain from the bundle itself: pics, then its common, then common's base.
    bundles.GetAllDependenciesDeep("pics", deep);
    EXPECT_EQ(deep, (std::vector<std::string>{"pics", "common", "base"}));

    int finished = 0;
    // With false only the named bundle is loaded, so base stays absent although common needs it.
    bundles.LoadAssetBundles({"common"}, false, [&finished] { ++finished; });
    ASSERT_TRUE(StepUntil([&finished] { return finished == 1; }));
    EXPECT_NE(bundles.GetAssetBundle("common"), nullptr);
    EXPECT_EQ(bundles.GetAssetBundle("base"), nullptr);
    // Kept to show below that the load of pics reuses this bundle and does not load it a second
    // time.
    Engine::AssetBundle* common = bundles.GetAssetBundle("common");

    // With true the dependencies come along: common is already there, so pics and base are new.
    bundles.LoadAssetBundles({"pics"}, true, [&finished] { ++finished; });
    ASSERT_TRUE(StepUntil([&finished] { return finished == 2; }));
    EXPECT_NE(bundles.GetAssetBundle("pics"), nullptr);
    EXPECT_NE(bundles.GetAssetBundle("base"), nullptr);
    EXPECT_EQ(bundles.GetAssetBundle("common"), common);

    // Nothing left to load, or nothing asked: the callback runs at once.
    bundles.LoadAssetBundles({"pics", "base"}, true, [&finished] { ++finished; });
    bundles.LoadAssetBundles({}, true, [&finished] { ++finished; });
    // No frame was stepped since the count was 2, so both callbacks ran inside their calls.
    EXPECT_EQ(finished, 4);
}

TEST_F(AssetBundleLoader, MissingManifestOrBundleFiles) {
    TestSupport::LogCapture log;
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    // Nothing was built, so the bundle folder is empty. The routine must still end, or the wait
    // below fails.
    Engine::RoutineHandle routine = bundles.StartRoutine(bundles.LoadAllAssetBundles());
    ASSERT_TRUE(StepUntil([&routine] { return !routine.IsRunning(); }));
    EXPECT_EQ(bundles.GetManifest(), nullptr);
    EXPECT_TRUE(bundles.GetAllBundleNames().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "AssetBundleManifest 获取失败"));

    // A manifest that lists a bundle whose file is missing loads the others.
    BuildManifest({{"pics", {}}, {"gone", {}}});
    Build("pics", {}, {{"Pictures/a.txt", "x"}});
    // The same manager loads again after the failure, so a missing manifest does not block a later
    // try.
    routine = bundles.StartRoutine(bundles.LoadAllAssetBundles());
    ASSERT_TRUE(StepUntil([&routine] { return !routine.IsRunning(); }));
    EXPECT_NE(bundles.GetAssetBundle("pics"), nullptr);
    EXPECT_EQ(bundles.GetAssetBundle("gone"), nullptr);
}

}  // namespace
}  // namespace KavoFramWork
