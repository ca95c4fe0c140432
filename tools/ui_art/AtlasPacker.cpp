#include "tools/ui_art/AtlasPacker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>

namespace UiArt {

namespace {

constexpr int kMaxSide = 4096;
constexpr int kBleedPasses = 4;

}  // namespace

bool AtlasPacker::Pack(const AtlasList& list, const std::vector<Image>& images, Result& out) {
    int width = ChooseWidth(images);
    int height = 0;
    std::vector<Placement> placements = PlaceOnShelves(images, width, height);
    if (width > kMaxSide || height > kMaxSide) {
        std::cerr << "ui_art: the sprites need " << width << " x " << height << " pixels, more than "
                  << kMaxSide << "\n";
        return false;
    }
    out.image =
        Image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    std::string lines;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& sprite = images[i];
        Blit(sprite, placements[i], out.image);
        Bleed(out.image, placements[i].x - 1, placements[i].y - 1, sprite.width + 2, sprite.height + 2);
        const AtlasList::Sprite& entry = list.GetSprites()[i];
        nlohmann::ordered_json record{{"name", entry.name},
                                      {"x", placements[i].x},
                                      {"y", height - placements[i].y - sprite.height},
                                      {"w", sprite.width},
                                      {"h", sprite.height}};
        if (entry.border != std::array<int, 4>{0, 0, 0, 0}) {
            record["border"] = entry.border;
        }
        lines += (lines.empty() ? "  " : ",\n  ") + record.dump();
    }
    // One sprite a line, so that a change reads well in a diff of two builds.
    out.json = "{\"pixelsPerUnit\": 100, \"sprites\": [\n" + lines + "\n]}\n";
    return true;
}

int AtlasPacker::ChooseWidth(const std::vector<Image>& images) {
    long long area = 0;
    int widest = 0;
    for (const Image& image : images) {
        area += static_cast<long long>(image.width + kPadding) * (image.height + kPadding);
        widest = std::max(widest, image.width + 2 * kPadding);
    }
    int width = 256;
    while (static_cast<long long>(width) * width < area * 5 / 4 && width < kMaxSide) {
        width *= 2;
    }
    return std::max(width, widest);
}

std::vector<AtlasPacker::Placement> AtlasPacker::PlaceOnShelves(const std::vector<Image>& images, int width,
                                                                int& height) {
    std::vector<std::size_t> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return images[a].height > images[b].height; });
    std::vector<Placement> placements(images.size());
    int x = kPadding, y = kPadding, shelf = 0;
    for (std::size_t index : order) {
        const Image& image = images[index];
        if (x + image.width + kPadding > width) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        placements[index] = {x, y};
        x += image.width + kPadding;
        shelf = std::max(shelf, image.height);
    }
    height = (y + shelf + kPadding + 3) / 4 * 4;
    return placements;
}

void AtlasPacker::Blit(const Image& sprite, Placement at, Image& atlas) {
    for (int y = 0; y < sprite.height; ++y) {
        std::copy_n(sprite.At(0, y), sprite.width * 4, atlas.At(at.x, at.y + y));
    }
}

void AtlasPacker::Bleed(Image& atlas, int left, int top, int width, int height) {
    int x0 = std::max(0, left), y0 = std::max(0, top);
    int x1 = std::min(atlas.width, left + width), y1 = std::min(atlas.height, top + height);
    // Pixels that carry a colour: visible ones, and those filled by an earlier pass.
    std::vector<bool> known(static_cast<std::size_t>(x1 - x0) * (y1 - y0));
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y - y0) * (x1 - x0) + (x - x0); };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            known[index(x, y)] = atlas.At(x, y)[3] > 0;
        }
    }
    for (int pass = 0; pass < kBleedPasses; ++pass) {
        std::vector<bool> next = known;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (known[index(x, y)]) {
                    continue;
                }
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < x0 || ny < y0 || nx >= x1 || ny >= y1 || !known[index(nx, ny)]) {
                            continue;
                        }
                        for (int c = 0; c < 3; ++c) {
                            sum[c] += atlas.At(nx, ny)[c];
                        }
                        ++count;
                    }
                }
                if (count > 0) {
                    for (int c = 0; c < 3; ++c) {
                        atlas.At(x, y)[c] = static_cast<std::uint8_t>(sum[c] / count);
                    }
                    next[index(x, y)] = true;
                }
            }
        }
        known = std::move(next);
    }
}

}  // namespace UiArt
