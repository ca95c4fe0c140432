#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "framework/core/crypto/Base64.h"
#include "framework/core/crypto/CompressionHelper.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/FileAssistant.h"
#include "framework/core/persistence/FileOption.h"
#include "framework/core/persistence/FileUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;
namespace fs = std::filesystem;

class FileToolsTest : public TestSupport::EngineFixture {
protected:
    FileToolsTest() {
        m_Folder = Folder() / "data";
        fs::create_directories(m_Folder);
        for (int i = 0; i < 3; ++i) {
            Bytes bytes;
            for (int b = 0; b < 100 + i; ++b) {
                bytes.push_back(static_cast<std::uint8_t>(200 + b));  // bytes above 127
            }
            m_Originals.push_back(bytes);
            FileUtil::WriteAllBytes(Path(i), bytes, false);
        }
    }
    std::string Path(int i) const { return m_Folder + "/file_x_x" + std::to_string(i) + ".bin"; }
    void ExpectOriginals() {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(FileUtil::ReadAllBytes(Path(i)), m_Originals[static_cast<std::size_t>(i)]);
        }
    }
    std::string m_Folder;
    std::vector<Bytes> m_Originals;
};

TEST_F(FileToolsTest, EncryptThenDecryptRestoresEveryFile) {
    ASSERT_TRUE(FileAssistant::AseTargetPath(m_Folder, "tool password", true));
    EXPECT_NE(FileUtil::ReadAllBytes(Path(0)), m_Originals[0]);
    ASSERT_TRUE(FileAssistant::AseTargetPath(m_Folder, "tool password", false));
    ExpectOriginals();
    EXPECT_FALSE(FileAssistant::AseTargetFile(Path(0), "tool password", false))
        << "plain bytes do not decrypt";
}

TEST_F(FileToolsTest, XorTwiceRestoresAndRenameReplacesEveryOccurrence) {
    FileOption* option = Engine::SceneObject::Create("tools")->AddComponent<FileOption>();
    option->m_EncryptInfo.folderPath = m_Folder;
    ASSERT_TRUE(option->Encrypt());
    ASSERT_TRUE(option->Encrypt());
    ExpectOriginals();

    option->m_ChangeInfo = {m_Folder, "_x", "_y"};
    ASSERT_TRUE(option->ChangeName());
    EXPECT_TRUE(fs::exists(m_Folder + "/file_y_y0.bin"));
    EXPECT_FALSE(fs::exists(Path(0)));
}

TEST_F(FileToolsTest, ZipAndEncryptWritesTheScrambledBase64OfTheGzip) {
    FileOption* option = Engine::SceneObject::Create("tools")->AddComponent<FileOption>();
    option->m_ZipAndEncryptInfo.filePath = Path(1);
    ASSERT_TRUE(option->ZipAndEncrypt());
    std::string text = ToText(*FileUtil::ReadAllBytes(Path(1)));
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    std::optional<std::string> base64 = StringHelper::Decrypt(text.substr(3));
    ASSERT_TRUE(base64);
    EXPECT_EQ(CompressionHelper::Decompress(*Base64::Decode(*base64)), m_Originals[1]);
}

TEST_F(FileToolsTest, UnZipAndDecryptChangesNothing) {
    FileOption* option = Engine::SceneObject::Create("tools")->AddComponent<FileOption>();
    option->m_UnZipAndDecryptInfo = {Path(0), "key"};
    option->UnZipAndDecrypt();
    ExpectOriginals();
}

}  // namespace
