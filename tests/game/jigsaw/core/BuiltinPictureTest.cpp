/*
 * Checks how PelkoUtil loads built-in pictures, against a small resources folder that the fixture
 * writes for each test. The high form is read at once and returned as a new texture, or null. The
 * low form is asked for through a host object and arrives later in a callback, with null when
 * there is nothing to load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderModule.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace JigsawTests {
namespace {

using KestinGame::Pelko::PelkoUtil;

// An empty component: the low picture load needs a host to run on, and ends with it.
class PictureHost final : public Engine::Behaviour {};

// A resources folder holding one built-in picture, 4 x 2, in its low and high forms, and a high
// form that is no image.
class BuiltinPictureTest : public TestSupport::EngineFixture {
protected:
    static void SetUpTestSuite() { Engine::RegisterRenderModule(); }
    BuiltinPictureTest() {
        const std::filesystem::path pictures = m_Resources.Path() / "Vardune" / "Pictures";
        std::filesystem::create_directories(pictures / "low");
        std::filesystem::create_directories(pictures / "high_raw");
        const std::vector<Engine::Color32> pixels(8, Engine::Color32{200, 120, 40, 255});
        const std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(pixels.data(), 4, 2);
        Write(pictures / "low" / "pic_built.png", png);
        Write(pictures / "high_raw" / "pic_built.bytes", png);
        Write(pictures / "high_raw" / "pic_junk.bytes", {'n', 'o', 'p', 'e'});
        // Points the loader at the temporary folder, so it has to happen before a test's first
        // load.
        GetRuntime().GetSettings().Set("resources-dir", m_Resources.Path().string());
    }
    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        // Binary mode keeps the bytes as they are, where text mode could alter line ends on some
        // platforms. The temporary stream closes at the end of the statement, so the file is
        // complete on return.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TestSupport::TempFolder m_Resources;
};

TEST_F(BuiltinPictureTest, TheHighPictureDecodesIntoANewTextureEachTimeAndAnythingElseGivesNull) {
    Engine::Texture2D* first = PelkoUtil::LoadJigsawImage_High("pic_built");
    Engine::Texture2D* second = PelkoUtil::LoadJigsawImage_High("pic_built");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "the caller owns each texture";
    EXPECT_EQ(first->GetWidth(), 4);
    EXPECT_EQ(first->GetHeight(), 2);
    EXPECT_EQ(first->GetFilterMode(), Engine::FilterMode::Bilinear);
    EXPECT_EQ(first->GetWrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_EQ(PelkoUtil::LoadJigsawImage_High("pic_junk"), nullptr);
    EXPECT_EQ(PelkoUtil::LoadJigsawImage_High("pic_missing"), nullptr);
    Engine::Object::DestroyImmediate(first);
    Engine::Object::DestroyImmediate(second);
}

TEST_F(BuiltinPictureTest, TheLowPictureArrivesThroughTheHostsRoutineOrAsNullAndNotAfterTheHostIsGone) {
    struct Answer {
        // Tells a null answer from none at all: missing must be called with null, orphan must not
        // be called.
        bool called = false;
        Engine::Texture2D* texture = nullptr;
    };
    Answer built;
    Answer missing;
    Answer orphan;
    auto* host = Engine::SceneObject::Create("host")->AddComponent<PictureHost>();
    auto* doomed = Engine::SceneObject::Create("doomed")->AddComponent<PictureHost>();
    auto keep = [](Answer& answer) {
        // The callback refers to the Answer itself, which therefore has to outlive the load.
        return [&answer](Engine::Texture2D* texture) {
            answer.called = true;
            answer.texture = texture;
        };
    };
    PelkoUtil::LoadJigsawImage_Low(*host, "pic_built", keep(built));
    PelkoUtil::LoadJigsawImage_Low(*host, "pic_missing", keep(missing));
    PelkoUtil::LoadJigsawImage_Low(*doomed, "pic_built", keep(orphan));
    Engine::Object::DestroyImmediate(doomed->GetSceneObject());
    EXPECT_FALSE(built.called) << "asynchronous";
    ASSERT_TRUE(StepUntilInRealTime([&] { return built.called && missing.called; }, false));
    ASSERT_NE(built.texture, nullptr);
    EXPECT_EQ(built.texture->GetWidth(), 4);
    EXPECT_EQ(missing.texture, nullptr);
    // Checked only after the other two answers have come, when an orphan answer has had time to
    // come as well.
    EXPECT_FALSE(orphan.called);
}

}  // namespace
}  // namespace JigsawTests
