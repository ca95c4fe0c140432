/*
 * Measures how long the parser takes to turn the text of a gallery reply into a list of gallery
 * items. The reply is built once in memory from made-up pictures, groups and themes, so neither
 * network nor disk is involved. Each iteration then parses the same text in two steps, first into
 * a response object and then into the page.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "data/net/NetConfigDataJsonParser.h"
#include "engine/log/Log.h"

namespace {

using KavoFramWork::JsonData;
using PelkoParade::QD::NetConfigDataJsonParser;

constexpr int kPictures = 1000;

JsonData Picture(int index) {
    std::string name = "pic_" + std::to_string(index);
    return JsonData{{"puzzleName", name},
                    {"puzzleIds", "0,3,7"},
                    {"picType", 0},
                    {"picLevel", index % 3},
                    {"picUnlockDate", "2025" + std::string(index % 12 < 9 ? "0" : "") + std::to_string(index % 12 + 1) +
                                          "15"},
                    {"puzzleEnterType", index % 2 == 0 ? "0" : "1"},
                    {"puzzleRes",
                     {{"bin", {{"url", "pics/" + name + ".jpic"}, {"md5", "0123456789abcdef0123456789abcdef"}}},
                      {"thum", {{"url", "thumbs/" + name + ".jpg"}, {"md5", "fedcba9876543210fedcba9876543210"}}}}}};
}

// A "content" reply of 1,000 pictures: singles, every tenth entry a group of four, and a theme
// card of five pictures after every fiftieth.
std::string GalleryReply() {
    JsonData puzzles = JsonData::array();
    int made = 0;
    // Entries are counted apart from pictures, since one entry may hold several. Fifty entries
    // hold 45 singles, four groups and one theme, 45 + 16 + 5 = 66 pictures. Fifteen such rounds
    // make 990, nine singles follow, and the group at entry 759 gets just the last picture.
    for (int entry = 0; made < kPictures; ++entry) {
        // Has to be tested before the group case: entry 49 also ends in 9 and would otherwise
        // become a group.
        if (entry % 50 == 49) {
            JsonData theme{{"featureId", "theme_" + std::to_string(entry)},
                           {"listPicPath", "themes/list_" + std::to_string(entry) + ".jpg"},
                           {"detailPicPath", "themes/detail_" + std::to_string(entry) + ".jpg"},
                           {"unlockDate", "20250301"},
                           {"unlockType", "2"},
                           {"unlockNum", 30},
                           {"pics", JsonData::array()}};
            for (int k = 0; k < 5 && made < kPictures; ++k) {
                JsonData picture = Picture(made++);
                // A picture inside a theme carries its name under both keys.
                picture["picName"] = picture["puzzleName"];
                theme["pics"].push_back(std::move(picture));
            }
            puzzles.push_back({{"mixinData", {{"type", 2}, {"content", std::move(theme)}}}});
        } else if (entry % 10 == 9) {
            JsonData group = JsonData::array();
            for (int k = 0; k < 4 && made < kPictures; ++k) {
                group.push_back(Picture(made++));
            }
            puzzles.push_back({{"mixinData", {{"type", 1}, {"content", std::move(group)}}}});
        } else {
            puzzles.push_back(Picture(made++));
        }
    }
    JsonData reply{{"gallery", {{"state", "0"}, {"bottom", false}, {"puzzles", std::move(puzzles)}}},
                   {"utc", 1717000000000}};
    return reply.dump();
}

void BM_ParseGalleryReplyOf1000Pictures(benchmark::State& state) {
    Engine::Log::SetEnabled(false);
    const std::string body = GalleryReply();
    for (auto _ : state) {
        // A fresh response for each pass, so its construction and release are part of the measured
        // time.
        PelkoParade::QD::NetLoadResponse response;
        NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(body, response);
        auto page = NetConfigDataJsonParser::ParseToGalleryItemList(response.data.get());
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(body.size()));
    state.counters["body_KiB"] = static_cast<double>(body.size()) / 1024.0;
}
BENCHMARK(BM_ParseGalleryReplyOf1000Pictures)->Unit(benchmark::kMillisecond);

}  // namespace
