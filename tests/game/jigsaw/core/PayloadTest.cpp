/*
 * Feeds packed picture payloads to JpicInfo_Read::TryRead and checks what it reads or why it
 * refuses. Payload joins a JSON header and an image through the content tools' own packer, so
 * sound cases have the layout the tools write. Most broken ones come from damaging such bytes or
 * from packing a bad header or image.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "game/jigsaw/core/JpicInfo_Read.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tools/content_common/PictureFile.h"

namespace JigsawTests {
namespace {

using KavoFramWork::Bytes;
using KestinGame::Pelko::JpicInfo_Read;

class PayloadTest : public TestSupport::EngineFixture {
protected:
    static Bytes Png() {
        Engine::Texture2D* picture = Engine::Texture2D::Create(8, 4);
        std::vector<std::uint8_t> png = picture->EncodeToPNG();
        Engine::Object::DestroyImmediate(picture);
        return {png.begin(), png.end()};
    }
    static Bytes Payload(const std::string& header, const Bytes& image = Png()) {
        return ContentTools::PictureFile::PackPayload(header, image);
    }
};

TEST_F(PayloadTest, AVersionTwoPayloadReadsItsHeaderAndImageWhateverFollows) {
    Bytes payload = Payload(R"({"version": 2, "itemArray_0": [3, 1], "itemArray_5": []})");
    // The payload itself says where the image ends, so extra bytes behind it must not matter.
    payload.insert(payload.end(), {9, 9, 9, 9, 9});
    JpicInfo_Read read;
    ASSERT_TRUE(JpicInfo_Read::TryRead(payload, "pic", read));
    ASSERT_TRUE(read.resultTex2D);
    EXPECT_EQ(read.resultTex2D->GetWidth(), 8);
    EXPECT_EQ(read.resultTex2D->GetHeight(), 4);
    EXPECT_EQ(read.itemArrays[0], (std::vector<int>{3, 1}));
    // An empty list still counts as a list, unlike size 1, for which the header names none.
    EXPECT_EQ(read.itemArrays[5], std::vector<int>{});
    EXPECT_FALSE(read.itemArrays[1]) << "a size without a list has no default order";

    JpicInfo_Read bare;
    ASSERT_TRUE(JpicInfo_Read::TryRead(Payload(R"({"version": 2})"), "pic", bare));
    for (const auto& list : bare.itemArrays) {
        EXPECT_FALSE(list);
    }
}

TEST_F(PayloadTest, BrokenPayloadsAreRefusedWithTheirReason) {
    Bytes negative = Payload(R"({"version": 2})");
    // Overwrites the length field at the front. Four 0xff bytes are -1 as a signed number and over
    // four billion as an unsigned one, and neither can fit.
    negative[0] = negative[1] = negative[2] = negative[3] = 0xff;
    Bytes cut = Payload(R"({"version": 2})");
    cut.resize(cut.size() - 10);
    // The reason is a part of the expected log message; nullptr means that nothing may be logged.
    // The cases go from the lengths through the JSON and its values to the image.
    const std::pair<Bytes, const char*> cases[] = {
        {Bytes{}, nullptr},
        {Bytes{1, 0}, "ends inside a length field"},
        {negative, "does not fit the payload"},
        {cut, "does not fit the payload"},
        {Payload("{version 2"), "not JSON"},
        {Payload("[2]"), "json Info serialize error"},
        {Payload(R"({"version": "2"})"), "no whole-number version"},
        {Payload(R"({"version": 2, "itemArray_1": [1, "x"]})"), "itemArray_1 is not a list"},
        {Payload(R"({"version": 4})"), "version 4 is not read"},
        {Payload(R"({"version": 2})", Bytes(64, 7)), "does not decode"},
    };
    for (const auto& [bytes, reason] : cases) {
        // A new capture for each case, so that a message from an earlier one cannot satisfy the
        // check.
        TestSupport::LogCapture log;
        JpicInfo_Read read;
        EXPECT_FALSE(JpicInfo_Read::TryRead(bytes, "pic", read)) << (reason ? reason : "empty");
        EXPECT_FALSE(read.resultTex2D);
        if (reason != nullptr) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("pic bin 解析失败 info: ")))
                << reason;
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, reason)) << reason;
        } else {
            EXPECT_TRUE(log.Entries().empty()) << "no bytes: no message";
        }
    }
}

}  // namespace
}  // namespace JigsawTests
