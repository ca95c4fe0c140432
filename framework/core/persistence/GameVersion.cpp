/*
 * Keeps the running version as three numbers in memory and the install and last-login versions as
 * texts in GamePrefs. Init has to run before the one-argument CompareVersion means anything, since
 * until then the running version is 0.0.0. Comparisons parse both texts first and turn a failed
 * parse into Error.
 */
#include "framework/core/persistence/GameVersion.h"

#include <vector>

#include "engine/log/Log.h"
#include "framework/core/persistence/GamePrefs.h"
#include "framework/core/persistence/ParseHelper.h"

namespace KavoFramWork {

void GameVersion::Init(const std::string& appVersion, bool isNewUser) {
    // Must come before the CompareVersion call below, which compares against these numbers. A text
    // with fewer than three parts, such as "1.2", counts as 0.0.0.
    m_CurrentVersionNumbers = ParseVersion(appVersion).value_or(Numbers{0, 0, 0});
    if (InstallGameVersion().empty()) {
        SetInstallGameVersion(appVersion);
    }
    // Read before SetLastLoginGameVersion overwrites it, or the upgrade could not be noticed.
    std::string last = lastLoginGameVersion();
    // A stored text that does not parse gives Error, not Smaller, so it logs no upgrade.
    if (!isNewUser && !last.empty() && CompareVersion(last) == VersionCompareResult::Smaller) {
        Engine::Log::Info("用户版本升级 [" + last + "] ---> [" + appVersion + "]");
    }
    SetLastLoginGameVersion(appVersion);
}

std::optional<GameVersion::Numbers> GameVersion::ParseVersion(const std::string& version) {
    std::vector<std::string> parts(1);
    for (char c : version) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (version.empty() || parts.size() < 3) {
        return std::nullopt;
    }
    return Numbers{ParseHelper::TryParseInt(parts[0], 0), ParseHelper::TryParseInt(parts[1], 0),
                   ParseHelper::TryParseInt(parts[2], 0)};
}

GameVersion::VersionCompareResult GameVersion::Compare(const Numbers& first, const Numbers& second) {
    // The first differing number decides. 1.10.0 against 1.9.5 is Bigger because 10 > 9, where
    // comparing the texts would say the opposite.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] < second[i]) {
            return VersionCompareResult::Smaller;
        }
        if (first[i] > second[i]) {
            return VersionCompareResult::Bigger;
        }
    }
    return VersionCompareResult::Equal;
}

GameVersion::VersionCompareResult GameVersion::CompareVersion(const std::string& version) {
    std::optional<Numbers> numbers = ParseVersion(version);
    // The given version is the first operand, so Smaller means it is older than the running one.
    return numbers ? Compare(*numbers, m_CurrentVersionNumbers) : VersionCompareResult::Error;
}

GameVersion::VersionCompareResult GameVersion::CompareVersion(const std::string& version1,
                                                              const std::string& version2) {
    std::optional<Numbers> first = ParseVersion(version1);
    std::optional<Numbers> second = ParseVersion(version2);
    return first && second ? Compare(*first, *second) : VersionCompareResult::Error;
}

std::string GameVersion::InstallGameVersion() {
    return GamePrefs::GetString("InstallGameVersion", "");
}

void GameVersion::SetInstallGameVersion(const std::string& version) {
    GamePrefs::SetString("InstallGameVersion", version);
}

std::string GameVersion::lastLoginGameVersion() {
    return GamePrefs::GetString("last_Login_GameVersion", "");
}

void GameVersion::SetLastLoginGameVersion(const std::string& version) {
    GamePrefs::SetString("last_Login_GameVersion", version);
}

}  // namespace KavoFramWork
