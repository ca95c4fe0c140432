// Feeds arbitrary bytes to the picture-data container reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/log/Log.h"
#include "framework/loading/AssetbundleDataParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using KavoFramWork::AssetbundleDataParser;
    KavoFramWork::Bytes input(data, data + size);
    const KavoFramWork::Bytes before = input;
    if (auto payload = AssetbundleDataParser::DecodeBundleBytes(input)) {
        if (payload->size() + AssetbundleDataParser::kHeaderSize > size) {
            std::abort();  // a payload longer than the bytes present
        }
    }
    if (input != before) {
        std::abort();  // the reader changed its input
    }
    AssetbundleDataParser::CheckBundle(input);
    return 0;
}
