#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/Delegate.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/loading/CheckPicNeedUpdateResult.h"
#include "framework/loading/FileLoader.h"
#include "framework/loading/IPicTextureDataSource.h"
#include "framework/loading/LoadPriority.h"
#include "framework/loading/LoadResultType.h"
#include "framework/loading/NetLoadRequest.h"
#include "framework/loading/TextureCache.h"

namespace KavoFramWork {

// Turns a picture texture request into a retained cache entry: from the memory cache, else the
// picture's file through the file loader, else the CDN through the download engine; a download
// is checked against the net MD5 table, cached, recorded in the local table and written to its
// file. Every entry handed to a callback carries a reference the receiver gives back; an entry
// whose receiver is gone is given back here. Main thread only.
class TextureLoadManager final : public Singleton<TextureLoadManager> {
public:
    using Entry = std::shared_ptr<ITextureCache>;
    // (retained entry or null, result, the caller's callback id).
    using FinishCallback = Delegate<Entry, LoadResultType, int>;

    // Where the loader finds picture records, MD5 tables and paths; held weakly.
    static void SetDataSource(std::weak_ptr<IPicTextureDataSource> source);

    // Routes a request by variant; Paint_Ori and values outside the enumeration answer Failed.
    // With `decodeAtLeast` (the pixels it is shown at), a picture read from its JPEG file is
    // decoded at the decoder's smallest scale whose sides reach it, and a cached texture of a
    // smaller scale is replaced by one that does.
    void LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                     PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                     const FinishCallback& onFinish, int callbackID, int decodeAtLeast = 0);
    // Aspect Normal, source Default, no recovery.
    void LoadPicture(const std::string& picNameID, PicTextureType tType, LoadPriority priority,
                     const FinishCallback& onFinish, int callbackID);
    // Aspect Normal, source Default.
    void LoadPicture(const std::string& picNameID, PicTextureType tType, LoadPriority priority,
                     bool recoverFromNetIfNotExist, const FinishCallback& onFinish, int callbackID);
    // Aspect Normal.
    void LoadPicture(const std::string& picNameID, PicTextureType tType, PicSourceType sType,
                     LoadPriority priority, bool recoverFromNetIfNotExist, const FinishCallback& onFinish,
                     int callbackID);

    // Aborts the file load (at that scale, see LoadPicture) and the download of a request (by variant).
    void AbortPictureLowLoading(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                PicSourceType sType, int decodeAtLeast = 0);
    // Whether the picture must be fetched again, and whether it is built in.
    CheckPicNeedUpdateResult CheckIfPicNeedUpdateFromNet(const std::string& picNameID,
                                                         PicMD5Type md5Type) const;
    // The bytes of the picture's file now; none for a variant without a file or a missing file.
    std::optional<Bytes> LoadPictureBytesImmediate(const std::string& picNameID, PicTextureType tType,
                                                   PicAspectType aType) const;
    // A new texture decoded from the picture's file now, outside the cache (the caller owns it);
    // null when there is no file or it does not decode.
    Engine::Texture2D* LoadPictureImmediateNotCache(const std::string& picNameID, PicTextureType tType,
                                                    PicAspectType aType) const;
    // Fetches a thumbnail file in the background when it is missing or outdated; onFinish gets
    // whether the file is (or was made) present.
    void LoadImageIconFromNetInBackground(const std::string& picNameID, std::function<void(bool)> onFinish);

private:
    struct PictureRoute {
        std::string picNameID;
        PicTextureType tType;
        PicAspectType aType;
        LoadPriority priority;
        bool checkUpdate;
        bool notLocal;
        bool loadIconFromNetIfNeed;
        bool recover;
        int decodeAtLeast;
    };

    static std::shared_ptr<IPicTextureDataSource> Source();
    // The picture texture file of the key; none for an id that may not name a file, no data
    // source or a variant without a file.
    static std::optional<std::string> PicTexturePath(const std::string& picNameID, PicTextureType tType,
                                                     PicAspectType aType, PicSourceType sType);
    // Takes a reference for the receiver and answers; a receiver that is gone gives it back.
    static void Answer(const FinishCallback& onFinish, const std::shared_ptr<TextureCache>& entry,
                       LoadResultType result, int callbackID);
    // Names the texture, sets bilinear filtering and clamped wrapping.
    static void PrepareTexture(Engine::Texture2D& texture, const std::string& name);
    // The net table's MD5 is absent or matches; a texture that fails the check is destroyed.
    static bool PassesMD5Check(const NetLoadRequest& request, const std::optional<std::string>& expected);
    static LoadResultType FailureOf(const NetLoadRequest& request);

    void _DoLoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                        LoadPriority priority, bool checkUpdate, bool loadIconFromNetIfNeed,
                        bool recoverFromNetIfNotExist, const FinishCallback& onFinish, int callbackID,
                        int decodeAtLeast);
    // Steps after the file: recovery or a re-fetch of a recorded thumbnail, else Failed.
    void LoadWithoutFile(const PictureRoute& route, const FinishCallback& onFinish, int callbackID);
    void OnPictureFileLoaded(const PictureRoute& route, const FinishCallback& onFinish,
                             const std::shared_ptr<TextureLoadRequest>& request, int callbackID);
    void _LoadImageIconFromNet(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                               LoadPriority priority, const FinishCallback& onFinish, int callbackID);
    void OnPictureDownloaded(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                             const FinishCallback& onFinish, const std::shared_ptr<NetLoadRequest>& request,
                             int callbackIndex, int callbackID);
    void _LoadNetImageIcon(const std::string& imageNameID, PicSourceType sType, LoadPriority priority,
                           const FinishCallback& onFinish, int callbackID);
    void DownloadNetImageIcon(const std::string& imageNameID, PicSourceType sType, LoadPriority priority,
                              const std::optional<std::string>& path, const FinishCallback& onFinish,
                              int callbackID);
    void OnIconFileLoaded(const std::string& imageNameID, PicSourceType sType, LoadPriority priority,
                          const FinishCallback& onFinish, const std::shared_ptr<TextureLoadRequest>& request,
                          int callbackID);
    void OnIconDownloaded(const std::string& imageNameID, PicSourceType sType,
                          const std::optional<std::string>& path, const FinishCallback& onFinish,
                          const std::shared_ptr<NetLoadRequest>& request, int callbackIndex, int callbackID);
    void OnBackgroundDownloaded(const std::string& picNameID, const std::function<void(bool)>& onFinish,
                                const std::shared_ptr<NetLoadRequest>& request, int callbackIndex);
    // Logs a download's error (an abort is not one) after its subject ("DataManager: ...(): NetLoad
    // error! picNameID = ...").
    static void WarnDownloadError(const NetLoadRequest& request, const std::string& subject);
    // Answers a download that failed, brought no texture, or is a later caller's of a shared one
    // (the first caller cached it under the key); true when it answered.
    bool AnswerUnlessFirstDownload(const NetLoadRequest& request, const std::string& errorSubject,
                                   const std::string& key, PicTextureType tType, PicAspectType aType,
                                   int callbackIndex, const FinishCallback& onFinish, int callbackID);
};

}  // namespace KavoFramWork
