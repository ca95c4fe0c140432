/*
 * Supplies the ad unit for a format and tier from fixed tables, through one lookup shared by the
 * three formats.
 */
#include "services/ads/AdDefineForRanked.h"

#include <algorithm>

namespace SDK {

// Units of the app's ad account: the publisher, a slash and a ten-digit unit number.
const AdDefineForRanked::RankList AdDefineForRanked::kBannerRankList = {
    "pelko-pub-5170428/4410230010", "pelko-pub-5170428/4410230011", "pelko-pub-5170428/4410230012",
    "pelko-pub-5170428/4410230013", "pelko-pub-5170428/4410230014", "pelko-pub-5170428/4410230015"};
// Position is the tier, so reordering entries changes which unit a tier uses.
const AdDefineForRanked::RankList AdDefineForRanked::kIVRankList = {
    "pelko-pub-5170428/4410230020", "pelko-pub-5170428/4410230021", "pelko-pub-5170428/4410230022",
    "pelko-pub-5170428/4410230023", "pelko-pub-5170428/4410230024", "pelko-pub-5170428/4410230025"};
const AdDefineForRanked::RankList AdDefineForRanked::kRVRankList = {
    "pelko-pub-5170428/4410230030", "pelko-pub-5170428/4410230031", "pelko-pub-5170428/4410230032",
    "pelko-pub-5170428/4410230033", "pelko-pub-5170428/4410230034", "pelko-pub-5170428/4410230035"};

// Index -1 gives entry 0 and index 9 gives entry 5. Clamping comes before the cast, because a
// negative index would turn into a huge unsigned one.
std::string AdDefineForRanked::At(const RankList& list, int index) {
    return list[static_cast<std::size_t>(std::clamp(index, 0, kRankLength - 1))];
}

}  // namespace SDK
