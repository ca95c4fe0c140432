#pragma once

#include <string>

namespace PelkoParade::QD {

// The MD5 and the CDN address of one file of a picture, as a reply announces them; a missing
// value is the empty text.
struct AssetInfo {
    std::string md5;
    std::string url;

    bool IsMD5Valid() const { return !md5.empty(); }
    bool IsUrlValid() const { return !url.empty(); }
};

}  // namespace PelkoParade::QD
