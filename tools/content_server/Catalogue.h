#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/persistence/JsonHelper.h"

namespace ContentTools {

// A catalogue folder as the server holds it, read once: every reply record with its dates moved
// so that the catalogue's anchor date falls on the server's today, and every CDN file in memory
// by its relative path (regular files inside the folder only; links are not followed).
class Catalogue {
public:
    struct Dated {
        KavoFramWork::JsonData record;
        int day = 0;
        bool single = false;  // a gallery item of one picture
    };

    // None (logged) when the records file is missing or unreadable.
    static std::optional<Catalogue> Load(const std::filesystem::path& folder, int today);

    int Today() const { return m_Today; }
    int GalleryPageSize() const { return m_GalleryPageSize; }
    int ThemePageSize() const { return m_ThemePageSize; }
    int GroupId() const { return m_GroupId; }
    const KavoFramWork::JsonData& GroupConfig() const { return m_GroupConfig; }
    // Newest first.
    const std::vector<Dated>& Gallery() const { return m_Gallery; }
    const std::vector<Dated>& Daily() const { return m_Daily; }
    const std::vector<Dated>& Themes() const { return m_Themes; }
    // A picture's gallery record by name; null when unknown.
    const KavoFramWork::JsonData* Picture(const std::string& name) const;
    const KavoFramWork::JsonData* Theme(const std::string& id) const;
    // A CDN file by its relative path; null when the catalogue has no such file.
    const std::string* File(const std::string& path) const;
    std::size_t FileCount() const { return m_Files.size(); }

private:
    bool ReadRecords(const std::filesystem::path& file);
    void ReadFiles(const std::filesystem::path& cdn);

    int m_Today = 0;
    int m_Shift = 0;
    int m_GalleryPageSize = 12;
    int m_ThemePageSize = 4;
    int m_GroupId = 0;
    KavoFramWork::JsonData m_GroupConfig = KavoFramWork::JsonData::object();
    std::vector<Dated> m_Gallery;
    std::vector<Dated> m_Daily;
    std::vector<Dated> m_Themes;
    std::map<std::string, KavoFramWork::JsonData> m_Pictures;
    std::map<std::string, std::string> m_Files;
};

}  // namespace ContentTools
