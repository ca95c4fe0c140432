/*
 * Registers a loader that puts a file's bytes, unconverted, into a TextAsset for the listed
 * extensions.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetLoaders.h"

namespace Engine {

void TextAsset::RegisterLoader() {
    AssetLoaders::Register<TextAsset>(
        {"txt", "json", "bytes", "csv", "xml", "html", "htm", "yaml", "yml", "md", "fnt"},
        [](const AssetData& data) { return Asset::Create<TextAsset>(data.name, data.bytes); });
}

}  // namespace Engine
