#include "engine/assets/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Engine {

bool FileBytes::Read(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                     std::string& error) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    std::streamsize size = stream.tellg();
    stream.seekg(0);
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(size, 0)));
    if (size > 0 && !stream.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read " + file.string();
        return false;
    }
    return true;
}

}  // namespace Engine
