#pragma once

#include <array>
#include <string>

namespace SDK {

// The ad unit tables of the ranked loaders: six units per format, tier = index 0 (bottom) .. 5 (top).
class AdDefineForRanked {
public:
    static constexpr int kRankLength = 6;
    using RankList = std::array<const char*, kRankLength>;

    static const RankList kBannerRankList;
    static const RankList kIVRankList;
    static const RankList kRVRankList;

    static int BannerRankLength() { return kRankLength; }
    static int IVRankLength() { return kRankLength; }
    static int RVRankLength() { return kRankLength; }
    // The unit of the tier, the index clamped into the table.
    static std::string GetBannerByIndex(int index) { return At(kBannerRankList, index); }
    static std::string GetIVByIndex(int index) { return At(kIVRankList, index); }
    static std::string GetRVByIndex(int index) { return At(kRVRankList, index); }

private:
    static std::string At(const RankList& list, int index);
};

}  // namespace SDK
