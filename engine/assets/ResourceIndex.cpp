#include "engine/assets/ResourceIndex.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Log.h"

namespace Engine {

ResourceIndex::ResourceIndex(std::filesystem::path root) : m_Root(std::move(root)) {
    std::error_code error;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    for (std::filesystem::recursive_directory_iterator it(m_Root, options, error), end; !error && it != end;
         it.increment(error)) {
        std::string fileName = it->path().filename().string();
        if (fileName.starts_with('.')) {
            if (it->is_directory()) {
                it.disable_recursion_pending();
            }
            continue;
        }
        if (!it->is_regular_file()) {
            continue;
        }
        std::string stem;
        std::string extension;
        SplitExtension(fileName, stem, extension);
        std::string folder = it->path().parent_path().lexically_relative(m_Root).generic_string();
        std::string path = folder == "." ? stem : folder + "/" + stem;
        m_Entries[path].push_back(Entry{path, extension, it->path()});
    }
    if (error) {
        Log::Warning("Resources: cannot read the folder " + m_Root.string() + ": " + error.message());
    }
}

const ResourceIndex::Entry* ResourceIndex::Resolve(std::string_view path, std::string& error) const {
    auto found = m_Entries.find(Normalize(path));
    if (found == m_Entries.end()) {
        error = "no resource at '" + std::string(path) + "'";
        return nullptr;
    }
    if (found->second.size() > 1) {
        error = "the resource path '" + std::string(path) + "' names " +
                std::to_string(found->second.size()) + " files; it must name one";
        return nullptr;
    }
    return &found->second.front();
}

std::vector<const ResourceIndex::Entry*> ResourceIndex::ListFolder(std::string_view folder) const {
    std::string prefix = Normalize(folder);
    if (!prefix.empty()) {
        prefix += '/';
    }
    std::vector<const Entry*> result;
    for (auto it = m_Entries.lower_bound(prefix); it != m_Entries.end() && it->first.starts_with(prefix);
         ++it) {
        for (const Entry& entry : it->second) {
            result.push_back(&entry);
        }
    }
    return result;
}

std::string ResourceIndex::Normalize(std::string_view path) {
    std::string result;
    for (char c : path) {
        if (c == '/' && (result.empty() || result.back() == '/')) {
            continue;
        }
        result += c;
    }
    if (!result.empty() && result.back() == '/') {
        result.pop_back();
    }
    return result;
}

void ResourceIndex::SplitExtension(std::string_view fileName, std::string& stem, std::string& extension) {
    std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        stem = std::string(fileName);
        extension.clear();
        return;
    }
    stem = std::string(fileName.substr(0, dot));
    extension = std::string(fileName.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

}  // namespace Engine
