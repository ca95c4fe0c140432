/*
 * Builds a JSON text of shuffled tile orders from a picture's name. The name is hashed into the
 * seed of one generator, which shuffles the tiles of each grid in turn, so the same name gives the
 * same header every time.
 */
#include "tools/content_maker/JpicHeader.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "framework/core/persistence/JsonHelper.h"

namespace ContentTools {

namespace {

constexpr std::array<int, 6> kSides = {6, 8, 10, 12, 15, 20};

std::uint32_t Fnv1a(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// Tiles are numbered row by row: on side 6 the last tile is 5 + 5 * 6 = 35, and the groups hold 4,
// 16 and 16 tiles.
std::vector<int> TrayOrder(int side, std::mt19937& random) {
    std::vector<int> corners, edges, inner;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bool edgeX = x == 0 || x == side - 1;
            bool edgeY = y == 0 || y == side - 1;
            std::vector<int>& group = edgeX && edgeY ? corners : (edgeX || edgeY ? edges : inner);
            group.push_back(x + y * side);
        }
    }
    std::vector<int> order;
    for (std::vector<int>* group : {&corners, &edges, &inner}) {
        // A Fisher-Yates shuffle of our own: std::shuffle's order differs between libraries.
        for (std::size_t i = group->size(); i > 1; --i) {
            std::size_t j = random() % i;
            std::swap((*group)[i - 1], (*group)[j]);
        }
        order.insert(order.end(), group->begin(), group->end());
    }
    return order;
}

}  // namespace

std::string JpicHeader::Make(const std::string& pictureName) {
    std::mt19937 random(Fnv1a(pictureName));
    KavoFramWork::JsonData header;
    header["version"] = kVersion;
    // The position in kSides names the array and the generator carries on from grid to grid, so
    // reordering the sides changes both names and orders.
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        header["itemArray_" + std::to_string(i)] = TrayOrder(kSides[i], random);
    }
    return KavoFramWork::JsonHelper::Dump(header);
}

}  // namespace ContentTools
