/*
 * Loads assets by path from a folder the test writes itself, and checks naming, the choice of
 * loader, caching, background loads and the release of unused assets. An asset is cached per path
 * and class until it is destroyed, so repeated loads are compared by pointer. Background loads are
 * read on the thread pool and finished on the main thread, which is why these tests alternate
 * WaitIdle and Step. Handles (Ref) decide what survives an unload; plain pointers don't count.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/ThreadPool.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

// An asset of the test's own class, made from ".blob" files and, as a second loader, from ".txt".
class Blob : public Asset {
public:
    Blob(std::string name, std::size_t size) : Asset(std::move(name)), m_Size(size) {}
    std::size_t GetSize() const { return m_Size; }
    // A handle inside an asset keeps another asset in use, which lets a test build a chain of two.
    Ref<Asset> held;

private:
    std::size_t m_Size;
};

class Host : public Behaviour {};

class ResourcesTest : public TestSupport::EngineFixture {
protected:
    // Runs once before the suite's first test, so all its tests share this registration. For "txt"
    // it adds a second loader beside the one for text assets.
    static void SetUpTestSuite() {
        AssetLoaders::Register<Blob>({"blob", "txt"}, [](const AssetData& data) {
            return Asset::Create<Blob>(data.name, data.bytes.size());
        });
    }
    // Gives "<null>" both for a missing asset and for one of another class.
    static std::string TextOf(Asset* asset) {
        auto* text = dynamic_cast<TextAsset*>(asset);
        return text != nullptr ? std::string(text->GetText()) : "<null>";
    }

    // Points the engine's resources at its own folder when constructed, so it needs the runtime
    // that the base fixture provides.
    TestSupport::ResourceFolder folder;
};

TEST_F(ResourcesTest, PathsNameOneFileWithoutItsFinalExtension) {
    folder.Write("Config/build_info_temp.txt", "config");
    folder.Write("UI/a.b/c.json", "dotted folder");
    folder.Write("Data/archive.tar.json", "two dots");
    folder.Write("Twice/a.txt", "one");
    folder.Write("Twice/a.json", "two");
    folder.Write("NoExtension", "bare");
    folder.Write(".hidden/x.txt", "hidden");
    struct Case {
        const char* path;
        const char* text;
    };
    // Only the last extension is dropped, so archive.tar.json is found as "Data/archive.tar" and
    // not as "Data/archive". A dot in a folder name stays part of the path, and extra slashes at
    // the start, middle or end are ignored. Giving the extension misses, as do files in a hidden
    // folder and the empty path.
    const Case cases[] = {
        {"Config/build_info_temp", "config"},
        {"/Config//build_info_temp/", "config"},
        {"UI/a.b/c", "dotted folder"},
        {"UI/a/c", "<null>"},
        {"Data/archive.tar", "two dots"},
        {"Data/archive", "<null>"},
        {"Config/build_info_temp.txt", "<null>"},
        {"Twice/a", "<null>"},      // two files: refused, not guessed
        {"NoExtension", "<null>"},  // no loader takes a file without extension
        {".hidden/x", "<null>"},
        {"", "<null>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(Resources::Load<TextAsset>(c.path)), c.text) << c.path;
    }
}

TEST_F(ResourcesTest, CachesPerPathAndLoadsAgainAfterDestroy) {
    folder.Write("a.txt", "hello");
    TextAsset* first = Resources::Load<TextAsset>("a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "a");
    EXPECT_EQ(Resources::Load<TextAsset>("a"), first);
    // The handle shows that the first asset is gone. Comparing addresses would prove nothing,
    // since a new asset may be given the same memory.
    Ref<TextAsset> old(first);
    Object::DestroyImmediate(first);
    TextAsset* again = Resources::Load<TextAsset>("a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(again->GetText(), "hello");
}

TEST_F(ResourcesTest, TheAskedClassChoosesAmongLoadersOfAnExtension) {
    folder.Write("a.txt", "12345");
    folder.Write("b.blob", "xy");
    TextAsset* text = Resources::Load<TextAsset>("a");
    // The same file loaded as another class gives a second asset beside the first, here a Blob
    // whose size is the 5 bytes of "12345".
    Blob* blob = Resources::Load<Blob>("a");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->GetSize(), 5u);
    EXPECT_EQ(Resources::Load<Asset>("a"), text);  // the extension's default loader
    TestSupport::LogCapture log;
    // The .blob extension has no loader that makes a TextAsset, so the load gives null with a
    // warning. The failure must not stick to the path: asking for the right class afterwards
    // works.
    EXPECT_EQ(Resources::Load<TextAsset>("b"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not of the asked type"));
    EXPECT_NE(Resources::Load<Blob>("b"), nullptr);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndItsSubFoldersInPathOrder) {
    folder.Write("Sound/b.txt", "b");
    folder.Write("Sound/a.txt", "a");
    folder.Write("Sound/Deep/c.json", "c");
    folder.Write("Sound/skip.xyz", "no loader");
    folder.Write("Soundtrack/d.txt", "another folder");
    std::vector<std::string> texts;
    for (TextAsset* asset : Resources::LoadAll<TextAsset>("Sound")) {
        texts.emplace_back(asset->GetText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"c", "a", "b"}));
    // The empty path means the root folder: a, b, c and d make 4, again without the .xyz file.
    EXPECT_EQ(Resources::LoadAll<TextAsset>("").size(), 4u);
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Missing").empty());
}

// The request is taken by value, so the routine keeps it alive while it waits. The two results are
// references and must outlive the routine.
Routine AwaitLoad(std::shared_ptr<ResourceRequest> request, std::string& seen, int& frame) {
    co_await request;
    seen = request->GetAsset<TextAsset>() != nullptr ? std::string(request->GetAsset<TextAsset>()->GetText())
                                                     : "<null>";
    frame = Time::FrameCount();
}

TEST_F(ResourcesTest, AsyncLoadIsAwaitedBySharedAndCached) {
    folder.Write("small.txt", "small");
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
    Step();
    auto request = Resources::LoadAsync<TextAsset>("small");
    EXPECT_EQ(Resources::LoadAsync<TextAsset>("small"), request);  // one load per path
    EXPECT_FALSE(request->IsDone());
    std::string seen;
    int frame = 0;
    host->StartRoutine(AwaitLoad(request, seen, frame));
    for (int i = 0; i < 600 && !request->IsDone(); ++i) {
        ThreadPool::Shared().WaitIdle();
        Step();
    }
    // One more frame lets the waiting routine resume and fill in what it saw before that is
    // checked.
    Step();
    EXPECT_EQ(seen, "small");
    EXPECT_FLOAT_EQ(request->GetProgress(), 1.0f);
    EXPECT_EQ(Resources::Load<TextAsset>("small"), request->GetAsset());

    auto cached = Resources::LoadAsync<TextAsset>("small");
    EXPECT_TRUE(cached->IsDone());  // served from the cache at once
    // With no file to read there is nothing to wait for: the request comes back finished, with a
    // null asset.
    auto missing = Resources::LoadAsync<TextAsset>("nothing");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->GetAsset(), nullptr);
}

// A load asked for now of a path loading in the background takes that load's result, whether a
// worker has read it already or not yet: one asset, the request finished with it.
TEST_F(ResourcesTest, ALoadOfAPathLoadingInTheBackgroundTakesThatLoad) {
    folder.Write("first.txt", "one");
    folder.Write("second.txt", "two");
    auto first = Resources::LoadAsync<TextAsset>("first");
    ThreadPool::Shared().WaitIdle();  // read by a worker, not yet finished on the main thread
    auto second = Resources::LoadAsync<TextAsset>("second");
    for (const auto& [path, request, text] :
         {std::tuple{"first", first, "one"}, std::tuple{"second", second, "two"}}) {
        // The direct load has to complete the pending request itself, since no frame has run since
        // it was started.
        TextAsset* loaded = Resources::Load<TextAsset>(path);
        ASSERT_NE(loaded, nullptr) << path;
        EXPECT_EQ(loaded->GetText(), text);
        EXPECT_TRUE(request->IsDone()) << path;
        EXPECT_EQ(request->GetAsset(), loaded) << path;
    }
    // Gives a worker's read that is still under way the chance to arrive late. It must not replace
    // the asset that the direct load already delivered.
    ThreadPool::Shared().WaitIdle();
    Step();
    EXPECT_EQ(Resources::Load<TextAsset>("second"), second->GetAsset()) << "no second load";
}

TEST_F(ResourcesTest, UnloadUnusedFreesWhatNoHandleHoldsAndWhatOnlyThoseHeld) {
    folder.Write("kept.txt", "k");
    folder.Write("loose.txt", "l");
    folder.Write("chain.blob", "c");
    folder.Write("inner.txt", "i");
    Ref<TextAsset> kept(Resources::Load<TextAsset>("kept"));
    Ref<TextAsset> loose(Resources::Load<TextAsset>("loose"));
    // Held by a plain pointer only, so this asset counts as unused and the pointer must not be
    // followed after the unload.
    Blob* chain = Resources::Load<Blob>("chain");
    chain->held = Resources::Load<TextAsset>("inner");
    Ref<Asset> inner = chain->held;
    loose.Reset();
    // Drops the test's own handle; the one inside chain still holds the inner asset.
    inner.Reset();

    auto done = Resources::UnloadUnusedAssets();  // outside a frame: at once
    EXPECT_TRUE(done->IsDone());
    EXPECT_NE(kept, nullptr);
    // Of the four assets, loose and chain have no handle and go first. Destroying chain releases
    // its handle, so inner goes in the same call, and 4 - 3 = 1 is left.
    EXPECT_EQ(GetRuntime().GetService<AssetStore>().GetCount(), 1u);  // chain went, then inner

    // Inside a frame the release waits for the end of that frame.
    kept.Reset();
    std::shared_ptr<AsyncOperation> during;
    GetRuntime().AddFrameHook(FramePhase::AfterUpdate, [&] {
        // The hook runs in every frame, but only its first call asks for the unload.
        if (!during) {
            during = Resources::UnloadUnusedAssets();
            EXPECT_FALSE(during->IsDone());
        }
    });
    Step();
    ASSERT_TRUE(during);
    EXPECT_TRUE(during->IsDone());
    EXPECT_EQ(GetRuntime().GetService<AssetStore>().GetCount(), 0u);
}

}  // namespace
