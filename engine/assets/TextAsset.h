#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {

// A text or binary file from the resources or a bundle (.txt, .json, .bytes, .csv, ...).
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : Asset(std::move(name)), m_Bytes(std::move(bytes)) {}

    // The bytes read as UTF-8 text.
    std::string_view GetText() const {
        return {reinterpret_cast<const char*>(m_Bytes.data()), m_Bytes.size()};
    }
    const std::vector<std::uint8_t>& GetBytes() const { return m_Bytes; }

    // Registers the text loader for its extensions.
    static void RegisterLoader();

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace Engine
