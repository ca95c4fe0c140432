#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/WebResponse.h"
#include "engine/render/ImageCodec.h"

namespace Engine {

class Texture2D;
class ThreadPool;

// Decodes the PNG or JPEG body of a finished texture request on the thread pool; the texture
// itself is then made on the main thread.
class TextureDecodeJob {
public:
    // Takes the successful response whose body is to be decoded (a JPEG at the smallest scale
    // whose sides reach `atLeast`, see ImageCodec::Decode).
    TextureDecodeJob(WebResponse response, int atLeast);
    // Queues the decode on the pool.
    void Start(ThreadPool& pool);
    // True once the decode ended, decoded or not.
    bool IsFinished() const { return m_Shared->finished.load(std::memory_order_acquire); }
    // On the main thread, once finished: the texture (named after the URL's file), or null when
    // the body does not decode, and the response turned into the "Cannot decode image" failure.
    Ref<Texture2D> MakeTexture(const std::string& url);
    // The response, bytes included; only once finished.
    WebResponse TakeResponse() { return std::move(m_Shared->response); }

private:
    struct Shared {
        std::atomic<bool> finished{false};
        WebResponse response;
        std::optional<DecodedImage> image;
        int atLeast = 0;
    };

    std::shared_ptr<Shared> m_Shared;
};

}  // namespace Engine
