/*
 * Reads, writes, copies and deletes whole files and folders. Text, byte and image writes meet in
 * the three-argument WriteAllBytes, which can skip content whose MD5 matches the one remembered
 * for the path, then writes atomically and checks the length. Reads share one template, and the
 * text forms decode its result. The MD5 memory belongs to the running engine and its main thread,
 * while the handler list is process-wide and locked. A write error that speaks of a full disk
 * travels from WriteFailed to those handlers.
 */
#include "framework/core/persistence/FileUtil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/Texture2D.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/crypto/StringHelper.h"

namespace KavoFramWork {

namespace fs = std::filesystem;

namespace {

// The last content written to each path in this run (a run of the engine).
struct WriteMemory {
    // The key is the path exactly as passed, so "a/b" and "a/./b" count as two files with separate
    // digests.
    std::map<std::string, std::string> md5ByPath;
};

// The memory of the running engine, on its main thread only; the skip is an optimisation, so
// other threads simply always write.
WriteMemory* CurrentMemory() {
    Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull();
    // The map has no lock, so using it from a second thread would be a data race. Null tells
    // callers to do without it.
    if (runtime == nullptr || !Engine::Application::IsMainThread()) {
        return nullptr;
    }
    return &runtime->GetService<WriteMemory>();
}

struct DiskFullHandlers {
    std::mutex lock;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, FileUtil::StorageFailureHandler>> handlers;
};

DiskFullHandlers& Handlers() {
    static DiskFullHandlers handlers;
    return handlers;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void RaiseDiskFullFor(const std::string& message) {
    // The cause is known only from the message text: "Disk full: save.dat" raises the handlers,
    // "Permission denied" does not. Rewording the write errors can therefore silence them.
    if (Lower(message).find("disk full") != std::string::npos) {
        FileUtil::ReportStorageFailure(FileUtil::StorageFailure::DiskFull);
    }
}

bool WriteFailed(const std::string& path, const std::string& message) {
    Engine::Log::Error("FileUtil: WriteAllBytes() error! msg = " + message + " (" + path + ")");
    // The digest is forgotten before the handlers run, so a handler that tries the same write
    // again is not stopped by the skip.
    FileUtil::ClearMD5(path);
    RaiseDiskFullFor(message);
    return false;
}

// The whole file, read at the size the file reports and then to its end (a file that grows or
// shrinks meanwhile is read as it then is); none (logged) when it cannot be read.
template <typename Container>
std::optional<Container> ReadFile(const std::string& path, const char* operation) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error(std::string("FileUtil: ") + operation + "() error! msg = cannot open " + path);
        return std::nullopt;
    }
    std::error_code sizeError;
    std::uintmax_t size = fs::file_size(path, sizeError);  // fails for all but regular files
    // Parentheses ask for that many zeros, where braces would make two elements. An unknown size
    // starts empty and leaves the reading to the insert.
    Container content(sizeError ? 0 : static_cast<std::size_t>(size), 0);
    file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // A short read is no error. If the file reported 10 bytes and now holds 6, gcount is 6 and the
    // spare zeros are cut; if it has grown to 14, the read takes 10 and the insert adds the other
    // 4.
    content.resize(static_cast<std::size_t>(file.gcount()));
    if (!file.bad()) {
        file.clear();
        content.insert(content.end(), std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (file.bad()) {
        Engine::Log::Error(std::string("FileUtil: ") + operation + "() error! msg = cannot read " + path);
        return std::nullopt;
    }
    return content;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Holds the checks shared by JPEG and PNG. An empty result from the encoder stands for failure and
// returns early, so no zero-length image replaces an existing file.
bool SaveEncoded(const std::string& path, const Engine::Texture2D* texture,
                 const std::function<Bytes(const Engine::Texture2D&)>& encode) {
    if (texture == nullptr || path.empty()) {
        return false;
    }
    Bytes bytes = encode(*texture);
    if (bytes.empty()) {
        Engine::Log::Error("!!!! the texture " + texture->GetName() + " could not be encoded");
        return false;
    }
    FileUtil::WriteAllBytes(path, bytes);
    return true;
}

// Files overwrite those of the same name. For a deep copy each sub-folder's target is made first,
// because copying a file does not create folders, and then the function calls itself. The top
// destination is not made first, so it should exist beforehand.
bool CopyFiles(const std::string& source, const std::string& destination, bool deep) {
    if (source.empty() || destination.empty() || !fs::is_directory(source)) {
        return false;
    }
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(source, error)) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            if (!deep) {
                Engine::Log::Info("文件夹 ：" + name + " 不参与拷贝");
                continue;
            }
            std::string target = destination + "/" + name;
            FileUtil::CreateDirectoryIfNeed(target);
            CopyFiles(entry.path().string(), target, true);
        } else {
            FileUtil::Copy(entry.path().string(), destination + "/" + name, true);
        }
    }
    return true;
}

}  // namespace

// Runs in three steps: an optional skip by digest, the atomic write, and a length check. On the
// main thread of a running engine, two equal checked writes in a row touch the disk once.
bool FileUtil::WriteAllBytes(const std::string& path, const Bytes& bytes, bool checkMD5) {
    WriteMemory* memory = checkMD5 ? CurrentMemory() : nullptr;
    if (memory != nullptr) {
        if (std::optional<std::string> md5 = MD5Helper::ComputeMD5FromBytes(bytes)) {
            auto found = memory->md5ByPath.find(path);
            if (found != memory->md5ByPath.end() && found->second == *md5) {
                return true;
            }
            // Recorded before the write, which works only because both failures below go through
            // WriteFailed, which erases it. A new early return without it would make the next
            // equal write be skipped.
            memory->md5ByPath[path] = *md5;
        }
    }
    std::string error;
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Engine::SafeFile::WriteAtomically(path, view, error)) {
        return WriteFailed(path, error);
    }
    std::error_code sizeError;
    // The size is read before sizeError is tested, as || runs left to right. With 120 bytes given
    // and 100 on disk, the write fails.
    if (fs::file_size(path, sizeError) != bytes.size() || sizeError) {
        return WriteFailed(path, "the written length differs from the byte count");
    }
    return true;
}

bool FileUtil::WriteAllText(const std::string& path, const std::string& contents) {
    return WriteAllBytes(path, ToBytes(StringHelper::Encrypt(contents)));
}

bool FileUtil::WriteAllText(const std::string& path, const std::string& contents,
                            const UTF8Encoding* encoding) {
    return encoding != nullptr && WriteAllBytes(path, encoding->GetBytes(contents));
}

std::optional<std::string> FileUtil::ReadAllText(const std::string& path) {
    std::optional<std::string> text = ReadFile<std::string>(path, "ReadAllText");
    if (!text) {
        return std::nullopt;
    }
    std::optional<std::string> plain = StringHelper::Decrypt(*text);
    if (!plain) {
        Engine::Log::Error("FileUtil: ReadAllText() error! msg = the content is not Base64: " + path);
    }
    return plain;
}

std::optional<std::string> FileUtil::ReadAllText(const std::string& path, const UTF8Encoding& encoding) {
    std::optional<std::string> text = ReadFile<std::string>(path, "ReadAllText");
    if (!text) {
        return std::nullopt;
    }
    return encoding.GetString(ToBytes(*text));
}

std::optional<Bytes> FileUtil::ReadAllBytes(const std::string& path) {
    return ReadFile<Bytes>(path, "ReadAllBytes");
}

bool FileUtil::Exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool FileUtil::DirExit(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool FileUtil::Copy(const std::string& source, const std::string& destination, bool overwrite) {
    std::error_code error;
    fs::copy_file(source, destination,
                  overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
    if (error) {
        Engine::Log::Error("FileUtil: Copy() error! msg = " + error.message() + " (" + source + ")");
        return false;
    }
    return true;
}

bool FileUtil::Rename(const std::string& folder, const std::string& oldName, const std::string& newName) {
    std::string source = folder + "/" + oldName;
    // Replaces a file already called newName. The old file goes only after a successful copy; with
    // equal names the copy fails, since a file cannot be copied onto itself, and the file stays.
    if (!Copy(source, folder + "/" + newName, true)) {
        return false;
    }
    DeleteFile(source);
    return true;
}

void FileUtil::DeleteFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    // Without this, writing the same bytes again could match the remembered digest and leave the
    // file missing.
    ClearMD5(path);
}

void FileUtil::ClearMD5(const std::string& path) {
    if (WriteMemory* memory = CurrentMemory(); memory != nullptr && !path.empty()) {
        memory->md5ByPath.erase(path);
    }
}

void FileUtil::CreateDirectoryIfNeed(const std::string& folder, bool checkParent) {
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    fs::path path(folder);
    if (checkParent && path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
    }
    fs::create_directories(path, error);
    if (error) {
        Engine::Log::Error("FileUtil: CreateDirectoryIfNeed() error! msg = " + error.message() + " (" +
                           folder + ")");
    }
}

bool FileUtil::DeleteFolderRecursive(const std::string& folder) {
    if (!DirExit(folder)) {
        return false;
    }
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

bool FileUtil::DeleteFolderContentRecursive(const std::string& folder,
                                            const std::vector<std::string>& keepFiles,
                                            const std::vector<std::string>& keepFolders) {
    if (!DirExit(folder)) {
        return false;
    }
    std::error_code error;
    // Collected first and removed afterwards, because it is unspecified whether a directory
    // iterator sees changes made during its walk.
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        // Names are matched by kind and only directly inside the folder: "save" in keepFiles keeps
        // a file of that name but not a folder. A kept folder keeps all it holds.
        bool keep = entry.is_directory() ? Contains(keepFolders, name) : Contains(keepFiles, name);
        if (!keep) {
            doomed.push_back(entry.path());
        }
    }
    for (const fs::path& path : doomed) {
        fs::remove_all(path, error);
        ClearMD5(path.string());
    }
    return true;
}

std::vector<std::string>& FileUtil::GetFilesInfo(const std::string& folder, std::vector<std::string>& list) {
    if (!DirExit(folder)) {
        return list;
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        (entry.is_directory() ? folders : files).push_back(entry.path().string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable: b.txt, a.txt and
    // sub/c.txt come out as a.txt, b.txt, sub/c.txt.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    list.insert(list.end(), files.begin(), files.end());
    for (const std::string& child : folders) {
        GetFilesInfo(child, list);
    }
    return list;
}

bool FileUtil::CopyFolder(const std::string& source, const std::string& destination) {
    return CopyFiles(source, destination, false);
}

bool FileUtil::CopyFolder_Deep(const std::string& source, const std::string& destination) {
    return CopyFiles(source, destination, true);
}

bool FileUtil::SaveJPG(const std::string& path, const Engine::Texture2D* texture, int quality) {
    return SaveEncoded(path, texture, [quality](const Engine::Texture2D& t) {
        // A quality of 0 reaches the encoder as 1, and 150 as 100.
        return t.EncodeToJPG(std::clamp(quality, 1, 100));
    });
}

bool FileUtil::SavePng(const std::string& path, const Engine::Texture2D* texture) {
    return SaveEncoded(path, texture, [](const Engine::Texture2D& t) { return t.EncodeToPNG(); });
}

Engine::Texture2D* FileUtil::BytesToTexture2D(const Bytes& bytes, int width, int height) {
    Engine::Texture2D* texture = Engine::Texture2D::Create(width, height);
    texture->LoadImage(bytes);
    return texture;
}

std::string FileUtil::GetPackagedAssetsFolder() {
    std::error_code error;
    // Asks the engine for its root while one runs and otherwise searches for it, so the path can
    // also be had outside a run.
    std::string folder = Engine::Runtime::CurrentOrNull() != nullptr ? Engine::Resources::GetRoot()
                                                                     : Engine::ResourceStore::FindRoot();
    std::string root = fs::absolute(folder, error).lexically_normal().string();
    // The URLs add their own slash, so "/app/data/" is cut to "/app/data". The size test keeps a
    // bare "/" from becoming empty.
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return root;
}

std::string FileUtil::GetPackagedAssetsUrl(Engine::RuntimePlatform platform) {
    std::string root = GetPackagedAssetsFolder();
    switch (platform) {
        case Engine::RuntimePlatform::Android:
            return "jar:file://" + root + "!/assets/";
        case Engine::RuntimePlatform::WindowsPlayer:
        case Engine::RuntimePlatform::Editor:
            // A root such as "C:/app" gets a slash in front, because what directly follows the
            // scheme's two slashes is read as the host. "/app" already has one.
            return "file://" + (root.starts_with("/") ? root : "/" + root) + "/";
        default:
            return "file://" + root + "/";
    }
}

std::uint64_t FileUtil::AddStorageFailureHandler(StorageFailureHandler handler) {
    // The preference store writes past this layer; its failures reach the handlers too.
    static std::once_flag hooked;
    // Hooks the store once, however many handlers are added. The hook filters by message, so save
    // failures other than a full disk do not reach the handlers.
    std::call_once(hooked, [] {
        Engine::PreferenceStore::SetSaveFailedHook(
            [](const std::string&, const std::string& error) { RaiseDiskFullFor(error); });
    });
    std::lock_guard lock(Handlers().lock);
    std::uint64_t id = Handlers().nextId++;
    Handlers().handlers.emplace_back(id, std::move(handler));
    return id;
}

void FileUtil::ReportStorageFailure(StorageFailure failure) {
    std::vector<StorageFailureHandler> copy;
    {
        // The handlers are copied under the lock and called after its release, so a handler may
        // add or remove handlers without waiting on a mutex its own thread holds.
        std::lock_guard lock(Handlers().lock);
        for (const auto& entry : Handlers().handlers) {
            copy.push_back(entry.second);
        }
    }
    for (const StorageFailureHandler& handler : copy) {
        handler(failure);
    }
}

void FileUtil::RemoveStorageFailureHandler(std::uint64_t id) {
    std::lock_guard lock(Handlers().lock);
    auto& handlers = Handlers().handlers;
    // An unknown id removes nothing. A report that has already made its copy can still call the
    // handler afterwards, so what the handler uses must outlive such a call.
    handlers.erase(std::remove_if(handlers.begin(), handlers.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   handlers.end());
}

}  // namespace KavoFramWork
