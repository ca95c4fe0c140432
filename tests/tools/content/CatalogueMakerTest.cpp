/*
 * Checks what the catalogue maker writes to disk: that builds repeat byte for byte, that records
 * agree with the files they name, and that photographs bring their credits. The first two tests
 * read the shared catalogue, which is built once per program, and the first also builds a second
 * one from the same options to compare. The photograph test needs different options and so builds
 * its own in a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/render/ImageCodec.h"
#include "framework/core/crypto/MD5Helper.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content_common/CatalogueLayout.h"
#include "tools/content_common/SafeName.h"
#include "tools/content_maker/CatalogueMaker.h"

namespace {

using namespace KavoFramWork;
using ContentTests::FixtureCatalogue;
using ContentTools::CatalogueLayout;

// Reads in binary so that sizes and checksums hold; a file that can't be opened gives an empty
// string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Keys are paths relative to the root with forward slashes, so trees in different folders can be
// compared. Links are left out because the fixture adds one to the shared folder after its build,
// and is_regular_file alone would follow a link to its target.
std::map<std::string, std::string> Tree(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            files[std::filesystem::relative(entry.path(), root).generic_string()] = ReadAll(entry.path());
        }
    }
    return files;
}

// Walks objects and arrays to any depth and gathers the values of the four keys that hold file
// paths. The set keeps a path used by several records once.
void CollectUrls(const JsonData& json, std::set<std::string>& urls) {
    if (json.is_object()) {
        for (const char* key : {"url", "listPicPath", "detailPicPath", "picUrl"}) {
            if (json.contains(key)) {
                urls.insert(json[key].get<std::string>());
            }
        }
    }
    if (json.is_structured()) {
        for (const JsonData& value : json) {
            CollectUrls(value, urls);
        }
    }
}

// A photo root holding one of the curated wallpapers (a small generated JPEG stands in for it).
void AddPhoto(const std::filesystem::path& root, const std::string& file) {
    std::vector<Engine::Color32> pixels(200 * 120);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Red follows the column and green the row: pixel 200 is the first of the second row and
        // becomes {0, 1, 90, 255}. Both stay below 200, so the casts lose nothing.
        pixels[i] = {static_cast<std::uint8_t>(i % 200), static_cast<std::uint8_t>(i / 200), 90, 255};
    }
    auto jpeg = Engine::ImageCodec::EncodeJpeg(pixels.data(), 200, 120, 90);
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());
}

TEST(CatalogueMakerTest, TheSameSourcesGiveTheSameBytes) {
    TestSupport::TempFolder folder;
    ASSERT_TRUE(ContentTools::CatalogueMaker(FixtureCatalogue::Options(folder.Path() / "again")).Build());
    auto again = Tree(folder.Path() / "again");
    auto first = Tree(FixtureCatalogue::Folder());
    // The equal count is needed as well, since the loop below only looks at files of the second
    // build and would miss one found only in the first.
    EXPECT_EQ(again.size(), first.size());
    for (const auto& [path, bytes] : again) {
        EXPECT_TRUE(first.contains(path) && first[path] == bytes) << path;
    }
}

TEST(CatalogueMakerTest, EveryRecordNamesAFileThatExistsWithItsMd5) {
    const JsonData& records = FixtureCatalogue::Records();
    std::set<std::string> urls;
    CollectUrls(records, urls);
    std::filesystem::path cdn = FixtureCatalogue::Folder() / CatalogueLayout::kCdnFolder;
    for (const std::string& url : urls) {
        EXPECT_TRUE(std::filesystem::is_regular_file(cdn / url)) << url;
    }
    for (const JsonData& picture : records["pictures"]) {
        EXPECT_TRUE(ContentTools::SafeName::IsSafe(picture["puzzleName"].get<std::string>()));
        std::string bytes = ReadAll(cdn / picture["puzzleRes"]["bin"]["url"].get<std::string>());
        // The checksum is taken from the bytes on disk, so a file rewritten after its record was
        // made would show up here.
        EXPECT_EQ(MD5Helper::ComputeMD5FromBytes(Bytes(bytes.begin(), bytes.end())),
                  picture["puzzleRes"]["bin"]["md5"]);
    }
    // These counts follow from FixtureCatalogue::Options: two themes, and five daily days plus one
    // future day make six daily records.
    EXPECT_EQ(records["themes"].size(), 2u);
    EXPECT_EQ(records["daily"].size(), 6u);
    EXPECT_EQ(records["banners"].size(), 3u);
    EXPECT_EQ(records["credits"].size(), records["pictures"].size());
    std::set<std::string> enterTypes;
    for (const JsonData& picture : records["pictures"]) {
        enterTypes.insert(picture["puzzleEnterType"].get<std::string>());
    }
    EXPECT_EQ(enterTypes, (std::set<std::string>{"0", "1"})) << "free and video-unlock pictures";
}

TEST(CatalogueMakerTest, InstalledPhotographsJoinWithTheirCredits) {
    TestSupport::TempFolder folder;
    AddPhoto(folder.Path() / "root", "backgrounds/mate/nature/Garden.jpg");
    // The shared options switch photographs off, so they are turned on here and pointed at the
    // folder with the generated picture.
    ContentTools::MakerOptions options = FixtureCatalogue::Options(folder.Path() / "catalogue");
    options.photos = true;
    options.photoRoot = folder.Path() / "root";
    ASSERT_TRUE(ContentTools::CatalogueMaker(options).Build());
    JsonData records = JsonData::parse(ReadAll(folder.Path() / "catalogue" / CatalogueLayout::kRecordsFile));
    // Stays null when no credit names the picture, which the is_object check below reports before
    // the fields are read.
    JsonData credit;
    for (const JsonData& entry : records["credits"]) {
        if (entry["picture"] == "photo_garden") {
            credit = entry;
        }
    }
    ASSERT_TRUE(credit.is_object());
    EXPECT_EQ(credit["author"], "Charles Barbin");
    EXPECT_EQ(credit["licence"], "GPL-2.0+");
    EXPECT_NE(
        ReadAll(folder.Path() / "catalogue" / CatalogueLayout::kCreditsFile).find("Garden by Charles Barbin"),
        std::string::npos);
    std::string thumb =
        ReadAll(folder.Path() / "catalogue" / "cdn" / CatalogueLayout::ThumbnailUrl("photo_garden"));
    auto image = Engine::ImageCodec::Decode(Bytes(thumb.begin(), thumb.end()));
    ASSERT_TRUE(image);
    // The source is 200 by 120, and 32 is the thumbSize of the fixture's options.
    EXPECT_EQ(image->width, 32) << "cut to a square and scaled";
}

}  // namespace
