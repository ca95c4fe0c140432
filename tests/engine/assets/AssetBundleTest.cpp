/*
 * Packs small bundles with the builder and loads them back from files and from memory, at once or
 * asynchronously. Pack makes the bytes that most tests start from, TextOf turns a lookup into a
 * string that can be compared, and Await drives asynchronous work to its end. A loaded bundle
 * occupies its name until it is unloaded, so tests that load "pets" twice depend on the unload
 * between the loads, or expect the second load to be refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/ThreadPool.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

class Host : public Behaviour {};

class AssetBundleTest : public TestSupport::EngineFixture {
protected:
    // Two of the entries share the file name dog.txt in different folders, so a lookup by file
    // name alone has to choose between them. The dependency is only a name here: no bundle called
    // "common" has to be loaded.
    static std::vector<std::uint8_t> Pack(const std::string& name) {
        AssetBundleBuilder builder(name);
        builder.AddDependency("common");
        builder.AddText("Pictures/Cat.json", "cat");
        builder.AddText("Pictures/dog.txt", "dog");
        builder.AddText("Texts/dog.txt", "another dog");
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(builder.Build(bytes, error)) << error;
        return bytes;
    }
    // Gives "<null>" for an asset that isn't found, so a table of cases can list hits and misses
    // in the same column.
    static std::string TextOf(AssetBundle* bundle, const std::string& name) {
        TextAsset* text = bundle->LoadAsset<TextAsset>(name);
        return text != nullptr ? std::string(text->GetText()) : "<null>";
    }
    // Steps frames until the operation ends (the work runs on the engine's thread pool).
    void Await(const IAsyncOperation& operation) {
        // WaitIdle lets the workers finish their part and Step gives the main thread a frame to
        // complete the operation. An operation that is already done takes no frame. The bound of
        // 100 makes one that never ends fail the caller's checks instead of hanging the test.
        for (int i = 0; i < 100 && !operation.IsDone(); ++i) {
            ThreadPool::Shared().WaitIdle();
            Step();
        }
    }
};

TEST_F(AssetBundleTest, PackedBundleLoadsFromFileAndMemory) {
    std::string file = Folder() / "pics.bundle";
    AssetBundleBuilder builder("pics");
    builder.AddText("Pictures/Cat.json", "cat");
    std::string error;
    ASSERT_TRUE(builder.BuildToFile(file, error)) << error;

    AssetBundle* fromFile = AssetBundle::LoadFromFile(file);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->GetName(), "pics");
    EXPECT_EQ(fromFile->GetAllAssetNames(), (std::vector<std::string>{"Pictures/Cat.json"}));
    EXPECT_EQ(AssetBundle::Find("pics"), fromFile);
    // Unloading gives up the name as well, so Find must no longer return the bundle even though
    // its loaded assets were to be kept.
    fromFile->Unload(false);
    EXPECT_EQ(AssetBundle::Find("pics"), nullptr);

    AssetBundle* fromMemory = AssetBundle::LoadFromMemory(Pack("pets"));
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_EQ(fromMemory->GetDependencies(), (std::vector<std::string>{"common"}));
    EXPECT_EQ(TextOf(fromMemory, "Pictures/Cat.json"), "cat");
}

TEST_F(AssetBundleTest, AssetsAreFoundByPathOrFileNameWithOrWithoutExtension) {
    AssetBundle* bundle = AssetBundle::LoadFromMemory(Pack("pets"));
    ASSERT_NE(bundle, nullptr);
    struct Case {
        const char* name;
        const char* text;
    };
    // Case is ignored and the folder and the extension may be left out, but an extension that is
    // given must match: "Cat.txt" misses although Cat.json exists. "dog.txt" fits two entries and
    // gives "dog", because Pictures/dog.txt sorts before Texts/dog.txt, while "Texts/dog" names
    // the other one. A folder name such as "Pictures" is no asset.
    const Case cases[] = {
        {"Pictures/Cat.json", "cat"}, {"pictures/cat", "cat"}, {"Cat.json", "cat"},  {"cat", "cat"},
        {"Texts/dog", "another dog"}, {"dog.txt", "dog"},  // first in path order
        {"Cat.txt", "<null>"},        {"Pictures", "<null>"},  {"bundle", "<null>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(bundle, c.name), c.text) << c.name;
    }
    // Both spellings must give the same object, so an asset is cached by its entry and not by the
    // name that was asked for.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("cat"), bundle->LoadAsset<TextAsset>("Pictures/Cat.json"));
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysTheLoadedAssets) {
    AssetBundle* bundle = AssetBundle::LoadFromMemory(Pack("pets"));
    Ref<TextAsset> kept(bundle->LoadAsset<TextAsset>("cat"));
    // A handle to the bundle itself: it reads null once the bundle is unloaded, while the plain
    // pointer would be left dangling.
    Ref<AssetBundle> handle(bundle);
    bundle->Unload(false);
    EXPECT_EQ(handle, nullptr);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetText(), "cat");

    bundle = AssetBundle::LoadFromMemory(Pack("pets"));  // the name is free again
    ASSERT_NE(bundle, nullptr);
    Ref<TextAsset> gone(bundle->LoadAsset<TextAsset>("cat"));
    // With true, the assets loaded from this bundle are destroyed too. The asset in kept came from
    // the earlier bundle of the same name and must survive.
    bundle->Unload(true);
    EXPECT_EQ(gone, nullptr);
    EXPECT_NE(kept, nullptr);
}

TEST_F(AssetBundleTest, DamagedDuplicateAndUnnamedBundlesAreRefused) {
    std::vector<std::uint8_t> good = Pack("pets");
    // The first half only, so whatever the archive stores at its end is cut off.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> flipped = good;
    // A ZIP local header has 30 fixed bytes and the name takes 17 more, so index 30 + 17 + 1 = 48
    // falls just past the start of the data when no extra field follows the name. Names and
    // lengths stay intact, so the refusal has to come from the content.
    flipped[30 + std::string("Pictures/Cat.json").size() + 1] ^= 0x5a;  // the first entry's data
    AssetBundleBuilder unnamed("");
    std::vector<std::uint8_t> none;
    std::string error;
    EXPECT_FALSE(unnamed.Build(none, error));
    // A well-formed archive that wasn't made by the bundle builder: being readable as a ZIP is not
    // enough.
    std::vector<std::uint8_t> noInfo;
    ASSERT_TRUE(ZipArchive::Write({{"a.txt", {'a'}}}, noInfo, error));
    // Each kind of bad input gets its own log capture, so an error logged for one can't satisfy
    // the check for the next. The empty vector covers input of no bytes at all.
    for (const auto& bytes : {truncated, flipped, noInfo, std::vector<std::uint8_t>{}}) {
        TestSupport::LogCapture log;
        EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "AssetBundle: cannot load"));
    }
    EXPECT_EQ(AssetBundle::LoadFromFile(Folder() / "missing.bundle"), nullptr);
    // This load succeeds after the damaged copies of the same bundle were refused, so a refused
    // load doesn't occupy the name. The bundle then stays loaded, which is what makes the next
    // load of the same bytes a duplicate.
    ASSERT_NE(AssetBundle::LoadFromMemory(good), nullptr);
    TestSupport::LogCapture log;
    EXPECT_EQ(AssetBundle::LoadFromMemory(good), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already loaded"));
}

TEST_F(AssetBundleTest, AsynchronousLoadsOfBundlesAndAssets) {
    std::string file = Folder() / "pets.bundle";
    std::vector<std::uint8_t> bytes = Pack("pets");
    AssetBundleBuilder builder("pets");
    builder.AddText("Pictures/Cat.json", "cat");
    std::string error;
    ASSERT_TRUE(builder.BuildToFile(file, error));
    auto fromFile = AssetBundle::LoadFromFileAsync(file);
    // Checked before any frame has run: the load must not complete inside the call that starts it.
    EXPECT_FALSE(fromFile->IsDone());
    Await(*fromFile);
    ASSERT_NE(fromFile->GetAssetBundle(), nullptr);

    auto asset = fromFile->GetAssetBundle()->LoadAssetAsync<TextAsset>("cat");
    Await(*asset);
    ASSERT_NE(asset->GetAsset<TextAsset>(), nullptr);
    EXPECT_EQ(asset->GetAsset<TextAsset>()->GetText(), "cat");
    // A direct load after the asynchronous one must return the same object, so both ways share one
    // cache.
    EXPECT_EQ(fromFile->GetAssetBundle()->LoadAsset<TextAsset>("cat"), asset->GetAsset());
    fromFile->GetAssetBundle()->Unload(true);

    // Three bytes can't be an archive. A failed load must still end, with a null bundle, or
    // whoever waits for it would wait for ever.
    auto fromMemory = AssetBundle::LoadFromMemoryAsync({1, 2, 3});
    Await(*fromMemory);
    EXPECT_TRUE(fromMemory->IsDone());
    EXPECT_EQ(fromMemory->GetAssetBundle(), nullptr);
}

TEST_F(AssetBundleTest, ManifestBundleListsDependenciesDeep) {
    AssetBundleBuilder builder("AssetBundles");
    // The dependencies contain a cycle on purpose: ui needs common and fonts, fonts needs common,
    // and common needs ui again.
    builder.AddManifest(
        {{"ui", {"common", "fonts"}}, {"fonts", {"common"}}, {"common", {"ui"}}, {"pics", {}}});
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(builder.Build(bytes, error));
    AssetBundle* bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    auto* manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"common", "fonts", "pics", "ui"}));
    EXPECT_EQ(manifest->GetDirectDependencies("ui"), (std::vector<std::string>{"common", "fonts"}));
    // From fonts the walk reaches common, then ui, and ui leads back to common and fonts. Names
    // already seen are not followed again, and the bundle asked about is not listed among its own
    // dependencies.
    EXPECT_EQ(manifest->GetAllDependencies("fonts"),
              (std::vector<std::string>{"common", "ui"}));  // cycle ends
    EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
}

}  // namespace
