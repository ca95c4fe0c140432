#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Runtime.h"
#include "tests/support/TempFolder.h"

namespace TestSupport {

// A resources folder of the test's own files, made the running engine's resources.
class ResourceFolder {
public:
    ResourceFolder() { Use(); }

    // Writes a file under the folder ("UI/a.txt") and points the engine at the folder again.
    void Write(const std::string& path, const std::string& content) {
        std::filesystem::path file = m_Folder.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        Use();
    }
    const std::filesystem::path& Path() const { return m_Folder.Path(); }

private:
    void Use() {
        Engine::Runtime::Current().GetService<Engine::ResourceStore>().SetRoot(m_Folder.Path().string());
    }

    TempFolder m_Folder;
};

}  // namespace TestSupport
