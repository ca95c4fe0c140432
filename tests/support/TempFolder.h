#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace TestSupport {

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        m_Path = std::filesystem::temp_directory_path() / ("pelko-test-" + std::to_string(random()));
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_Path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return (m_Path / name).string(); }

private:
    std::filesystem::path m_Path;
};

}  // namespace TestSupport
