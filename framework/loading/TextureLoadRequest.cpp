#include "framework/loading/TextureLoadRequest.h"

#include <filesystem>

namespace KavoFramWork {

TextureLoadRequest::TextureLoadRequest(std::string path, FilePathType pathType, LoadPriority priority,
                                       bool markNonReadable, bool isBundle, bool useWebRequest)
    : BaseLoadRequest(path, pathType, priority),
      m_UseWebRequest(useWebRequest),
      m_MarkNonReadable(markNonReadable),
      m_IsBundle(isBundle),
      m_TextureName(std::filesystem::path(path).stem().string()) {}

void TextureLoadRequest::OnFinish(Engine::Ref<Engine::Texture2D> texture, std::optional<std::string> error) {
    m_Texture = texture;
    bool success = !error;
    SetFinished(std::move(error));
    if (isAbort()) {
        return;
    }
    if (success) {
        CallOnProgress(1.0f, true);
    }
    CallOnFinish();
}

}  // namespace KavoFramWork
