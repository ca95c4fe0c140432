/*
 * Drives the file loader with real PNG files in the fixture's folder and steps frames until its
 * callbacks arrive. Requests for one path are merged into a shared, reference-counted request, and
 * the tests follow that count through loading, aborting and reviving. The queue order, the
 * clean-up of a texture whose load was aborted late, and the result for a missing file are checked
 * as well. Callbacks record the request together with the caller's id, so a test can tell which
 * callers were answered.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/FileLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OnNewAsset.h"

namespace {

using namespace KavoFramWork;

class FileLoaderTest : public TestSupport::EngineFixture {
protected:
    // The texture serves only to produce valid PNG bytes of 4 by 3 pixels. It is destroyed at once
    // so that it does not stay in the asset store, whose count one test compares.
    FileLoaderTest() : loader(FileLoader::Instance()) {
        Engine::Texture2D* texture = Engine::Texture2D::Create(4, 3);
        png = texture->EncodeToPNG();
        Engine::Object::DestroyImmediate(texture);
    }

    std::string WritePicture(const std::string& name) {
        std::string path = Folder() / name;
        FileUtil::WriteAllBytes(path, png);
        return path;
    }
    bool StepUntil(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, true); }
    // The callback keeps a reference to the given vector, so the vector has to live until the
    // loads that use it have finished or been dropped.
    TextureLoadRequest::FinishCallback Collect(
        std::vector<std::pair<std::shared_ptr<TextureLoadRequest>, int>>& into) {
        return TextureLoadRequest::FinishCallback::From(
            [&into](const std::shared_ptr<TextureLoadRequest>& request, int id) {
                into.emplace_back(request, id);
            });
    }
    std::vector<std::string> Queue() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < loader->GetTextureQueue().Count(); ++i) {
            names.push_back(loader->GetTextureQueue()[i]->textureName());
        }
        return names;
    }

    FileLoader* loader;
    Bytes png;
};

TEST_F(FileLoaderTest, TwoCallersShareOneTextureLoad) {
    std::string path = WritePicture("shared.png");
    std::vector<std::pair<std::shared_ptr<TextureLoadRequest>, int>> finished;
    auto a = loader->LoadTexture(path, FilePathType::url_Persistent_full, LoadPriority::Normal, true, false,
                                 Collect(finished), {}, 1);
    auto b = loader->LoadTexture(path, FilePathType::url_Persistent_full, LoadPriority::High, true, false,
                                 Collect(finished), {}, 2);
    // The second call returns the request the first one made and raises its count to 2. Both
    // callbacks are kept, and they run in the order they were added, although the second caller
    // asked with a higher priority.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->referenceCount(), 2);
    EXPECT_EQ(a->filePath(), "file://" + path);
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished[0].second, 1);
    EXPECT_EQ(finished[1].second, 2);
    ASSERT_NE(a->texture(), nullptr);
    EXPECT_EQ(a->texture()->GetWidth(), 4);
    EXPECT_FALSE(a->error());
    EXPECT_FALSE(a->texture()->IsReadable()) << "asked for non-readable: the renderer holds the pixels alone";
    EXPECT_TRUE(a->texture()->GetRawPixels().empty());
}

TEST_F(FileLoaderTest, PrioritiesTakeTheirPlacesInTheQueue) {
    struct Case {
        const char* name;
        LoadPriority priority;
    };
    for (const Case& test :
         {Case{"n1", LoadPriority::Normal}, Case{"n2", LoadPriority::Normal}, Case{"h1", LoadPriority::High},
          Case{"t1", LoadPriority::Top}, Case{"h2", LoadPriority::High}, Case{"i1", LoadPriority::Immediate},
          Case{"b1", LoadPriority::Background}, Case{"d1", LoadPriority::Independent}}) {
        // These files are never written. No frame is stepped in this test, so the requests stay in
        // the queue and only their order matters.
        loader->LoadTexture(Folder() / (std::string(test.name) + ".png"), FilePathType::url_Persistent_full,
                            test.priority, true, false, {}, {}, 0);
    }
    // A request goes ahead of lower priorities but behind earlier ones of its own: h1 arrives
    // third and passes n1 and n2, while h2 arrives later and lands behind h1.
    EXPECT_EQ(Queue(), (std::vector<std::string>{"d1", "i1", "t1", "h1", "h2", "n1", "n2", "b1"}));
}

TEST_F(FileLoaderTest, AbortsSilenceOnlyRequestsThatEveryCallerLetGo) {
    std::string kept = WritePicture("kept.png");
    std::string dropped = WritePicture("dropped.png");
    std::string revived = WritePicture("revived.png");
    std::vector<std::pair<std::shared_ptr<TextureLoadRequest>, int>> finished;
    auto load = [&](const std::string& path, int id) {
        return loader->LoadTexture(path, FilePathType::url_Persistent_full, LoadPriority::Normal, true, false,
                                   Collect(finished), {}, id);
    };
    auto shared = load(kept, 1);
    load(kept, 2);
    auto gone = load(dropped, 3);
    auto back = load(revived, 4);
    // The kept file has two callers, so one abort takes its count from 2 to 1 and the load goes
    // on. The other two files have one caller each and reach 0, which marks them as aborted.
    loader->AbortLoadRequest(kept);
    loader->AbortLoadRequest(dropped);
    loader->AbortLoadRequest(revived);
    EXPECT_FALSE(shared->isAbort());
    EXPECT_TRUE(gone->isAbort());
    // Loading an aborted path that is still waiting reuses its request: the count goes from 0 back
    // to 1 and the abort flag is cleared.
    EXPECT_EQ(load(revived, 5), back);
    EXPECT_FALSE(back->isAbort());
    EXPECT_EQ(back->referenceCount(), 1);

    // The dropped request must stay out of this condition, since it never becomes done. The extra
    // frames afterwards give an unwanted callback time to show up.
    ASSERT_TRUE(StepUntil([&] { return shared->isDone() && back->isDone(); }));
    Step(3);
    std::vector<int> ids;
    for (const auto& [request, id] : finished) {
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    // Id 4 is answered too, because the abort did not remove its callback from the revived
    // request. Id 3 belonged to the dropped one. The ids are sorted since the finishing order of
    // different files is not part of this check.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_FALSE(gone->isDone()) << "skipped when its turn came";
}

using TestSupport::OnNewAsset;

TEST_F(FileLoaderTest, ATextureDecodedInTheFrameItsLoadIsAbortedIsDestroyed) {
    std::string path = WritePicture("late.png");
    // Counted before the load starts, so that the final comparison reveals a texture left behind
    // by the abort.
    std::size_t assets = GetRuntime().GetService<Engine::AssetStore>().GetCount();
    auto* trigger = Engine::SceneObject::Create("trigger")->AddComponent<OnNewAsset>();
    trigger->baseline = assets;
    bool aborted = false;
    trigger->action = [&] {
        loader->AbortLoadRequest(path);
        aborted = true;
    };
    std::vector<std::pair<std::shared_ptr<TextureLoadRequest>, int>> finished;
    loader->LoadTexture(path, FilePathType::url_Persistent_full, LoadPriority::Normal, true, false,
                        Collect(finished), {}, 1);
    // The running list is also empty before the load begins, so without the flag the wait could
    // end before anything had happened.
    ASSERT_TRUE(StepUntil([&] { return aborted && loader->GetRunningTextures().empty(); }));
    Step(2);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(GetRuntime().GetService<Engine::AssetStore>().GetCount(), assets);
}

TEST_F(FileLoaderTest, MissingFilesFinishWithTheEngineErrorAndBytesArrive) {
    std::vector<std::pair<std::shared_ptr<TextureLoadRequest>, int>> finished;
    auto missing = loader->LoadTexture(Folder() / "none.png", FilePathType::url_Persistent_full,
                                       LoadPriority::Normal, true, false, Collect(finished), {}, 1);
    std::optional<Bytes> bytes;
    // On a failed read the optional stays unset, and the wait below would then run out instead of
    // passing with wrong data.
    loader->LoadFileAsync(WritePicture("raw.png"), [&](bool ok, const Bytes& read) {
        if (ok) {
            bytes = read;
        }
    });
    // A missing file still calls its finish callback, with the error text set and no texture, so
    // callers need not handle a load that silently vanishes.
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 1 && bytes; }));
    EXPECT_EQ(missing->error(), "Cannot read file");
    EXPECT_EQ(missing->texture(), nullptr);
    EXPECT_EQ(*bytes, png);
}

}  // namespace
