#pragma once

#include <string>

namespace PelkoParade::QD {

// One downloadable file of a picture as a reply names it: its address and its MD5.
struct AssetInfo {
    std::string md5;
    std::string url;

    bool isMD5Valid() const { return !md5.empty(); }
    bool isUrlValid() const { return !url.empty(); }
};

}  // namespace PelkoParade::QD
