#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The files of a resources folder by resource path: the path under the folder without the file
// name's final extension ("UI/a.b/c.png" is "UI/a.b/c"). Built once, by one walk of the folder.
class ResourceIndex {
public:
    struct Entry {
        std::string path;
        std::string extension;
        std::filesystem::path file;
    };

    explicit ResourceIndex(std::filesystem::path root);

    // The one file at the path; null with the reason when there is none or more than one.
    const Entry* Resolve(std::string_view path, std::string& error) const;
    // Every file in the folder and its sub-folders ("" for all), in path order.
    std::vector<const Entry*> ListFolder(std::string_view folder) const;
    const std::filesystem::path& GetRoot() const { return m_Root; }

    // Drops leading, trailing and doubled slashes.
    static std::string Normalize(std::string_view path);
    // Splits a file name at its final extension; the extension comes back in lower case.
    static void SplitExtension(std::string_view fileName, std::string& stem, std::string& extension);

private:
    std::filesystem::path m_Root;
    std::map<std::string, std::vector<Entry>, std::less<>> m_Entries;
};

}  // namespace Engine
