#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/CacheExtension.h"
#include "framework/loading/DataCacheManager.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/loading/TextureLoadManager.h"
#include "tests/framework/loading/PicTestSource.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"

namespace TestSupport {

// The picture loader against a local CDN: a LocalServer that serves "//cdn/<path>" from a table
// (whole, cut short, or stalled after half its bytes; 404 when absent or marked so) and a
// PicTestSource as the data layer.
class PicTextureFixture : public EngineFixture {
protected:
    enum class Serve { Whole, CutShort, Stall, NotFound };

private:
    struct File {
        KavoFramWork::Bytes bytes;
        Serve how;
    };

    // Before the server, so that they outlive it.
    std::mutex m_Mutex;
    std::map<std::string, File> m_Files;
    std::map<std::string, int> m_Requests;

protected:
    // One answer of a picture view's callback.
    struct Answer {
        Engine::Ref<Engine::Texture2D> texture;
        KavoFramWork::PictureLoadContextInfo info;
    };

    PicTextureFixture() : server(Routes()) {
        GetRuntime().GetSettings().Set(KavoFramWork::NetUrlDefine::kCdnBaseSetting,
                                       "127.0.0.1:" + std::to_string(server.Port()));
        source = std::make_shared<PicTestSource>(Folder() / "data");
        KavoFramWork::NetUrlDefine::SetAssetUrlSource(source);
        KavoFramWork::TextureLoadManager::SetDataSource(source);
        cache = KavoFramWork::DataCacheManager::Instance();
        Step();
    }
    ~PicTextureFixture() override { server.ReleaseStalls(); }

    // A small PNG of one colour.
    static KavoFramWork::Bytes Png(std::uint8_t shade, int size = 8) {
        std::vector<Engine::Color32> pixels(
            static_cast<std::size_t>(size) * size,
            Engine::Color32{shade, static_cast<std::uint8_t>(255 - shade), 7, 255});
        return Engine::ImageCodec::EncodePng(pixels.data(), size, size);
    }
    // A picture the CDN serves and the net table knows, as its thumbnail MD5 says.
    KavoFramWork::Bytes AddPicture(const std::string& id, std::uint8_t shade = 100,
                                   Serve how = Serve::Whole) {
        KavoFramWork::Bytes bytes = Png(shade);
        source->pictures.insert(id);
        source->netThumbMD5[id] = *KavoFramWork::MD5Helper::ComputeMD5FromBytes(bytes);
        Put("thumbs/" + id + ".png", bytes, how);
        return bytes;
    }
    // What the CDN serves at "//cdn/<path>".
    void Put(const std::string& path, KavoFramWork::Bytes bytes, Serve how = Serve::Whole) {
        std::lock_guard lock(m_Mutex);
        m_Files[path] = File{std::move(bytes), how};
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(m_Mutex);
        return m_Requests[path];
    }
    std::string ThumbPath(const std::string& id) const { return Folder() / ("data/PicTex/" + id + ".png"); }

    static Engine::RawImage* NewImage(const std::string& name = "image") {
        return Engine::SceneObject::CreateWith<Engine::RectTransform>(name)->AddComponent<Engine::RawImage>();
    }
    // A view callback that keeps every answer.
    static KavoFramWork::CacheExtension::FinishCallback Collect(std::vector<Answer>& into) {
        return KavoFramWork::CacheExtension::FinishCallback::From(
            [&into](Engine::Texture2D* texture, const KavoFramWork::PictureLoadContextInfo& info) {
                into.push_back(Answer{texture, info});
            });
    }
    static void Load(Engine::RawImage* image, const std::string& id, std::vector<Answer>& into,
                     KavoFramWork::PicTextureType type = KavoFramWork::PicTextureType::NoPaint_Low) {
        KavoFramWork::CacheExtension::LoadPicture(image, id, type, KavoFramWork::PicSourceType::Default,
                                                  Collect(into));
    }

    // Steps frames without moving game time until the condition holds, bounded in real time (the
    // network is real).
    bool StepUntil(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, false); }
    // Steps frames of game time.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Entries in the cache, the replaced ones included.
    std::size_t CachedCount() const {
        std::size_t count = cache->GetRemovedTexCacheList().size();
        for (const auto& [id, types] : cache->GetTexCacheDic()) {
            for (const auto& [type, aspects] : types) {
                count += aspects.size();
            }
        }
        return count;
    }
    // The engine's assets (textures, materials, ...) alive now.
    std::size_t EngineAssetCount() { return GetRuntime().GetService<Engine::AssetStore>().GetCount(); }

    LocalServer server;
    std::shared_ptr<PicTestSource> source;
    KavoFramWork::DataCacheManager* cache = nullptr;

private:
    LocalServer::Options Routes() {
        LocalServer::Options options;
        options.routes = [this](httplib::Server& http) {
            http.Get(R"(/+cdn/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
                std::string path = request.matches[1];
                std::lock_guard lock(m_Mutex);
                ++m_Requests[path];
                auto found = m_Files.find(path);
                if (found == m_Files.end() || found->second.how == Serve::NotFound) {
                    response.status = 404;
                    return;
                }
                Reply(found->second, response);
            });
        };
        return options;
    }
    void Reply(const File& file, httplib::Response& response) {
        if (file.how == Serve::Whole) {
            response.set_content(std::string(file.bytes.begin(), file.bytes.end()), "image/png");
            return;
        }
        auto body = std::make_shared<std::string>(file.bytes.begin(), file.bytes.end());
        std::size_t half = body->size() / 2;
        bool stall = file.how == Serve::Stall;
        response.set_content_provider(
            body->size(), "image/png",
            [this, body, half, stall](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset < half) {
                    return sink.write(body->data() + offset, half - offset);
                }
                if (stall) {
                    server.WaitForRelease();
                }
                return false;
            });
    }
};

}  // namespace TestSupport
