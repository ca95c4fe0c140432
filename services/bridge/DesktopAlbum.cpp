/*
 * Saves pictures into the album folder and works out where that folder is. Save needs three things
 * before it writes: an extension recognised from the bytes, a folder and a digest. The folder
 * comes from the environment first, then from the user-dirs.dirs file, then from a default under
 * the home folder.
 */
#include "services/bridge/DesktopAlbum.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/persistence/FileUtil.h"
#include "services/export/ImageFileExtension.h"

namespace SDK {

namespace {

constexpr std::size_t kNameDigits = 16;

std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the next source is tried.
    return value != nullptr && *value != '\0' ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::optional<std::string> DesktopAlbum::Folder() {
    std::optional<std::string> pictures = PicturesFolder();
    if (!pictures) {
        return std::nullopt;
    }
    return (std::filesystem::path(*pictures) / kAlbumName).string();
}

std::optional<std::string> DesktopAlbum::PicturesFolder() {
    if (auto direct = Env("XDG_PICTURES_DIR")) {
        return direct;
    }
    std::optional<std::string> home = Env("HOME");
    if (!home) {
        return std::nullopt;
    }
    if (auto fromConfig = FromUserDirs(*home)) {
        return fromConfig;
    }
    return (std::filesystem::path(*home) / "Pictures").string();
}

std::optional<std::string> DesktopAlbum::FromUserDirs(const std::string& home) {
    std::filesystem::path config =
        Env("XDG_CONFIG_HOME").value_or((std::filesystem::path(home) / ".config").string());
    // A file that cannot be opened makes the first getline fail, so the answer is none and the
    // caller falls back to Pictures.
    std::ifstream file(config / "user-dirs.dirs");
    const std::string prefix = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        // Only lines that start exactly with the prefix and end in a quote count; the size check
        // keeps the prefix's own quote from being taken for the closing one.
        if (line.rfind(prefix, 0) != 0 || line.size() <= prefix.size() || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            // The 5 characters of $HOME are replaced: "$HOME/Images" with home "/data/me" becomes
            // "/data/me/Images".
            value = home + value.substr(5);
        }
        // A relative or empty path is passed over and the search goes on with the next line.
        if (!value.empty() && value.front() == '/') {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> DesktopAlbum::Save(const KavoFramWork::Bytes& imageBytes) {
    std::optional<std::string> extension = KestinGame::ImageFileExtension::Of(imageBytes);
    std::optional<std::string> folder = Folder();
    std::optional<std::string> digest = KavoFramWork::MD5Helper::ComputeMD5FromBytes(imageBytes);
    if (!extension || !folder || !digest) {
        Engine::Log::Error(
            "DesktopAlbum: Save() failed! the bytes are no PNG or JPEG, or no pictures folder");
        return std::nullopt;
    }
    // The name depends on the content alone, through the first 16 characters of the digest, so
    // equal bytes lead to the same path.
    std::string path =
        (std::filesystem::path(*folder) / ("puzzle-" + digest->substr(0, kNameDigits) + *extension)).string();
    if (!KavoFramWork::FileUtil::WriteAllBytes(path, imageBytes, false)) {
        return std::nullopt;
    }
    Engine::Log::Info("DesktopAlbum: saved " + path);
    return path;
}

}  // namespace SDK
