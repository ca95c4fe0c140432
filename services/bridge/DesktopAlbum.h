#pragma once

#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"

namespace SDK {

// The desktop's photo album: a folder named after the game in the user's XDG pictures folder
// ($XDG_PICTURES_DIR, else the user-dirs.dirs entry of the XDG config folder, else ~/Pictures).
class DesktopAlbum {
public:
    static constexpr const char* kAlbumName = "Jigsaw";

    // The album folder; none when no home folder is known.
    static std::optional<std::string> Folder();
    // Writes PNG or JPEG bytes into the album under a name made of their content (saving the
    // same picture twice keeps one file) and answers the file; none (logged) for other bytes or
    // a failed write.
    static std::optional<std::string> Save(const KavoFramWork::Bytes& imageBytes);

private:
    static std::optional<std::string> PicturesFolder();
    // The XDG_PICTURES_DIR line of user-dirs.dirs, $HOME expanded.
    static std::optional<std::string> FromUserDirs(const std::string& home);
};

}  // namespace SDK
