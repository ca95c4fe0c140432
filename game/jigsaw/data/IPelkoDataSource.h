#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/crypto/Bytes.h"
#include "framework/loading/PicTextureType.h"

namespace KestinGame::Pelko {

// What the jigsaw game needs of the data facade: dirty marks, the picture file's MD5 records,
// derived image paths, the request of a picture's configuration and one-shot sounds. The data
// layer provides it.
class IPelkoDataSource {
public:
    // Whether the request succeeded.
    using ConfigCallback = std::function<void(bool)>;

    virtual ~IPelkoDataSource() = default;
    virtual bool IsBuiltinPicData(const std::string& picName) const = 0;
    // Whether the picture must be downloaded again whatever the cache holds.
    virtual bool CheckDataInDirtyData(const std::string& picName) const = 0;
    virtual void TryRemoveDirtyData(const std::string& picName) = 0;
    // Whether the MD5 tables say the cached picture file is outdated.
    virtual bool CheckPicUpdate(const std::string& picName) const = 0;
    // The net table's MD5 of the picture file, in the table's own form; none when it has none.
    virtual std::optional<std::string> GetNetPicMD5(const std::string& picName) const = 0;
    // Records the downloaded picture file's MD5 as current.
    virtual void OnPicUpdateSuccess(const std::string& picName, const KavoFramWork::Bytes& bytes) = 0;
    // The file of a derived picture image; none when it has none.
    virtual std::optional<std::string> GetPicTexturePath(const std::string& picName,
                                                         KavoFramWork::PicTextureType type) const = 0;
    // Asks the content server for the pictures' configuration; the callback runs once.
    virtual void RequestMultiPictureConfig(const std::vector<std::string>& picNames,
                                           ConfigCallback callback) = 0;
    // Plays a one-shot sound at volume 1 when the sound manager exists.
    virtual void PlaySound2D(const std::string& soundName) = 0;
};

}  // namespace KestinGame::Pelko
