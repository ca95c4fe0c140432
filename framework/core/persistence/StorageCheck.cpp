#include "framework/core/persistence/StorageCheck.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace KavoFramWork {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> AccessProblem(const fs::path& path, int mode) {
    if (::access(path.c_str(), mode) == 0) {
        return std::nullopt;
    }
    return path.string() + " cannot be read or written (" + std::strerror(errno) + ")";
}

}  // namespace

std::optional<std::string> StorageCheck::FindProblem(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (std::optional<std::string> problem = FolderProblem(folder)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> StorageCheck::FolderProblem(const std::string& folder) {
    fs::path path = fs::path(folder).lexically_normal();
    if (path.has_filename() == false && path.has_parent_path()) {
        path = path.parent_path();  // a trailing "/"
    }
    std::error_code error;
    if (!fs::exists(path, error) && !fs::create_directories(path, error)) {
        return path.string() + " cannot be made (" + error.message() + ")";
    }
    if (!fs::is_directory(path, error)) {
        return path.string() + " is not a folder";
    }
    if (std::optional<std::string> problem = AccessProblem(path, R_OK | W_OK | X_OK)) {
        return problem;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
        if (entry.is_regular_file(error)) {
            if (std::optional<std::string> problem = AccessProblem(entry.path(), R_OK | W_OK)) {
                return problem;
            }
        }
    }
    if (error) {
        return path.string() + " cannot be read (" + error.message() + ")";
    }
    return std::nullopt;
}

}  // namespace KavoFramWork
