/*
 * Reads and writes whole files as raw bytes, text included, so line endings pass through
 * unchanged. WriteText goes through Write, and so shares its temporary file and rename.
 */
#include "tools/mask_maker/ToolFiles.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace MaskMaker {

// An empty file gives an empty string, not null.
std::optional<std::string> ToolFiles::ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        std::cerr << "cannot read " << file << "\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

bool ToolFiles::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    // The result is not checked here: a bare file name has no folder to create, and if a needed
    // folder is missing, opening the file below fails and reports it.
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors still hidden in the buffer; a failed open or write also shows
        // up here.
        if (!stream.flush()) {
            std::cerr << "cannot write " << temporary << "\n";
            return false;
        }
    }
    // Resets the error code, so a failure from creating the folders does not carry over.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::cerr << "cannot rename " << temporary << " to " << file << ": " << error.message() << "\n";
        return false;
    }
    return true;
}

bool ToolFiles::WriteText(const std::filesystem::path& file, std::string_view text) {
    return Write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace MaskMaker
