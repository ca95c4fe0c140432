/*
 * Fills in a texture load's settings and result, and derives the texture name from the path's
 * stem, so "icons/hero.png" yields "hero".
 */
#include "framework/loading/TextureLoadRequest.h"

#include <filesystem>

namespace KavoFramWork {

TextureLoadRequest::TextureLoadRequest(std::string path, FilePathType pathType, LoadPriority priority,
                                       bool markNonReadable, bool isBundle, bool useWebRequest,
                                       int decodeAtLeast)
    : BaseLoadRequest(path, pathType, priority),
      m_UseWebRequest(useWebRequest),
      m_MarkNonReadable(markNonReadable),
      m_IsBundle(isBundle),
      m_DecodeAtLeast(decodeAtLeast),
      m_TextureName(std::filesystem::path(path).stem().string()) {}

void TextureLoadRequest::OnFinish(Engine::Ref<Engine::Texture2D> texture, std::optional<std::string> error) {
    // Stored before Complete(), because a callback run from there may read texture().
    m_Texture = texture;
    Complete(std::move(error));
}

}  // namespace KavoFramWork
