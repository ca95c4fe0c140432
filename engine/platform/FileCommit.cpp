#include "engine/platform/FileCommit.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/SafeFile.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

bool Unlink(const std::string& path, int& code) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        code = errno;
        return false;
    }
    return true;
}

void RemoveAll(const std::vector<std::string>& temporaries) {
    for (const std::string& temporary : temporaries) {
        ::unlink(temporary.c_str());
    }
}

// The text of the key of a journal step; empty when it is not a text.
std::string Text(const nlohmann::json& step, const char* key) {
    auto found = step.find(key);
    return found != step.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void SyncFolders(const std::vector<FileCommit::Change>& changes) {
    std::set<std::string> folders;
    for (const FileCommit::Change& change : changes) {
        folders.insert(fs::path(change.path).parent_path().string());
    }
    for (const std::string& folder : folders) {
        SafeFile::SyncFolderOf(folder + "/.");
    }
}

}  // namespace

FileCommit::Result FileCommit::Fail(int code) {
    return {SafeFile::IsDiskFull(code) ? Failure::DiskFull : Failure::NotWritable, SafeFile::ErrorText(code)};
}

FileCommit::Result FileCommit::ApplyOne(const Change& change) {
    if (change.bytes) {
        std::string error;
        if (SafeFile::WriteAtomically(change.path, *change.bytes, error)) {
            return {};
        }
        bool full = error.rfind("disk full", 0) == 0;
        return {full ? Failure::DiskFull : Failure::NotWritable, error};
    }
    int code = 0;
    if (!Unlink(change.path, code)) {
        return Fail(code);
    }
    SafeFile::SyncFolderOf(change.path);
    return {};
}

FileCommit::Result FileCommit::Apply(const std::vector<Change>& changes, const std::string& journalPath) {
    if (changes.empty()) {
        return {};
    }
    if (changes.size() == 1) {
        return ApplyOne(changes.front());
    }
    std::vector<std::string> temporaries(changes.size());
    std::vector<std::string> written;
    int code = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].bytes) {
            continue;
        }
        if (!SafeFile::WriteTemporary(changes[i].path, *changes[i].bytes, temporaries[i], code)) {
            RemoveAll(written);
            return Fail(code);
        }
        written.push_back(temporaries[i]);
    }
    if (!WriteJournal(changes, temporaries, journalPath, code)) {
        RemoveAll(written);
        return Fail(code);
    }
    bool ok = true;
    for (std::size_t i = 0; i < changes.size() && ok; ++i) {
        if (changes[i].bytes) {
            if (::rename(temporaries[i].c_str(), changes[i].path.c_str()) != 0) {
                code = errno;
                ok = false;
            }
        } else {
            ok = Unlink(changes[i].path, code);
        }
    }
    if (!ok) {
        return Fail(code);  // the journal stays: the next start finishes what it names
    }
    SyncFolders(changes);
    ::unlink(journalPath.c_str());
    SafeFile::SyncFolderOf(journalPath);
    return {};
}

bool FileCommit::WriteJournal(const std::vector<Change>& changes, const std::vector<std::string>& temporaries,
                              const std::string& journalPath, int& code) {
    nlohmann::json steps = nlohmann::json::array();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        nlohmann::json step = {{"path", changes[i].path}};
        if (changes[i].bytes) {
            step["from"] = temporaries[i];
        } else {
            step["delete"] = true;
        }
        steps.push_back(std::move(step));
    }
    std::string error;
    if (SafeFile::WriteAtomically(journalPath, nlohmann::json{{"steps", steps}}.dump(), error)) {
        return true;
    }
    code = error.rfind("disk full", 0) == 0 ? ENOSPC : EIO;
    return false;
}

bool FileCommit::IsInside(const std::string& path, const std::vector<std::string>& roots) {
    fs::path normal = fs::path(path).lexically_normal();
    if (!normal.is_absolute()) {
        return false;
    }
    for (const std::string& root : roots) {
        fs::path base = fs::path(root).lexically_normal();
        fs::path relative = normal.lexically_relative(base);
        if (!root.empty() && !relative.empty() && *relative.begin() != "..") {
            return true;
        }
    }
    return false;
}

void FileCommit::Recover(const std::string& journalPath, const std::vector<std::string>& roots) {
    std::ifstream file(journalPath, std::ios::binary);
    if (!file) {
        return;
    }
    nlohmann::json journal = nlohmann::json::parse(file, nullptr, false);
    file.close();
    int finished = 0;
    int refused = 0;
    const nlohmann::json* steps = journal.is_object() ? &journal["steps"] : nullptr;
    if (steps == nullptr || !steps->is_array()) {
        Log::Warning("FileCommit: the journal " + journalPath + " does not read; dropped");
        steps = nullptr;
    }
    std::vector<Change> landed;
    for (const nlohmann::json& step : steps != nullptr ? *steps : nlohmann::json::array()) {
        if (!step.is_object()) {
            ++refused;
            continue;
        }
        std::string path = Text(step, "path");
        std::string from = Text(step, "from");
        auto mark = step.find("delete");
        bool remove = mark != step.end() && mark->is_boolean() && mark->get<bool>();
        if (!IsInside(path, roots) || (!remove && !SafeFile::IsTemporaryOf(from, path))) {
            ++refused;
            continue;
        }
        int code = 0;
        if (remove ? Unlink(path, code) : ::rename(from.c_str(), path.c_str()) == 0) {
            ++finished;
        }
        landed.push_back({path, std::nullopt});
    }
    SyncFolders(landed);
    ::unlink(journalPath.c_str());
    SafeFile::SyncFolderOf(journalPath);
    Log::Info("FileCommit: finished an interrupted save (" + std::to_string(finished) + " steps" +
              (refused > 0 ? ", " + std::to_string(refused) + " refused" : std::string()) + ")");
}

}  // namespace Engine
