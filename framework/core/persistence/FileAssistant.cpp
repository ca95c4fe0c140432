#include "framework/core/persistence/FileAssistant.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/log/Log.h"
#include "framework/core/crypto/AesEncryption.h"
#include "framework/core/crypto/XORHelper.h"
#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().string());
        }
    }
    return files;
}

std::string ReplaceAll(std::string text, const std::string& part, const std::string& replacement) {
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + replacement.size())) {
        text.replace(at, part.size(), replacement);
    }
    return text;
}

bool Transform(const std::string& path, const std::function<std::optional<Bytes>(const Bytes&)>& change) {
    std::optional<Bytes> bytes = FileUtil::ReadAllBytes(path);
    std::optional<Bytes> changed = bytes ? change(*bytes) : std::nullopt;
    if (!changed || !FileUtil::WriteAllBytes(path, *changed, false)) {
        Engine::Log::Error("FileAssistant: stopped at " + path);
        return false;
    }
    return true;
}

}  // namespace

bool FileAssistant::ReplacePartNameFromFileName(const std::string& folder, const std::string& part,
                                                const std::string& replacement) {
    if (part.empty()) {
        return false;
    }
    std::vector<std::string> files = FilesIn(folder);
    for (const std::string& path : files) {
        std::error_code error;
        fs::rename(path, ReplaceAll(path, part, replacement), error);
        if (error) {
            Engine::Log::Error("FileAssistant: stopped at " + path + ": " + error.message());
            return false;
        }
    }
    Engine::Log::Info("共Rename文件" + std::to_string(files.size()) + "个");
    return true;
}

bool FileAssistant::AseTargetPath(const std::string& folder, const std::string& password, bool isEncrypt) {
    if (password.empty()) {
        return false;
    }
    std::vector<std::string> files = FilesIn(folder);
    for (const std::string& path : files) {
        if (!Transform(path,
                       [&](const Bytes& bytes) { return AseTargetBytes(bytes, password, isEncrypt); })) {
            return false;
        }
    }
    Engine::Log::Info("共Encrypt文件" + std::to_string(files.size()) + "个");
    return true;
}

bool FileAssistant::XorTargetPath(const std::string& folder, const std::string&, bool) {
    std::vector<std::string> files = FilesIn(folder);
    for (const std::string& path : files) {
        if (!Transform(path, [](const Bytes& bytes) {
                Bytes copy = bytes;
                return std::optional<Bytes>(XORHelper::DoXOR(copy));
            })) {
            return false;
        }
    }
    Engine::Log::Info("共Encrypt文件" + std::to_string(files.size()) + "个");
    return true;
}

bool FileAssistant::AseTargetFile(const std::string& path, const std::string& password, bool isEncrypt) {
    if (path.empty() || password.empty() || !FileUtil::Exists(path)) {
        return false;
    }
    if (!Transform(path, [&](const Bytes& bytes) { return AseTargetBytes(bytes, password, isEncrypt); })) {
        return false;
    }
    Engine::Log::Info((isEncrypt ? "Encrypt文件" : "Decrypt文件") + path);
    return true;
}

std::optional<Bytes> FileAssistant::AseTargetBytes(const Bytes& bytes, const std::string& password,
                                                   bool isEncrypt) {
    if (password.empty()) {
        return std::nullopt;
    }
    AesEncryption cipher(password);
    return isEncrypt ? std::optional<Bytes>(cipher.Encrypt(bytes)) : cipher.Decrypt(bytes);
}

}  // namespace KavoFramWork
