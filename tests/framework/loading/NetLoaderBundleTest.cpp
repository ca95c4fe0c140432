/*
 * Downloads asset bundles from a local server through NetLoader and follows them into the bundle
 * cache or on to a texture. Routes() builds the bundles in memory and serves them plain, encoded,
 * with a picture inside, or as junk bytes. Each test looks at two outputs: the finished requests
 * gathered by Collect(), and the engine-wide success and failure events counted by the fixture.
 * The tests also check that no bundle stays loaded afterwards, since bundles are found by name
 * across the whole engine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/TextAsset.h"
#include "engine/math/Color.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "framework/loading/AssetbundleCacheManager.h"
#include "framework/loading/Decode_Bytes.h"
#include "framework/loading/NetLoadCallbackDefine.h"
#include "framework/loading/NetLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace KavoFramWork;
using TestSupport::LocalServer;

// Bundles served as downloads: plain, wrapped in the picture-data container, and one holding a
// texture named after the URL's file.
class NetLoaderBundleTest : public TestSupport::EngineFixture {
protected:
    NetLoaderBundleTest() : server(Routes()) {
        Engine::RegisterRenderModule();  // images in bundles load as textures
        loader = NetLoader::Instance();
        succeeded = NetLoadCallbackDefine::onNetLoadSuccess.Subscribe(
            [this](const NetLoadSuccessArgs& args) { successBytes.push_back(args.loadByteCount); });
        failed = NetLoadCallbackDefine::onNetLoadFailed.Subscribe(
            [this](const NetLoadFailedArgs&) { ++failures; });
    }

    // Static because Routes() calls it while the fixture is still being built. The optional
    // picture is a 2 by 2 PNG, hence the four pixels.
    static std::vector<std::uint8_t> BundleBytes(const std::string& name, bool withPicture) {
        Engine::AssetBundleBuilder builder(name);
        builder.AddText("notes/a.txt", "bundled note");
        if (withPicture) {
            std::vector<Engine::Color32> pixels(4, Engine::Color32{200, 10, 10, 255});
            builder.Add("thumb_7.png", Engine::ImageCodec::EncodePng(pixels.data(), 2, 2));
        }
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(builder.Build(bytes, error)) << error;
        return bytes;
    }
    LocalServer::Options Routes() {
        LocalServer::Options options;
        options.routes = [](httplib::Server& http) {
            // The handler keeps its own copy of the bytes, since it runs long after this call has
            // returned. Building the string from a range keeps zero bytes, which would end a plain
            // C string.
            auto serve = [&http](const std::string& path, std::vector<std::uint8_t> bytes) {
                http.Get(path, [bytes](const httplib::Request&, httplib::Response& response) {
                    response.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
                });
            };
            serve("/bundles/plain", BundleBytes("plain", false));
            serve("/bundles/encoded", Decode_Bytes().Encode(BundleBytes("encoded", false)));
            // The bundle's own name, thumbs, differs from the file name in the URL on purpose: the
            // texture is looked up by the file name, the loaded bundle by its own.
            serve("/bundles/thumb_7.ab", BundleBytes("thumbs", true));
            serve("/bundles/junk", {1, 2, 3});
        };
        return options;
    }
    NetUrl Url(const std::string& path) const { return NetUrl(server.Url(path), false, true); }
    // Keeps a reference to the vector, which must therefore outlive the downloads. The requests
    // are held by shared pointer, so they can still be read after the loader has let them go.
    NetLoader::FinishCallback Collect(std::vector<std::shared_ptr<NetLoadRequest>>& into) {
        return NetLoader::FinishCallback::From(
            [&into](const std::shared_ptr<NetLoadRequest>& r, int, int) { into.push_back(r); });
    }
    bool StepUntil(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, true); }

    LocalServer server;
    NetLoader* loader = nullptr;
    // What the engine-wide result events reported.
    std::vector<int> successBytes;
    int failures = 0;
    // Declared after the counters that their handlers write to, so they are destroyed before them.
    Subscription succeeded;
    Subscription failed;
};

TEST_F(NetLoaderBundleTest, DownloadedBundlesGoIntoTheBundleCache) {
    std::vector<std::shared_ptr<NetLoadRequest>> done;
    loader->LoadAssetbundle(Url("/bundles/plain"), LoadPriority::Normal, false, Collect(done));
    // The flag tells the loader to unwrap the container before it opens the bundle. It has to
    // match what the server sends, because the loader does not find out by itself.
    loader->LoadAssetbundle(Url("/bundles/encoded"), LoadPriority::Normal, true, Collect(done));
    ASSERT_TRUE(StepUntil([&] { return done.size() == 2; }));
    AssetbundleCacheManager* manager = AssetbundleCacheManager::Instance();
    for (const auto& request : done) {
        ASSERT_TRUE(request->IsSuccess()) << request->error();
        Engine::AssetBundle* bundle = request->assetbundle();
        ASSERT_NE(bundle, nullptr);
        // Cached under the bundle's own name. The asset was added as notes/a.txt but is loaded by
        // its short name, without folder or extension.
        auto cache = manager->CacheBundle(bundle->GetName(), bundle);
        auto* note = cache->LoadAssetSync<Engine::TextAsset>("a");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetText(), "bundled note");
        // Releasing unloads the bundle at once, which is why Find() returns null for both names at
        // the end. Only the request's bytes are read after this.
        EXPECT_TRUE(manager->ReleaseBundleImmediate(bundle));
        EXPECT_FALSE(request->bytes().empty()) << "the downloaded bytes stay with the bundle";
    }
    EXPECT_EQ(successBytes.size(), 2u);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Engine::AssetBundle::Find("plain"), nullptr);
    EXPECT_EQ(Engine::AssetBundle::Find("encoded"), nullptr);
}

TEST_F(NetLoaderBundleTest, BytesThatAreNoBundleFailWithTheBundleText) {
    std::vector<std::shared_ptr<NetLoadRequest>> done;
    loader->LoadAssetbundle(Url("/bundles/junk"), LoadPriority::Normal, false, Collect(done));
    // A valid bundle, but asked for as an encoded one. Unwrapping fails, and the caller sees the
    // same error as for the junk bytes, which are no bundle even without unwrapping.
    loader->LoadAssetbundle(Url("/bundles/plain"), LoadPriority::Normal, true, Collect(done));
    ASSERT_TRUE(StepUntil([&] { return done.size() == 2; }));
    for (const auto& request : done) {
        EXPECT_EQ(request->error(), "assetBundle creat error");
        EXPECT_EQ(request->assetbundle(), nullptr);
        EXPECT_EQ(request->faileReason(), LoadFailedReason::UnknowError);
        // Although the transfer itself worked, a failed bundle leaves no bytes on the request and
        // counts as a failed download in the events.
        EXPECT_TRUE(request->bytes().empty());
    }
    EXPECT_TRUE(successBytes.empty());
    EXPECT_EQ(failures, 2);
}

TEST_F(NetLoaderBundleTest, ATextureBundleGivesTheTextureNamedAfterTheFile) {
    std::vector<std::shared_ptr<NetLoadRequest>> done;
    // The address ends in thumb_7.ab, so the loader takes the texture called thumb_7 from the
    // bundle. The width of 2 below confirms that it is the picture built in BundleBytes().
    loader->LoadTexture(Url("/bundles/thumb_7.ab"), LoadPriority::Normal, true, Collect(done));
    ASSERT_TRUE(StepUntil([&] { return done.size() == 1; }));
    ASSERT_TRUE(done[0]->IsSuccess()) << done[0]->error();
    ASSERT_NE(done[0]->texture(), nullptr);
    EXPECT_EQ(done[0]->texture()->GetWidth(), 2);
    EXPECT_EQ(Engine::AssetBundle::Find("thumbs"), nullptr) << "the bundle is unloaded, the texture kept";
    ASSERT_EQ(successBytes.size(), 1u);
    EXPECT_GT(successBytes[0], 0);
    // The event reports the size of the downloaded bundle, not that of the texture taken from it.
    EXPECT_EQ(successBytes[0], static_cast<int>(done[0]->bytes().size()));
    EXPECT_EQ(failures, 0);
}

}  // namespace
