/*
 * Builds a catalogue on disk, serves it locally over TLS and writes the settings that lead a run
 * to it. Start issues the certificate, builds the catalogue and only then starts the server, since
 * the server is given the paths of both. PointAt comes after a successful Start, because it asks
 * the running server for its ports.
 */
#include "bench/support/LocalContent.h"

#include <string>

#include "framework/loading/NetUrlDefine.h"
#include "tools/content_common/CatalogueDate.h"

namespace BenchSupport {

ContentTools::MakerOptions LocalContent::GalleryOnly(int pictures) {
    ContentTools::MakerOptions options;
    options.photos = false;
    options.minimumPictures = 0;
    options.gallerySingles = pictures;
    options.groups = 0;
    options.themes = 0;
    options.dailyDays = 0;
    options.futureDays = 0;
    options.anchor = kAnchor;
    return options;
}

bool LocalContent::Start(ContentTools::MakerOptions options, int serverThreads) {
    m_Catalogue = Folder() / "catalogue";
    options.out = m_Catalogue;
    auto files = m_Certificates.IssueServer("server", {"127.0.0.1"});
    if (!files || !ContentTools::CatalogueMaker(options).Build()) {
        return false;
    }
    ContentTools::ServerOptions serverOptions;
    serverOptions.catalogue = m_Catalogue;
    // Port 0 lets the system pick a free port, so the real numbers are known only from ApiPort and
    // CdnPort after the start.
    serverOptions.apiPort = 0;
    serverOptions.cdnPort = 0;
    serverOptions.certFile = files->certPath;
    serverOptions.keyFile = files->keyPath;
    // The server's day is pinned to the same anchor that GalleryOnly gives the maker, so results
    // do not depend on the day of the run.
    serverOptions.today = ContentTools::CatalogueDate::Parse(kAnchor);
    serverOptions.threads = serverThreads;
    m_Server = std::make_unique<ContentTools::ContentServer>(serverOptions);
    if (!m_Server->Start()) {
        // Dropping the server makes Server() return null after a failed start.
        m_Server.reset();
        return false;
    }
    return true;
}

void LocalContent::PointAt(Engine::Settings& settings) const {
    settings.Set("ca-bundle", m_Certificates.CaPath());
    settings.Set("network", "lan");
    settings.Set(KavoFramWork::NetUrlDefine::kApiHostSetting,
                 "127.0.0.1:" + std::to_string(m_Server->ApiPort()));
    settings.Set(KavoFramWork::NetUrlDefine::kCdnBaseSetting,
                 "127.0.0.1:" + std::to_string(m_Server->CdnPort()));
}

}  // namespace BenchSupport
