/*
 * Loads the configured font file once and reuses it, falling back to the default font.
 */
#include "framework/devtools/DevFont.h"

#include <filesystem>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace KavoFramWork {

Engine::Font* DevFont::Get() {
    static Engine::Ref<Engine::Font> font;
    if (!font) {
        std::string path = Engine::Runtime::Current().GetSettings().GetString(kSetting, kDefaultPath);
        // Passing an error code makes a failed file check count as not found instead of throwing.
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            font = Engine::Font::Load(path);
        }
    }
    return font ? font.Get() : Engine::Font::GetDefault();
}

}  // namespace KavoFramWork
