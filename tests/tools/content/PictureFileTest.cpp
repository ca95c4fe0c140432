/*
 * Checks that a picture file packed from a header and an image unpacks to the same two parts, that
 * payloads ending too early are refused, and that names are accepted only when short and plain.
 * Pack and Unpack handle the whole file, while PackPayload and ReadPayload handle the inner
 * payload, which lets the test cut it at chosen places.
 */
#include <gtest/gtest.h>

#include "framework/core/crypto/XORHelper.h"
#include "tools/content_common/PictureFile.h"
#include "tools/content_common/SafeName.h"

namespace {

using namespace KavoFramWork;
using ContentTools::PictureFile;

TEST(PictureFileTest, PacksWhatTheGameUnwrapsAndRefusesCutFiles) {
    const std::string header = R"({"version":2})";
    const Bytes image{0xFF, 0xD8, 1, 2, 3, 0xFF, 0xD9};
    Bytes file = PictureFile::Pack(header, image, 0x3C, XORHelper::Key());
    EXPECT_EQ(file, PictureFile::Pack(header, image, 0x3C, XORHelper::Key())) << "the same bytes every time";
    auto contents = PictureFile::Unpack(file);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->header, header);
    EXPECT_EQ(contents->image, image);

    Bytes payload = PictureFile::PackPayload(header, image);
    struct Case {
        const char* name;
        Bytes payload;
    };
    // The 13-character header makes the second case 4 + 13 + 2 = 19 bytes long: it stops halfway
    // through the four bytes that give the image length.
    Case cases[] = {
        {"ends inside the image", Bytes(payload.begin(), payload.end() - 2)},
        {"ends inside the image length", Bytes(payload.begin(), payload.begin() + 4 + header.size() + 2)},
        {"empty", {}},
    };
    for (const Case& test : cases) {
        EXPECT_FALSE(PictureFile::ReadPayload(test.payload)) << test.name;
    }
    Bytes withTrailer = payload;
    withTrailer.push_back(7);
    EXPECT_TRUE(PictureFile::ReadPayload(withTrailer)) << "bytes after the image do not matter";
}

TEST(SafeNameTest, OnlyShortPlainNames) {
    for (const char* name : {"art_landscape_01", "photo-fig", "A9"}) {
        EXPECT_TRUE(ContentTools::SafeName::IsSafe(name)) << name;
    }
    for (const char* name : {"", "../escape", "dir/name", "a.b", "name with space", "ü"}) {
        EXPECT_FALSE(ContentTools::SafeName::IsSafe(name)) << name;
    }
    // The longest name allowed has 64 characters; one more is refused.
    EXPECT_FALSE(ContentTools::SafeName::IsSafe(std::string(65, 'a')));
    EXPECT_TRUE(ContentTools::SafeName::IsSafe(std::string(64, 'a')));
}

}  // namespace
