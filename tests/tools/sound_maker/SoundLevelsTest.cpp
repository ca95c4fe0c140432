/*
 * Reads the built sound files as raw bytes and measures their length, peak level and end points.
 * Parse checks the header and fills a Wave through Read, and the test then works on the decoded
 * samples. A missing file gives an empty string, which Parse refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Assembles a little-endian number: the bytes 44 AC 00 00 (hex) give 0xAC44 = 44100. The cast to
// unsigned char stops a byte of 0x80 or above from being sign-extended over the higher bits. The
// caller must keep at + count within the string.
std::uint32_t Read(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// The canonical 44-byte-header PCM file the synthesiser writes.
bool Parse(const std::string& bytes, Wave& out) {
    // The size test comes first because the later reads rely on all 44 header bytes. The data
    // length must account for the rest of the file, so a file with further chunks is refused.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0 || Read(bytes, 40, 4) != bytes.size() - 44) {
        return false;
    }
    out.channels = static_cast<int>(Read(bytes, 22, 2));
    out.rate = static_cast<int>(Read(bytes, 24, 4));
    out.bits = static_cast<int>(Read(bytes, 34, 2));
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // Samples are appended, so out should be a fresh Wave.
        out.samples.push_back(static_cast<std::int16_t>(Read(bytes, at, 2)));
    }
    return true;
}

// Each sound: a short mono 16-bit file, peak-normalised to its level (clicks under the puzzle
// sounds, fanfares on top), never clipped, starting and ending in silence.
TEST(SoundLevelsTest, EverySoundIsShortNormalisedAndUnclipped) {
    struct Case {
        const char* name;
        float peakDb;
        float maxSeconds;
    };
    const Case cases[] = {{"UI_Click_Button", -6, 0.2f}, {"UI_Click_Difficulty", -6, 0.3f},
                          {"click_btn_tools", -6, 0.4f}, {"UI_gems collect", -3, 0.8f},
                          {"UI_Jigsaw_Merge", -3, 0.3f}, {"UI_Jigsaw_Down", -3, 0.3f},
                          {"UI_Jigsaw_Area", -1, 1.2f},  {"UI_Jigsaw_AllSuccess", -1, 2.5f}};
    for (const Case& c : cases) {
        std::ifstream file(std::string(PELKO_SOUND_DIR) + "/" + c.name + ".wav", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        Wave wave;
        ASSERT_TRUE(Parse(bytes, wave)) << c.name;
        EXPECT_EQ(wave.channels, 1) << c.name;
        EXPECT_EQ(wave.rate, 44100) << c.name;
        EXPECT_EQ(wave.bits, 16) << c.name;
        float seconds = static_cast<float>(wave.samples.size()) / static_cast<float>(wave.rate);
        EXPECT_GT(seconds, 0.05f) << c.name;
        EXPECT_LE(seconds, c.maxSeconds) << c.name;
        int peak = 0;
        for (std::int16_t sample : wave.samples) {
            // Widening to int first keeps the absolute value of -32768 representable.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_LT(peak, 32767) << c.name << " clips";
        // Level relative to full scale: -6 dB is a peak near 16422, -3 dB near 23197 and -1 dB
        // near 29204.
        EXPECT_NEAR(20.0f * std::log10(static_cast<float>(peak) / 32767.0f), c.peakDb, 0.1f) << c.name;
        // A value of 100 is about 50 dB below full scale.
        EXPECT_LT(std::abs(wave.samples.front()), 100) << c.name << " starts with a click";
        EXPECT_LT(std::abs(wave.samples.back()), 100) << c.name << " ends with a click";
    }
}

}  // namespace
