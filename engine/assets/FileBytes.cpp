#include "engine/assets/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Engine {

namespace {

std::string TooLarge(const std::filesystem::path& file, std::uintmax_t limit) {
    return "cannot read " + file.string() + ": larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

bool FileBytes::Read(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error,
                     std::uintmax_t limit) {
    std::error_code code;
    std::filesystem::file_status status = std::filesystem::status(file, code);
    if (std::filesystem::is_directory(status)) {
        error = "cannot read " + file.string() + ": it is a folder";
        return false;
    }
    std::uintmax_t size =
        std::filesystem::is_regular_file(status) ? std::filesystem::file_size(file, code) : 0;
    if (!code && size > limit) {
        error = TooLarge(file, limit);
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    // Read in blocks rather than by the reported size, which a pipe does not have.
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(code ? 0 : size));
    char block[1 << 16];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        auto count = static_cast<std::size_t>(stream.gcount());
        if (bytes.size() + count > limit) {
            error = TooLarge(file, limit);
            bytes.clear();
            return false;
        }
        bytes.insert(bytes.end(), block, block + count);
    }
    if (stream.bad()) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace Engine
