/*
 * Packs small generated images and checks the atlas pixels against the JSON that describes them,
 * then checks which inputs are refused. ListOf turns JSON into the sprite list and Framed makes
 * the matching images; Pack takes both and fills a Result. List and images are paired by index, so
 * they must be given in the same order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "tools/ui_art/AtlasPacker.h"

namespace {

using namespace UiArt;

// A sprite image of one opaque colour with a transparent one-pixel rim.
Image Framed(int width, int height, std::array<std::uint8_t, 3> colour) {
    // All bytes start at zero, so the rim is transparent black until the packer recolours it. The
    // loops skip the outermost rows and columns.
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            std::uint8_t* pixel = image.At(x, y);
            pixel[0] = colour[0];
            pixel[1] = colour[1];
            pixel[2] = colour[2];
            pixel[3] = 255;
        }
    }
    return image;
}

AtlasList ListOf(const std::string& json) {
    AtlasList list;
    EXPECT_TRUE(AtlasList::FromJson(json, list));
    return list;
}

TEST(AtlasPackerTest, PlacesEverySpriteApartWithItsPixelsAndBorder) {
    AtlasList list = ListOf(R"({"sprites": [{"name": "wide"}, {"name": "tall", "border": [4, 5, 6, 7]},
                                            {"name": "small"}]})");
    std::vector<Image> images{Framed(300, 40, {200, 10, 10}), Framed(30, 200, {10, 200, 10}),
                              Framed(16, 16, {10, 10, 200})};
    AtlasPacker::Result result;
    ASSERT_TRUE(AtlasPacker::Pack(list, images, result));
    nlohmann::json document = nlohmann::json::parse(result.json);
    ASSERT_EQ(document["sprites"].size(), 3u);
    struct Box {
        int x, top, w, h;
    };
    // Collected so that the pairs can be compared once all the sprites have been placed.
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const nlohmann::json& entry = document["sprites"][i];
        EXPECT_EQ(entry["name"], list.GetSprites()[i].name);
        // The top is filled in below, once the height is known. In an atlas 256 high, an entry
        // with y = 10 and h = 40 has its top row at 256 - 10 - 40 = 206.
        Box box{entry["x"], 0, entry["w"], entry["h"]};
        // The rectangles count y from the atlas's bottom edge; the image rows run from the top.
        box.top = result.image.height - entry["y"].get<int>() - box.h;
        // These stop the test at once, since the pixel loops below index both images with this
        // box.
        ASSERT_EQ(box.w, images[i].width);
        ASSERT_EQ(box.h, images[i].height);
        ASSERT_GE(box.x, 0);
        ASSERT_GE(box.top, 0);
        ASSERT_LE(box.x + box.w, result.image.width);
        ASSERT_LE(box.top + box.h, result.image.height);
        for (int y = 0; y < box.h; ++y) {
            for (int x = 0; x < box.w; ++x) {
                ASSERT_EQ(result.image.At(box.x + x, box.top + y)[3], images[i].At(x, y)[3]) << i;
                // Colour is compared only where the sprite is visible, because the packer may
                // change it under transparent pixels.
                if (images[i].At(x, y)[3] > 0) {
                    ASSERT_EQ(result.image.At(box.x + x, box.top + y)[0], images[i].At(x, y)[0]) << i;
                }
            }
        }
        boxes.push_back(box);
    }
    // The four numbers must come through in the order given, and a sprite without a border must
    // have no such key.
    EXPECT_EQ(document["sprites"][1]["border"], (nlohmann::json{4, 5, 6, 7}));
    EXPECT_FALSE(document["sprites"][0].contains("border"));
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            // Two boxes are apart when a full padding separates them on at least one axis. A box
            // at x = 0 with w = 300 needs its neighbour on the right to start at 300 + kPadding or
            // later; sharing columns is fine if the rows are that far apart.
            bool apart = boxes[a].x + boxes[a].w + AtlasPacker::kPadding <= boxes[b].x ||
                         boxes[b].x + boxes[b].w + AtlasPacker::kPadding <= boxes[a].x ||
                         boxes[a].top + boxes[a].h + AtlasPacker::kPadding <= boxes[b].top ||
                         boxes[b].top + boxes[b].h + AtlasPacker::kPadding <= boxes[a].top;
            EXPECT_TRUE(apart) << a << " and " << b << " overlap or touch";
        }
    }
    // The transparent rim carries the sprite's colour, so that filtering shows no dark fringe.
    const std::uint8_t* rim = result.image.At(boxes[0].x, boxes[0].top + 10);
    EXPECT_EQ(rim[3], 0);
    EXPECT_EQ(rim[0], 200);
}

TEST(AtlasPackerTest, RefusesSpritesBeyondTheLargestTexture) {
    AtlasList list = ListOf(R"({"sprites": [{"name": "huge"}]})");
    AtlasPacker::Result result;
    // Only the width of 5000 is excessive; the height of 8 is small.
    EXPECT_FALSE(AtlasPacker::Pack(list, {Framed(5000, 8, {1, 2, 3})}, result));
}

TEST(AtlasPackerTest, ListsRefuseRepeatedNamesAndBadBorders) {
    // In order: a repeated name, a border of three numbers, a missing name, a negative border, a
    // misspelt top-level key, and text that is not JSON.
    const char* cases[] = {
        R"({"sprites": [{"name": "a"}, {"name": "a"}]})",
        R"({"sprites": [{"name": "a", "border": [1, 2, 3]}]})",
        R"({"sprites": [{"border": [1, 2, 3, 4]}]})",
        R"({"sprites": [{"name": "a", "border": [1, 2, 3, -4]}]})",
        R"({"sprite": []})",
        "not json",
    };
    for (const char* json : cases) {
        AtlasList list;
        EXPECT_FALSE(AtlasList::FromJson(json, list)) << json;
    }
}

}  // namespace
