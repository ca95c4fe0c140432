#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One file handed to an asset loader: where it came from and its bytes.
struct AssetData {
    // The resource path without its final extension, or the entry's path inside a bundle.
    std::string path;
    // The file name without its final extension; loaders name their asset after it.
    std::string name;
    // The final extension in lower case, without the dot ("" when there is none).
    std::string extension;
    std::vector<std::uint8_t> bytes;
    // What the loader's prepare step made off the main thread, if it has one.
    std::shared_ptr<void> prepared;
};

}  // namespace Engine
