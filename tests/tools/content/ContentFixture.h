#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/persistence/JsonHelper.h"
#include "framework/loading/NetLoader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificates.h"
#include "tools/content_maker/CatalogueMaker.h"
#include "tools/content_server/ContentServer.h"

namespace ContentTests {

// A small catalogue made once per test program: 64-pixel pictures, no photographs, short pages.
class FixtureCatalogue {
public:
    static constexpr const char* kAnchor = "20250601";

    static ContentTools::MakerOptions Options(const std::filesystem::path& out);
    // The shared catalogue folder (made on first use).
    static const std::filesystem::path& Folder();
    // Its records file, parsed.
    static const KavoFramWork::JsonData& Records();
};

// A running content server on free ports, with the game's settings pointed at it, and helpers
// that fetch through the game's download engine.
class ContentServerFixture : public TestSupport::EngineFixture {
protected:
    struct Reply {
        std::shared_ptr<KavoFramWork::NetLoadRequest> request;
        KavoFramWork::JsonData json;  // null when the body is no JSON
    };

    ContentServerFixture();

    // Starts (again) with the options the test changed; false when it could not.
    bool StartServer();
    ContentTools::ServerOptions& Options() { return m_Options; }
    ContentTools::ContentServer& Server() { return *m_Server; }

    // A content method with its own form fields (the common fields come first).
    Reply Post(const std::string& method,
               const std::vector<std::pair<std::string, std::string>>& fields = {});
    // A CDN file by the relative URL a record gives; the request when it finished.
    std::shared_ptr<KavoFramWork::NetLoadRequest> Download(
        const std::string& relativeUrl,
        KavoFramWork::NetLoadTimeoutInfo timeout = KavoFramWork::NetLoadTimeoutInfo());
    // Steps frames until the condition holds or the real-time bound passes; game time stands
    // still unless asked to run, so that only a test that wants them runs time limits out.
    bool StepUntil(const std::function<bool()>& condition, bool runGameTime = false) {
        return StepUntilInRealTime(condition, runGameTime);
    }

    static std::string Body(const KavoFramWork::NetLoadRequest& request);

    TestSupport::TempFolder m_CertFolder;
    TestSupport::TestCertificates m_Certificates{m_CertFolder.Path(), "content"};

private:
    ContentTools::ServerOptions m_Options;
    std::unique_ptr<ContentTools::ContentServer> m_Server;
    KavoFramWork::NetLoader* m_Loader = nullptr;
};

}  // namespace ContentTests
