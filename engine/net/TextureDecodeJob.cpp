#include "engine/net/TextureDecodeJob.h"

#include <utility>

#include "engine/platform/ThreadPool.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// "https://host/a/pic_01.png?v=2" gives "pic_01".
std::string FileStem(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find_last_of('.'));
}

}  // namespace

TextureDecodeJob::TextureDecodeJob(WebResponse response, int atLeast) : m_Shared(std::make_shared<Shared>()) {
    m_Shared->response = std::move(response);
    m_Shared->atLeast = atLeast;
}

void TextureDecodeJob::Start(ThreadPool& pool) {
    pool.Enqueue([shared = m_Shared] {
        try {
            shared->image = ImageCodec::Decode(shared->response.bytes, shared->atLeast);
        } catch (...) {
            shared->image.reset();  // e.g. out of memory: a failed decode, never a hang
        }
        shared->finished.store(true, std::memory_order_release);
    });
}

Ref<Texture2D> TextureDecodeJob::MakeTexture(const std::string& url) {
    std::optional<DecodedImage>& image = m_Shared->image;
    if (!image) {
        WebResponse& response = m_Shared->response;
        response.error = WebRequestError::DecodeFailed;
        response.errorText = WebRequestErrorText(response.error);
        return nullptr;
    }
    // The decoded rows become the texture's own, not copied into a second, zero-filled buffer.
    Texture2D* texture = Texture2D::FromImage(std::move(*image), FileStem(url));
    texture->SetUseMipMap(false);
    image.reset();
    return texture;
}

}  // namespace Engine
