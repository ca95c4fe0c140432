#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/loading/TextureLoadManager.h"
#include "tests/services/ServicesFakes.h"

namespace ServicesTestSupport {

// A picture's stored images in a folder of the test's data, served to the texture loader: the
// full image (Paint_Ori, a JPEG of the given side) and the low one (Paint_Low, an 800 JPEG).
class PictureFiles {
public:
    explicit PictureFiles(const std::filesystem::path& folder)
        : m_Source(std::make_shared<FakePictureSource>(folder.string())) {
        std::filesystem::create_directories(folder);
        KavoFramWork::TextureLoadManager::SetDataSource(m_Source);
    }

    // Writes a gradient picture of the side as a JPEG for the id and type; answers its bytes.
    KavoFramWork::Bytes Write(const std::string& picNameID, KavoFramWork::PicTextureType type, int side) {
        Engine::Texture2D* texture = Engine::Texture2D::Create(side, side);
        for (int y = 0; y < side; y += 1) {
            for (int x = 0; x < side; x += 1) {
                texture->SetPixel(x, y,
                                  Engine::Color32{static_cast<std::uint8_t>(x * 255 / side),
                                                  static_cast<std::uint8_t>(y * 255 / side), 120, 255});
            }
        }
        KavoFramWork::Bytes bytes = texture->EncodeToJPG(70);
        Engine::Object::DestroyImmediate(texture);
        KavoFramWork::FileUtil::WriteAllBytes(m_Source->PathOf(picNameID, type), bytes, false);
        return bytes;
    }

private:
    std::shared_ptr<FakePictureSource> m_Source;
};

}  // namespace ServicesTestSupport
