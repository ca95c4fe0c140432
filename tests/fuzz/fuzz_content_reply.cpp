// Feeds arbitrary reply bodies to the content-reply parser: the body is read as a reply, then
// as the reply record of every content method.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/net/NetConfigDataJsonParser.h"
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using PelkoParade::QD::NetConfigDataJsonParser;
    PelkoParade::QD::NetLoadResponse response;
    NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(
        std::string(reinterpret_cast<const char*>(data), size), response);
    const KavoFramWork::JsonData* json = response.data.get();
    NetConfigDataJsonParser::ParseToGalleryItemList(json);
    NetConfigDataJsonParser::ParseToDailyPicList(json);
    NetConfigDataJsonParser::ParseToPicList(json);
    NetConfigDataJsonParser::ParseToFeatureConfigList(json);
    NetConfigDataJsonParser::ParseToTargetFeatureConfig(json);
    NetConfigDataJsonParser::ParseToGroupConfig(json);
    return 0;
}
