#pragma once

#include <array>
#include <optional>
#include <string>

namespace KavoFramWork {

// The installed and last-started app versions, and comparisons of "major.minor.patch" texts.
class GameVersion {
public:
    // How the first version of a comparison stands to the second; Smaller means older.
    enum class VersionCompareResult { Bigger = 0, Smaller = 1, Equal = 2, Error = 3 };
    using Numbers = std::array<int, 3>;

    // Records the running version: the install version once, the last-login version each start;
    // logs an upgrade for a returning player whose last start ran an older version.
    static void Init(const std::string& appVersion, bool isNewUser);
    // The first three "."-separated parts (each 0 when not a number); none for fewer parts.
    static std::optional<Numbers> ParseVersion(const std::string& version);
    // The version against the running one.
    static VersionCompareResult CompareVersion(const std::string& version);
    // version1 against version2; Error when either does not parse.
    static VersionCompareResult CompareVersion(const std::string& version1, const std::string& version2);
    // Preference "InstallGameVersion".
    static std::string InstallGameVersion();
    static void SetInstallGameVersion(const std::string& version);
    // Preference "last_Login_GameVersion".
    static std::string lastLoginGameVersion();
    static void SetLastLoginGameVersion(const std::string& version);

private:
    static VersionCompareResult Compare(const Numbers& first, const Numbers& second);

    static inline Numbers m_CurrentVersionNumbers{0, 0, 0};
};

}  // namespace KavoFramWork
