/*
 * Exercises ResourceManager's cached, asynchronous and multi-path loads, the path-to-bundle lookup
 * of AssetBundleManager and the text handling of AssetConfigTools against files in a fixtures
 * directory. The fixture's constructor sets that directory before a test body makes its first
 * load. Synchronous results are compared as pointers, so a second copy of an asset counts as a
 * failure. Asynchronous results reach locals captured by reference, which therefore have to
 * outlive the frames stepped while a load is pending.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/render/Texture2D.h"
#include "framework/loading/AssetBundleManager.h"
#include "framework/loading/AssetConfigTools.h"
#include "framework/loading/ResourceManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace KavoFramWork {
namespace {

using Engine::TextAsset;

class ResourceManagerTest : public TestSupport::EngineFixture {
protected:
    // Runs before any test body, so the first load already looks here. The same macro is the
    // prefix that the expected bundle path is built from.
    ResourceManagerTest() { GetRuntime().GetSettings().Set("resources-dir", PELKO_LOADING_FIXTURES); }
    ResourceManager& Manager() { return *ResourceManager::Instance(); }
    // Steps frames until the predicate holds; the engine loads on its thread pool.
    bool StepUntil(const std::function<bool()>& done) { return StepUntilInRealTime(done, true); }
};

TEST_F(ResourceManagerTest, LoadCachesByTheCallersPath) {
    TextAsset* first = Manager().Load<TextAsset>("Sound/beep.txt");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetText(), "beep\n");
    EXPECT_EQ(Manager().Load<TextAsset>("Sound/beep.txt"), first);
    // The path with and without its extension has to meet the same cache entry; a second asset
    // with equal text would fail the pointer comparison.
    EXPECT_EQ(Manager().Load<TextAsset>("Sound/beep"), first);
    EXPECT_EQ(Manager().Load<TextAsset>(""), nullptr);
    TestSupport::LogCapture log;
    EXPECT_EQ(Manager().Load<TextAsset>("Sound/none"), nullptr);
}

TEST_F(ResourceManagerTest, OnlyTheFinalExtensionIsCut) {
    // Cut to "UI/a.b/c". Cutting at the first dot would leave "UI/a" and miss the file.
    TextAsset* text = Manager().Load<TextAsset>("UI/a.b/c.b");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "c text\n");
    // The only dot belongs to the folder, so nothing is cut.
    EXPECT_EQ(AssetConfigTools::CutExtension("UI/a.b/c"), "UI/a.b/c");
    EXPECT_EQ(AssetConfigTools::CutExtension("a.tar.gz"), "a.tar");
}

TEST_F(ResourceManagerTest, DestroyedOrOtherTypeEntries) {
    TextAsset* first = Manager().Load<TextAsset>("Sound/beep");
    ASSERT_NE(first, nullptr);
    TestSupport::LogCapture log;
    // The entry holds a TextAsset. Asking for it as another type gives null but must not evict or
    // replace it, which the next load checks.
    EXPECT_EQ(Manager().Load<Engine::Texture2D>("Sound/beep"), nullptr);
    EXPECT_EQ(Manager().Load<TextAsset>("Sound/beep"), first);
    // The asset dies while the manager still has an entry for it, and the next load has to notice
    // that and load afresh. The new asset may get the old address, so it is not compared with
    // first.
    Engine::Object::DestroyImmediate(first);
    TextAsset* again = Manager().Load<TextAsset>("Sound/beep");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Manager().Load<TextAsset>("Sound/beep"), again);
}

TEST_F(ResourceManagerTest, AsyncLoadsOfOnePathShareOneLoad) {
    std::vector<std::string> order;
    std::vector<float> progress;
    // Both requests are made before a frame is stepped, so the second arrives while the first is
    // pending. The callbacks have to run in the order in which they were passed.
    Manager().LoadAsync<TextAsset>(
        "Sound/boop", [&order](TextAsset* a) { order.push_back("first:" + std::string(a->GetText())); },
        [&progress](float p) { progress.push_back(p); });
    Manager().LoadAsync<TextAsset>(
        "Sound/boop", [&order](TextAsset* a) { order.push_back("second:" + std::string(a->GetText())); });
    ASSERT_TRUE(StepUntil([&order] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first:boop\n", "second:boop\n"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    TextAsset* cached = Manager().Load<TextAsset>("Sound/boop");
    bool sync = false;
    // The path is cached by now, so the callback runs inside the call: no frame is stepped before
    // sync is checked.
    Manager().LoadAsync<TextAsset>("Sound/boop", [&](TextAsset* a) { sync = a == cached; });
    EXPECT_TRUE(sync);
    // A non-null marker that is never dereferenced. If the callback did not run, it would stay at
    // 1 and fail the check for null.
    TextAsset* nullResult = reinterpret_cast<TextAsset*>(1);
    Manager().LoadAsync<TextAsset>("", [&nullResult](TextAsset* a) { nullResult = a; });
    EXPECT_EQ(nullResult, nullptr);
}

TEST_F(ResourceManagerTest, ClearDuringALoadDropsItsCallbacks) {
    bool called = false;
    Manager().LoadAsync<TextAsset>("Sound/beep", [&called](TextAsset*) { called = true; });
    // No frame has been stepped yet, so the load is still unanswered. The 200 frames after it give
    // a late callback the chance to show itself.
    Manager().Clear();
    Step(200);
    EXPECT_FALSE(called);
}

TEST_F(ResourceManagerTest, MultiLoadOfCachedPathsFinishesOnTheFirstStep) {
    // Both entries are put in the cache first; LoadMultiAsync then has nothing to wait for and
    // finishes before it returns.
    Manager().Load<TextAsset>("Sound/beep");
    Manager().Load<TextAsset>("Sound/boop");
    std::vector<std::string> seen;
    std::vector<float> totals;
    bool all = false;
    ResourceManager::MultiFinish paths{
        {"Sound/beep", [&seen](Engine::Asset* a) { seen.push_back(a->GetName()); }},
        {"Sound/boop", [&seen](Engine::Asset* a) { seen.push_back(a->GetName()); }}};
    Manager().LoadMultiAsync(
        paths, [&all] { all = true; }, [&totals](float t) { totals.push_back(t); });
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(all);
    ASSERT_FALSE(totals.empty());
    EXPECT_FLOAT_EQ(totals.back(), 1.0f);
}

TEST_F(ResourceManagerTest, MultiLoadWaitsForEveryPath) {
    bool all = false;
    int finished = 0;
    ResourceManager::MultiFinish paths{{"Sound/beep", [&finished](Engine::Asset*) { ++finished; }},
                                       {"UI/a.b/c", [&finished](Engine::Asset*) { ++finished; }}};
    // The last callback samples the counter. If it ran before both path callbacks, all would stay
    // false and the wait would fail.
    Manager().LoadMultiAsync(paths, [&all, &finished] { all = finished == 2; });
    ASSERT_TRUE(StepUntil([&all] { return all; }));
    // With no paths the finish callback is not called, not even as an immediate success.
    Manager().LoadMultiAsync({}, [] { FAIL(); });
}

TEST_F(ResourceManagerTest, BundleMapFromTheConfigText) {
    // Opened before the bundle manager is used, so that a warning logged while the config text is
    // parsed is caught.
    TestSupport::LogCapture log;
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    EXPECT_EQ(bundles.TryGetAssetBundleName("Pictures/a.png"), "pics");
    EXPECT_EQ(bundles.TryGetAssetBundleName("Pictures/a"), "pics");
    EXPECT_EQ(bundles.TryGetAssetBundleName("Sound/click"), "sounds");
    // The extension may be left out of a lookup, but a wrong one is not ignored: "Pictures/a" is
    // found and "Pictures/a.jpg" is not.
    EXPECT_EQ(bundles.TryGetAssetBundleName("Pictures/a.jpg"), std::nullopt);
    EXPECT_EQ(bundles.TryGetAssetBundleName(""), std::nullopt);
    EXPECT_EQ(bundles.GetAssetConfigList().size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "broken line"));
    // A name in the map does not by itself give a bundle.
    EXPECT_EQ(bundles.GetAssetBundle("pics"), nullptr);
    EXPECT_EQ(AssetBundleManager::GetPath(""), "");
    EXPECT_EQ(AssetBundleManager::GetPath("pics"),
              std::string(PELKO_LOADING_FIXTURES) + "/AssetBundles/pics");
}

TEST(AssetConfigToolsTest, EmptyTextsAndTheGameConfig) {
    // Empty text gives no list at all, which differs from a list without entries.
    EXPECT_FALSE(AssetConfigTools::ParseConfig(""));
    // The blanks around the bar are not part of the bundle name, and the line break at the end
    // adds no second entry.
    auto configs = AssetConfigTools::ParseConfig("Engine/Templates/Group.template | engine_templates\n");
    ASSERT_TRUE(configs);
    ASSERT_EQ(configs->size(), 1u);
    EXPECT_EQ((*configs)[0].bundleName, "engine_templates");
}

}  // namespace
}  // namespace KavoFramWork
