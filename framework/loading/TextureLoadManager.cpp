/*
 * Serves picture requests from the memory cache, then from the picture's file, then from a
 * download, with the variant deciding which steps are open. What a later step needs travels in the
 * captures of its callback. A file or download result is prepared, put in the cache and handed
 * over through Answer, which retains the entry for the receiver. When requests share one download,
 * the first callback caches and writes it and the others read the cache. The immediate loaders and
 * the background download leave the memory cache alone.
 */
#include "framework/loading/TextureLoadManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/FileWriter.h"
#include "framework/loading/DataCacheManager.h"
#include "framework/loading/NetLoader.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/loading/SafeFileName.h"
#include "framework/loading/TableMD5.h"

namespace KavoFramWork {

namespace {

// Held weakly, so the source's owner decides its lifetime. The methods lock it when they need it
// and must cope with null, which leaves a picture without a file path and without an update check.
std::weak_ptr<IPicTextureDataSource> gSource;

DataCacheManager::Entry CachedEntry(const std::string& picNameID, PicTextureType tType, PicAspectType aType) {
    DataCacheManager* cache = DataCacheManager::Instance();
    return cache != nullptr ? cache->GetTextureCache(picNameID, tType, aType) : nullptr;
}

// With replace false an entry already cached under the key may stay, so the returned entry can
// hold another texture than the one passed in.
DataCacheManager::Entry Cache(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                              Engine::Texture2D* texture, bool replace) {
    DataCacheManager* cache = DataCacheManager::Instance();
    return cache != nullptr ? cache->CacheTexture(picNameID, tType, aType, texture, replace) : nullptr;
}

// No path, as for a refused id or a missing source, means that nothing is written and no error is
// reported.
void WriteFile(const std::optional<std::string>& path, const Bytes& bytes) {
    if (FileWriter* writer = FileWriter::Instance(); writer != nullptr && path) {
        writer->WriteFile(*path, bytes, false, {});
    }
}

}  // namespace

void TextureLoadManager::SetDataSource(std::weak_ptr<IPicTextureDataSource> source) {
    gSource = std::move(source);
}

std::shared_ptr<IPicTextureDataSource> TextureLoadManager::Source() {
    return gSource.lock();
}

// The file paths used in this class come from here, so an id that fails the check reaches neither
// the disk reads nor the writes. Callers must treat nullopt as having no file.
std::optional<std::string> TextureLoadManager::PicTexturePath(const std::string& picNameID,
                                                              PicTextureType tType, PicAspectType aType,
                                                              PicSourceType sType) {
    if (!SafeFileName::IsValidId(picNameID)) {
        Engine::Log::Warning("TextureLoadManager: no file for the id \"" + picNameID + "\"");
        return std::nullopt;
    }
    auto source = Source();
    return source ? source->GetPicTexturePath(picNameID, tType, aType, sType, false) : std::nullopt;
}

// The entry is retained before the callback, so the receiver owes exactly one Release. If the
// receiver is gone, that reference is returned here: an entry at count 0 goes to 1 and back to 0,
// which also starts its release timer. A null entry is passed on with its result.
void TextureLoadManager::Answer(const FinishCallback& onFinish, const std::shared_ptr<TextureCache>& entry,
                                LoadResultType result, int callbackID) {
    if (entry) {
        entry->Retain();
    }
    if (onFinish.IsAlive()) {
        onFinish(entry, result, callbackID);
    } else if (entry) {
        entry->Release();
    }
}

// Runs before the texture is cached, so whoever gets the entry sees the name, filter and wrap mode
// already set.
void TextureLoadManager::PrepareTexture(Engine::Texture2D& texture, const std::string& name) {
    texture.SetName(name);
    texture.SetFilterMode(Engine::FilterMode::Bilinear);
    texture.SetWrapMode(Engine::TextureWrapMode::Clamp);
}

// Without an expected digest there is nothing to compare and the download passes. On a mismatch
// the request's texture is destroyed here, so the caller must not use it after a false result.
bool TextureLoadManager::PassesMD5Check(const NetLoadRequest& request,
                                        const std::optional<std::string>& expected) {
    if (!expected || TableMD5::Matches(request.bytes(), *expected)) {
        return true;
    }
    Engine::Log::Warning("TextureLoadManager: download refused, its MD5 is not the table's: " +
                         request.url()->GetCurrentUrl());
    Engine::Object::Destroy(request.texture());
    return false;
}

// The timeout is tested first, so a request marked as both timed out and aborted is reported as a
// timeout.
LoadResultType TextureLoadManager::FailureOf(const NetLoadRequest& request) {
    if (request.isTimeout()) {
        return LoadResultType::Failed_NetLoadingTimeout;
    }
    return request.isAbort() ? LoadResultType::Failed_NetLoadingAbort : LoadResultType::Failed;
}

void TextureLoadManager::LoadPicture(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                     PicSourceType sType, LoadPriority priority,
                                     bool recoverFromNetIfNotExist, const FinishCallback& onFinish,
                                     int callbackID, int decodeAtLeast) {
    switch (tType) {
        case PicTextureType::NoPaint_Low:
        case PicTextureType::NoPaint_Middle:
        case PicTextureType::NoPaint_High:
            // These variants are checked for updates and may be downloaded; the caller's recover
            // flag is not used for them, false is passed instead.
            _DoLoadPicture(picNameID, tType, aType, priority, true, true, false, onFinish, callbackID,
                           decodeAtLeast);
            return;
        case PicTextureType::Paint_Low:
        case PicTextureType::Paint_High:
            // No update check here: a cached or stored picture is used as it is, and the network
            // is tried only if the caller asked for recovery.
            _DoLoadPicture(picNameID, tType, aType, priority, false, false, recoverFromNetIfNotExist,
                           onFinish, callbackID, decodeAtLeast);
            return;
        case PicTextureType::NetImageIcon:
            _LoadNetImageIcon(picNameID, sType, priority, onFinish, callbackID);
            return;
        default:
            // Paint_Ori is read from its file by its users, never loaded here; a request for it
            // (or for an unknown variant) fails rather than leaving its caller waiting.
            Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
            return;
    }
}

void TextureLoadManager::LoadPicture(const std::string& picNameID, PicTextureType tType,
                                     LoadPriority priority, const FinishCallback& onFinish, int callbackID) {
    LoadPicture(picNameID, tType, PicAspectType::Normal, PicSourceType::Default, priority, false, onFinish,
                callbackID);
}

void TextureLoadManager::LoadPicture(const std::string& picNameID, PicTextureType tType,
                                     LoadPriority priority, bool recoverFromNetIfNotExist,
                                     const FinishCallback& onFinish, int callbackID) {
    LoadPicture(picNameID, tType, PicAspectType::Normal, PicSourceType::Default, priority,
                recoverFromNetIfNotExist, onFinish, callbackID);
}

void TextureLoadManager::LoadPicture(const std::string& picNameID, PicTextureType tType, PicSourceType sType,
                                     LoadPriority priority, bool recoverFromNetIfNotExist,
                                     const FinishCallback& onFinish, int callbackID) {
    LoadPicture(picNameID, tType, PicAspectType::Normal, sType, priority, recoverFromNetIfNotExist, onFinish,
                callbackID);
}

// A built-in picture is reported as local and never as needing an update, without asking the
// source for its update state. The second value is what keeps such a picture from being downloaded
// by the callers.
CheckPicNeedUpdateResult TextureLoadManager::CheckIfPicNeedUpdateFromNet(const std::string& picNameID,
                                                                         PicMD5Type md5Type) const {
    auto source = Source();
    if (!source) {
        return {};
    }
    if (source->IsBuiltinPicData(picNameID)) {
        return {false, true};
    }
    return {source->CheckPicUpdate(picNameID, md5Type), false};
}

// Tries the cache, the file and the network in that order. A needed update skips both the cached
// entry and the file, and if its download fails the request fails too: the old copy is not used in
// its place.
void TextureLoadManager::_DoLoadPicture(const std::string& picNameID, PicTextureType tType,
                                        PicAspectType aType, LoadPriority priority, bool checkUpdate,
                                        bool loadIconFromNetIfNeed, bool recoverFromNetIfNotExist,
                                        const FinishCallback& onFinish, int callbackID, int decodeAtLeast) {
    // Without an update check the picture counts as up to date and not local.
    bool needUpdate = false;
    bool notLocal = true;
    if (checkUpdate) {
        CheckPicNeedUpdateResult check = CheckIfPicNeedUpdateFromNet(picNameID, PicMD5Type::Icon_Medium);
        needUpdate = check.needUpdate;
        notLocal = !check.isLocal;
    }
    if (!needUpdate) {
        // A cached texture decoded for a smaller side does not serve a larger request, which goes
        // on to the file. With a decoded side of 384, a request for 300 is answered here, while
        // one for 400 or for the file's full size (0) is not.
        if (auto entry = CachedEntry(picNameID, tType, aType); entry && entry->Serves(decodeAtLeast)) {
            Answer(onFinish, entry, LoadResultType::Success, callbackID);
            return;
        }
    }
    // A copy of the request's settings, because the file answer may come after this call has
    // returned and may still have to choose between failing and downloading.
    PictureRoute route{picNameID,
                       tType,
                       aType,
                       priority,
                       checkUpdate,
                       notLocal,
                       loadIconFromNetIfNeed,
                       recoverFromNetIfNotExist,
                       decodeAtLeast};
    std::optional<std::string> path = PicTexturePath(picNameID, tType, aType, PicSourceType::Default);
    FileLoader* files = FileLoader::Instance();
    if (!needUpdate && path && FileUtil::Exists(*path) && files != nullptr) {
        // The wrapper is not tied to the receiver of onFinish, so a loaded file is still cached
        // when that receiver has gone; only Answer looks at whether it is alive.
        auto onFile = TextureLoadRequest::FinishCallback::From(
            [this, route, onFinish](const std::shared_ptr<TextureLoadRequest>& request, int id) {
                OnPictureFileLoaded(route, onFinish, request, id);
            });
        files->LoadTexture(*path, FilePathType::url_Persistent_full, priority, true, false, onFile, {},
                           callbackID, decodeAtLeast);
        return;
    }
    if (needUpdate && checkUpdate && notLocal && loadIconFromNetIfNeed) {
        _LoadImageIconFromNet(picNameID, tType, aType, priority, onFinish, callbackID);
        return;
    }
    if (needUpdate) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    LoadWithoutFile(route, onFinish, callbackID);
}

// Reached when no file could be used, or when one was found damaged. It either downloads or
// answers Failed, so the requester gets a result both ways.
void TextureLoadManager::LoadWithoutFile(const PictureRoute& route, const FinishCallback& onFinish,
                                         int callbackID) {
    // A thumbnail recorded as downloaded whose file is gone or damaged is fetched again.
    auto source = Source();
    // The first three conditions limit this to variants with an update check and to pictures that
    // are not built in. For example, a NoPaint_Low picture with a recorded MD5 but no file is
    // downloaded, while one without a record fails.
    bool recorded = route.checkUpdate && route.notLocal && route.loadIconFromNetIfNeed && source &&
                    source->HasLocalPicMD5(route.picNameID, PicMD5Type::Icon_Medium);
    if (route.recover || recorded) {
        _LoadImageIconFromNet(route.picNameID, route.tType, route.aType, route.priority, onFinish,
                              callbackID);
        return;
    }
    Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
}

void TextureLoadManager::OnPictureFileLoaded(const PictureRoute& route, const FinishCallback& onFinish,
                                             const std::shared_ptr<TextureLoadRequest>& request,
                                             int callbackID) {
    if (request->error()) {
        Engine::Log::Warning(
            fmt::format("DataManager: _DoLoadPicture(): FileLoad error! picNameID = {0}, type = {1}, "
                        "filePath = {2}, error = {3}",
                        route.picNameID, ToString(route.tType), request->filePath(), *request->error()));
        // An aborted read says nothing about the file, so it must return before the deletion
        // below.
        if (request->isAbort()) {
            Answer(onFinish, nullptr, LoadResultType::Failed_LocalLoadingAbort, callbackID);
            return;
        }
        FileUtil::DeleteFile(request->srcPath());  // damaged: it is fetched again where it may be
        // The deletion comes first, so a later request does not find the damaged file again while
        // the download is running or after it has failed.
        LoadWithoutFile(route, onFinish, callbackID);
        return;
    }
    Engine::Texture2D* texture = request->texture();
    if (texture == nullptr) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    PrepareTexture(*texture, route.picNameID);
    // A cached texture of a smaller scale than this request's gives way; one that serves it stays.
    auto cached = CachedEntry(route.picNameID, route.tType, route.aType);
    // The replace flag is true only for a cached entry that is too small. If a fitting entry came
    // into the cache while the file was loading, it stays.
    auto entry = Cache(route.picNameID, route.tType, route.aType, texture,
                       cached && !cached->Serves(route.decodeAtLeast));
    // The side is set only on the entry that took this texture; an entry kept from before has its
    // own. The shorter side counts: a 512x384 texture is marked 384, so it is not offered to a
    // request for 400.
    if (entry && entry->GetTexture() == texture && route.decodeAtLeast > 0) {
        entry->SetDecodedSide(std::min(texture->GetWidth(), texture->GetHeight()));
    }
    Answer(onFinish, entry, LoadResultType::Success, callbackID);
}

// Starts a shared download for the variants that have an address here. Each early exit answers
// Failed, since the requester is waiting for exactly one answer.
void TextureLoadManager::_LoadImageIconFromNet(const std::string& picNameID, PicTextureType tType,
                                               PicAspectType aType, LoadPriority priority,
                                               const FinishCallback& onFinish, int callbackID) {
    // NoPaint_Middle and Paint_High can get this far through an update or a recovery, and end here
    // with a warning.
    if (tType != PicTextureType::NoPaint_Low && tType != PicTextureType::Paint_Low &&
        tType != PicTextureType::NoPaint_High) {
        Engine::Log::Warning(fmt::format(
            "DataManager: _LoadImageIconFromNet(): type must be {0}!  Current picNameID = {1}, type = {2}",
            ToString(PicTextureType::NoPaint_Low) + "," + ToString(PicTextureType::Paint_Low), picNameID,
            ToString(tType)));
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    auto source = Source();
    NetLoader* loader = NetLoader::Instance();
    // Without data for the picture in the source no address is asked for.
    if (!source || !source->HasGenericPicData(picNameID) || loader == nullptr) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    std::optional<NetUrl> url =
        tType == PicTextureType::NoPaint_High ? NetUrlDefine::GetJigsawPic_NoPaintHigh_Url(picNameID)
        : tType == PicTextureType::Paint_Low  ? NetUrlDefine::GetJigsawPic_PaintLow_Url(picNameID)
                                              : NetUrlDefine::GetJigsawPic_NoPaintLow_Url(picNameID);
    if (!url) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    // onFinish is captured rather than passed to the loader, so the download is cached and written
    // even when the requester is gone by then.
    auto onDownload = NetLoader::FinishCallback::From(
        [this, picNameID, tType, aType, onFinish](const std::shared_ptr<NetLoadRequest>& request, int index,
                                                  int id) {
            OnPictureDownloaded(picNameID, tType, aType, onFinish, request, index, id);
        });
    loader->LoadTexture(url, priority, false, onDownload, {}, callbackID);
}

// An abort is asked for by the program itself, so it is left out of the log.
void TextureLoadManager::WarnDownloadError(const NetLoadRequest& request, const std::string& subject) {
    if (!request.isAbort()) {
        Engine::Log::Warning(fmt::format("{0}, url = {1}, error = {2}", subject,
                                         request.url() ? request.url()->GetCurrentUrl() : "",
                                         request.error()));
    }
}

// Handles what both download callbacks have in common. True means that the request has been
// answered and the caller must stop; false means that this is the first callback of a good
// download and the caller has to check, cache, store and answer it.
bool TextureLoadManager::AnswerUnlessFirstDownload(const NetLoadRequest& request,
                                                   const std::string& errorSubject, const std::string& key,
                                                   PicTextureType tType, PicAspectType aType,
                                                   int callbackIndex, const FinishCallback& onFinish,
                                                   int callbackID) {
    // Errors come before the index test, so each request sharing a failed download learns the
    // cause: timeout, abort or plain failure.
    if (!request.error().empty()) {
        WarnDownloadError(request, errorSubject);
        Answer(onFinish, nullptr, FailureOf(request), callbackID);
        return true;
    }
    if (request.bytes().empty() || request.texture() == nullptr) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return true;
    }
    // With three requests on one download, index 0 goes on to store the result, while 1 and 2 take
    // the cached entry here. This relies on the callback of index 0 having run first.
    if (callbackIndex != 0) {
        // A later caller of a shared download: the first one cached it, unless it was refused.
        auto entry = CachedEntry(key, tType, aType);
        Answer(onFinish, entry, entry ? LoadResultType::Success : LoadResultType::Failed, callbackID);
        return true;
    }
    return false;
}

void TextureLoadManager::OnPictureDownloaded(const std::string& picNameID, PicTextureType tType,
                                             PicAspectType aType, const FinishCallback& onFinish,
                                             const std::shared_ptr<NetLoadRequest>& request,
                                             int callbackIndex, int callbackID) {
    if (AnswerUnlessFirstDownload(
            *request, "DataManager: _LoadImageIconFromNet(): NetLoad error! picNameID = " + picNameID,
            picNameID, tType, aType, callbackIndex, onFinish, callbackID)) {
        return;
    }
    Engine::Texture2D* texture = request->texture();
    auto source = Source();
    bool isColorPic = tType == PicTextureType::Paint_Low;
    if (!PassesMD5Check(*request,
                        source ? source->GetNetPicMD5(picNameID, PicMD5Type::Icon_Medium) : std::nullopt)) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    // From here on the texture is handed to the cache, so a refused download has to be turned away
    // above.
    PrepareTexture(*texture, picNameID);
    // Replaces whatever is cached: after a needed update the old entry is still there and would
    // otherwise be served again.
    auto entry = Cache(picNameID, tType, aType, texture, true);
    if (entry) {
        // Only the other variants report an update to the source; Paint_Low is cached and written
        // without touching the picture's MD5 record.
        if (source && !isColorPic) {
            source->OnPicUpdateSuccess(picNameID, PicMD5Type::Icon_Medium, request->bytes());
        }
        WriteFile(PicTexturePath(picNameID, tType, aType, PicSourceType::Default), request->bytes());
    }
    Answer(onFinish, entry, LoadResultType::Success, callbackID);
}

// The counterpart of _DoLoadPicture for net images, with one difference: when there is no usable
// file the download starts at once, with no record or recovery flag needed.
void TextureLoadManager::_LoadNetImageIcon(const std::string& imageNameID, PicSourceType sType,
                                           LoadPriority priority, const FinishCallback& onFinish,
                                           int callbackID) {
    auto source = Source();
    // ExistNotUpdated never asks for an update, so anything cached or stored is good enough for
    // it. Without a source no update is seen either.
    bool needUpdate =
        sType != PicSourceType::ExistNotUpdated && source && source->CheckUiImageUpdate(imageNameID);
    if (!needUpdate) {
        if (auto entry = CachedEntry(imageNameID, PicTextureType::NetImageIcon, PicAspectType::Normal)) {
            Answer(onFinish, entry, LoadResultType::Success, callbackID);
            return;
        }
    }
    std::optional<std::string> path =
        PicTexturePath(imageNameID, PicTextureType::NetImageIcon, PicAspectType::Normal, sType);
    FileLoader* files = FileLoader::Instance();
    if (!needUpdate && path && FileUtil::Exists(*path) && files != nullptr) {
        auto onFile = TextureLoadRequest::FinishCallback::From(
            [this, imageNameID, sType, priority, onFinish](const std::shared_ptr<TextureLoadRequest>& request,
                                                           int id) {
                OnIconFileLoaded(imageNameID, sType, priority, onFinish, request, id);
            });
        files->LoadTexture(*path, FilePathType::url_Persistent_full, priority, true, false, onFile, {},
                           callbackID);
        return;
    }
    // The path goes along even when nothing exists there yet, because the finished download is
    // written to it. It may be nullopt, and then the image is only cached.
    DownloadNetImageIcon(imageNameID, sType, priority, path, onFinish, callbackID);
}

void TextureLoadManager::DownloadNetImageIcon(const std::string& imageNameID, PicSourceType sType,
                                              LoadPriority priority, const std::optional<std::string>& path,
                                              const FinishCallback& onFinish, int callbackID) {
    std::optional<NetUrl> url = NetUrlDefine::GetNetImageIconUrl(imageNameID);
    NetLoader* loader = NetLoader::Instance();
    if (!url || loader == nullptr) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    auto onDownload = NetLoader::FinishCallback::From(
        [this, imageNameID, sType, path, onFinish](const std::shared_ptr<NetLoadRequest>& request, int index,
                                                   int id) {
            OnIconDownloaded(imageNameID, sType, path, onFinish, request, index, id);
        });
    loader->LoadTexture(url, priority, false, onDownload, {}, callbackID);
}

// Follows OnPictureFileLoaded: an abort is answered as such, a damaged file is deleted and
// downloaded again, and a good texture is cached.
void TextureLoadManager::OnIconFileLoaded(const std::string& imageNameID, PicSourceType sType,
                                          LoadPriority priority, const FinishCallback& onFinish,
                                          const std::shared_ptr<TextureLoadRequest>& request,
                                          int callbackID) {
    if (request->error()) {
        Engine::Log::Warning(fmt::format(
            "DataManager: LoadNetImageIcon(): FileLoad error! imageNameID = {0}, filePath = {1}, error = {2}",
            imageNameID, request->filePath(), *request->error()));
        if (request->isAbort()) {
            Answer(onFinish, nullptr, LoadResultType::Failed_LocalLoadingAbort, callbackID);
            return;
        }
        FileUtil::DeleteFile(request->srcPath());  // damaged: fetched again
        // The deleted file's own path is the target of the new download, so the fresh bytes land
        // where the damaged ones were.
        DownloadNetImageIcon(imageNameID, sType, priority, request->srcPath(), onFinish, callbackID);
        return;
    }
    Engine::Texture2D* texture = request->texture();
    if (texture == nullptr) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    // Images of the ExistNotUpdated source share one texture name, that of the source type,
    // instead of carrying their own id.
    PrepareTexture(*texture, sType == PicSourceType::ExistNotUpdated ? ToString(sType) : imageNameID);
    // A texture read from the file does not push out an entry cached in the meantime, unlike a
    // fresh download, which replaces it.
    Answer(onFinish, Cache(imageNameID, PicTextureType::NetImageIcon, PicAspectType::Normal, texture, false),
           LoadResultType::Success, callbackID);
}

void TextureLoadManager::OnIconDownloaded(const std::string& imageNameID, PicSourceType sType,
                                          const std::optional<std::string>& path,
                                          const FinishCallback& onFinish,
                                          const std::shared_ptr<NetLoadRequest>& request, int callbackIndex,
                                          int callbackID) {
    if (AnswerUnlessFirstDownload(
            *request, "DataManager: LoadNetImageIcon(): NetLoad error! imageNameID = " + imageNameID,
            imageNameID, PicTextureType::NetImageIcon, PicAspectType::Normal, callbackIndex, onFinish,
            callbackID)) {
        return;
    }
    Engine::Texture2D* texture = request->texture();
    auto source = Source();
    // ExistNotUpdated images have no update record to compare with or to write, so both the MD5
    // check and the report to the source are skipped for them.
    bool tracked = sType != PicSourceType::ExistNotUpdated && source;
    std::optional<std::string> expected = tracked ? source->GetNetUiImageMD5(imageNameID) : std::nullopt;
    if (expected && !TableMD5::IsDigest(*expected)) {
        expected.reset();  // a category image's entry is its address: nothing to check it against
    }
    // A dropped expectation passes the check, so such an image is still cached, reported to the
    // source and written.
    if (tracked && !PassesMD5Check(*request, expected)) {
        Answer(onFinish, nullptr, LoadResultType::Failed, callbackID);
        return;
    }
    PrepareTexture(*texture, sType == PicSourceType::ExistNotUpdated ? ToString(sType) : imageNameID);
    auto entry = Cache(imageNameID, PicTextureType::NetImageIcon, PicAspectType::Normal, texture, true);
    if (entry) {
        // The source hears of the update only once the image is in the cache; a refused or
        // uncached download leaves its record unchanged, so the update stays due.
        if (tracked) {
            source->OnUiImageUpdateSuccess(imageNameID, request->bytes());
        }
        WriteFile(path, request->bytes());
    }
    Answer(onFinish, entry, LoadResultType::Success, callbackID);
}

// Tells the loaders which request is no longer wanted, finding it by the same path and address
// that starting the load would have built. An empty id has neither and is ignored.
void TextureLoadManager::AbortPictureLowLoading(const std::string& picNameID, PicTextureType tType,
                                                PicAspectType aType, PicSourceType, int decodeAtLeast) {
    if (picNameID.empty()) {
        return;
    }
    // The size is part of the call, since requests for one file at different sizes are told apart
    // by it. The loader is looked up without creating it: one that does not exist has nothing to
    // abort.
    auto abortFile = [&](PicSourceType pathSource) {
        std::optional<std::string> path = PicTexturePath(picNameID, tType, aType, pathSource);
        if (FileLoader* files = FileLoader::InstanceNotAutoCreate(); files != nullptr && path) {
            files->AbortLoadRequest(*path, decodeAtLeast);
        }
    };
    auto abortDownload = [](const std::optional<NetUrl>& url) {
        if (NetLoader* loader = NetLoader::InstanceNotAutoCreate(); loader != nullptr && url) {
            loader->AbortNetLoadRequest(url);
        }
    };
    auto source = Source();
    switch (tType) {
        case PicTextureType::NoPaint_Low:
        case PicTextureType::NoPaint_High:
            abortFile(PicSourceType::Default);
            // The same condition guards the start of a download, so without this data there is
            // none to abort.
            if (source && source->HasGenericPicData(picNameID)) {
                abortDownload(tType == PicTextureType::NoPaint_High
                                  ? NetUrlDefine::GetJigsawPic_NoPaintHigh_Url(picNameID)
                                  : NetUrlDefine::GetJigsawPic_NoPaintLow_Url(picNameID));
            }
            return;
        case PicTextureType::Paint_Low:
        case PicTextureType::Paint_High:
            abortFile(PicSourceType::Default);
            return;
        case PicTextureType::NetImageIcon:
            abortFile(PicSourceType::Default);
            abortDownload(NetUrlDefine::GetNetImageIconUrl(picNameID));
            return;
        default:
            return;
    }
}

// Reads on the calling thread and returns what the file holds now, with no update check and no
// download. The two variants turned away give nullopt even if a file exists.
std::optional<Bytes> TextureLoadManager::LoadPictureBytesImmediate(const std::string& picNameID,
                                                                   PicTextureType tType,
                                                                   PicAspectType aType) const {
    if (tType == PicTextureType::NoPaint_Middle || tType == PicTextureType::NoPaint_High) {
        return std::nullopt;
    }
    std::optional<std::string> path = PicTexturePath(picNameID, tType, aType, PicSourceType::Default);
    if (!path || !FileUtil::Exists(*path)) {
        return std::nullopt;
    }
    return FileUtil::ReadAllBytes(*path);
}

// The texture has no cache entry and no reference count, so it belongs to the caller, who must
// destroy it. An empty file is treated like a missing one and gives null.
Engine::Texture2D* TextureLoadManager::LoadPictureImmediateNotCache(const std::string& picNameID,
                                                                    PicTextureType tType,
                                                                    PicAspectType aType) const {
    std::optional<Bytes> bytes = LoadPictureBytesImmediate(picNameID, tType, aType);
    if (!bytes || bytes->empty()) {
        return nullptr;
    }
    Engine::Texture2D* texture = Engine::Texture2D::Decode(*bytes);
    if (texture != nullptr) {
        texture->SetUseMipMap(false);
        texture->SetFilterMode(Engine::FilterMode::Bilinear);
        texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    }
    return texture;
}

// Brings the NoPaint_Low file up to date without showing the picture. onFinish is a plain function
// called without the liveness check of Answer, so what it captures must outlive the download; it
// may be empty.
void TextureLoadManager::LoadImageIconFromNetInBackground(const std::string& picNameID,
                                                          std::function<void(bool)> onFinish) {
    // Captures onFinish by reference, so it is for use within this call only; the download
    // callback below takes its own copy.
    auto finish = [&onFinish](bool present) {
        if (onFinish) {
            onFinish(present);
        }
    };
    auto source = Source();
    NetLoader* loader = NetLoader::Instance();
    if (!source || !source->HasGenericPicData(picNameID) || loader == nullptr) {
        finish(false);
        return;
    }
    CheckPicNeedUpdateResult check = CheckIfPicNeedUpdateFromNet(picNameID, PicMD5Type::Icon_Medium);
    std::optional<std::string> path =
        PicTexturePath(picNameID, PicTextureType::NoPaint_Low, PicAspectType::Normal, PicSourceType::Default);
    std::optional<NetUrl> url = NetUrlDefine::GetJigsawPic_NoPaintLow_Url(picNameID);
    // A refused id has no path and counts as missing, just like a file that is not there or is out
    // of date.
    bool missing = check.needUpdate || !path || !FileUtil::Exists(*path);
    // Nothing is started for a built-in picture, for a file that is up to date, or while the
    // address is already being loaded.
    if (!check.isLocal && missing && !loader->IsLoading(url, NetLoadType::Texture)) {
        auto onDownload = NetLoader::FinishCallback::From(
            [this, picNameID, onFinish](const std::shared_ptr<NetLoadRequest>& request, int index, int) {
                OnBackgroundDownloaded(picNameID, onFinish, request, index);
            });
        // The id -1 is a filler: the callback ignores the id it is given, as there is no agent to
        // match it against.
        loader->Load_NotAbort(url, LoadPriority::Background2, onDownload, {}, -1);
        return;
    }
    finish(true);
}

void TextureLoadManager::OnBackgroundDownloaded(const std::string& picNameID,
                                                const std::function<void(bool)>& onFinish,
                                                const std::shared_ptr<NetLoadRequest>& request,
                                                int callbackIndex) {
    bool present = false;
    if (!request->error().empty()) {
        WarnDownloadError(
            *request,
            "DataManager: LoadImageIconFromNetInBackground(): NetLoad error! picNameID = " + picNameID);
    } else if (!request->bytes().empty()) {
        auto source = Source();
        present =
            source && (callbackIndex != 0 ||
                       PassesMD5Check(*request, source->GetNetPicMD5(picNameID, PicMD5Type::Icon_Medium)));
        // Only the first callback records the MD5 and writes the file, so several callers on one
        // download do not repeat it. The picture is not cached; a later LoadPicture reads it from
        // the file.
        if (present && callbackIndex == 0) {
            source->OnPicUpdateSuccess(picNameID, PicMD5Type::Icon_Medium, request->bytes());
            WriteFile(PicTexturePath(picNameID, PicTextureType::NoPaint_Low, PicAspectType::Normal,
                                     PicSourceType::Default),
                      request->bytes());
        }
    }
    // Reached on success and failure alike, so the caller hears back once in both cases.
    if (onFinish) {
        onFinish(present);
    }
}

}  // namespace KavoFramWork
