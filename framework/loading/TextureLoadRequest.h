#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "framework/loading/BaseLoadRequest.h"

namespace KavoFramWork {

// A local file read as a texture by the file loader: through a texture web request, a direct
// read and decode, or as the texture named after the file inside an asset bundle.
class TextureLoadRequest final : public BaseLoadRequest<TextureLoadRequest> {
public:
    // With `decodeAtLeast`, a JPEG file is decoded at the decoder's smallest scale whose sides reach it.
    TextureLoadRequest(std::string path, FilePathType pathType, LoadPriority priority, bool markNonReadable,
                       bool isBundle, bool useWebRequest, int decodeAtLeast = 0);

    bool useWebRequest() const { return m_UseWebRequest; }
    bool markNonReadable() const { return m_MarkNonReadable; }
    bool isBundle() const { return m_IsBundle; }
    int decodeAtLeast() const { return m_DecodeAtLeast; }
    const std::string& textureName() const { return m_TextureName; }
    // The loaded texture; null on failure.
    Engine::Texture2D* texture() const { return m_Texture.Get(); }
    // Stores the result; an aborted request calls no callback, others report and call back.
    void OnFinish(Engine::Ref<Engine::Texture2D> texture, std::optional<std::string> error);

private:
    bool m_UseWebRequest;
    bool m_MarkNonReadable;
    bool m_IsBundle;
    int m_DecodeAtLeast;
    std::string m_TextureName;
    Engine::Ref<Engine::Texture2D> m_Texture;
};

}  // namespace KavoFramWork
