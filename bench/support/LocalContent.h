#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificates.h"
#include "tools/content_maker/CatalogueMaker.h"
#include "tools/content_server/ContentServer.h"

namespace BenchSupport {

// A generated catalogue in a temporary folder and the local content server over it, on free
// ports with a test certificate.
class LocalContent {
public:
    static constexpr const char* kAnchor = "20250601";

    // A catalogue of single gallery pictures only: no photographs, groups, themes or daily days.
    static ContentTools::MakerOptions GalleryOnly(int pictures);

    // Makes the catalogue under the folder (whatever `out` says) and starts the server; false
    // when either failed.
    bool Start(ContentTools::MakerOptions options, int serverThreads = 16);
    // Points a run at the server: trusted certificate, a LAN network, the API and the CDN.
    void PointAt(Engine::Settings& settings) const;

    const std::filesystem::path& Folder() const { return m_Folder.Path(); }
    const std::filesystem::path& Catalogue() const { return m_Catalogue; }
    ContentTools::ContentServer* Server() const { return m_Server.get(); }
    const std::string& CaPath() const { return m_Certificates.CaPath(); }

private:
    TestSupport::TempFolder m_Folder;
    TestSupport::TestCertificates m_Certificates{m_Folder.Path(), "bench"};
    std::filesystem::path m_Catalogue;
    std::unique_ptr<ContentTools::ContentServer> m_Server;
};

}  // namespace BenchSupport
