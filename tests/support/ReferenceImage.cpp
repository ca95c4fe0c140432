/*
 * Compares a shrunken frame with a stored PNG and reports the outcome as text, empty for success.
 * Compare shrinks the frame first, then either writes it as the new reference or decodes the
 * stored one and counts the pixels that differ. Averaging blocks and allowing a share of differing
 * pixels keep small rendering differences from failing a test.
 */
#include "tests/support/ReferenceImage.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/platform/SafeFile.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace TestSupport {

namespace {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Engine::Color32> colors;
};

// The frame at 1 / kShrink of its size, each pixel the mean of its block, top row first.
Pixels Shrink(const Engine::Texture2D& frame) {
    constexpr int k = ReferenceImage::kShrink;
    // Division drops the remainder: columns and rows beyond the last whole block are never read.
    Pixels out{frame.GetWidth() / k, frame.GetHeight() / k, {}};
    out.colors.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // GetPixel counts rows from the bottom, so they are turned over here: with 4 output rows,
        // row 0 reads block row 3.
        const int y = out.height - 1 - row;
        for (int x = 0; x < out.width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < k; ++dy) {
                for (int dx = 0; dx < k; ++dx) {
                    const Engine::Color32 c = frame.GetPixel(x * k + dx, y * k + dy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    sum[3] += c.a;
                }
            }
            auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / (k * k)); };
            out.colors.push_back({mean(0), mean(1), mean(2), 255});
        }
    }
    return out;
}

bool Differs(Engine::Color32 a, Engine::Color32 b) {
    auto far = [](std::uint8_t p, std::uint8_t q) {
        // Widened to int so that the difference can be negative before abs. A difference equal to
        // the tolerance still passes, and one channel beyond it is enough to mark the pixel.
        return std::abs(static_cast<int>(p) - static_cast<int>(q)) > ReferenceImage::kChannelTolerance;
    };
    return far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b);
}

bool Write(const std::string& path, const Pixels& pixels) {
    const std::vector<std::uint8_t> png =
        Engine::ImageCodec::EncodePng(pixels.colors.data(), pixels.width, pixels.height);
    std::string error;
    // An empty buffer means there is nothing encoded to write, so an existing file is left alone.
    return !png.empty() &&
           Engine::SafeFile::WriteAtomically(
               path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
}

std::string ReferencePath(const std::string& name) {
    return std::string(PELKO_REFERENCE_DIR) + "/" + name + ".png";
}

}  // namespace

std::string ReferenceImage::Compare(const Engine::Texture2D& frame, const std::string& name) {
    const Pixels shot = Shrink(frame);
    const std::string path = ReferencePath(name);
    // Only the exact value "1" switches to updating. That path returns before any comparison, so
    // the run succeeds whenever the file can be written.
    if (const char* update = std::getenv("PELKO_UPDATE_REFERENCES");
        update != nullptr && std::string(update) == "1") {
        return Write(path, shot) ? "" : "cannot write the reference " + path;
    }
    std::ifstream file(path, std::ios::binary);
    // A file that can't be opened yields no bytes here; the decode check below reports it.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const std::optional<Engine::DecodedImage> reference = Engine::ImageCodec::Decode(bytes);
    if (!reference) {
        return "no reference " + path + " (scripts/update-references makes it)";
    }
    // Must come before the loop, which uses one index for both images.
    if (reference->width != shot.width || reference->height != shot.height) {
        return path + " is " + std::to_string(reference->width) + " x " + std::to_string(reference->height) +
               ", the frame shrinks to " + std::to_string(shot.width) + " x " + std::to_string(shot.height);
    }
    Pixels marked = shot;
    std::size_t different = 0;
    for (std::size_t i = 0; i < shot.colors.size(); ++i) {
        if (Differs(shot.colors[i], reference->pixels[i])) {
            ++different;
            // Differing pixels turn solid red in a copy, so the shot itself stays intact for the
            // comparison.
            marked.colors[i] = {255, 0, 0, 255};
        }
    }
    const double share = static_cast<double>(different) / static_cast<double>(shot.colors.size());
    // A share exactly at the limit passes.
    if (share <= kDifferentShare) {
        return "";
    }
    // The path is relative, so the marked image lands in the working directory and not beside the
    // reference.
    Write(name + ".differs.png", marked);
    return std::to_string(different) + " of " + std::to_string(shot.colors.size()) + " pixels differ from " +
           path + " (see " + name + ".differs.png)";
}

}  // namespace TestSupport
