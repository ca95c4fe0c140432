#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KavoFramWork {

// Whether the folders of the player's data can be used: each one a folder (made when missing)
// that this process may read and write, with every file directly in it readable and writable.
class StorageCheck {
public:
    // The first problem found, in words that name the folder or file; none when all is well.
    static std::optional<std::string> FindProblem(const std::vector<std::string>& folders);

private:
    static std::optional<std::string> FolderProblem(const std::string& folder);
};

}  // namespace KavoFramWork
