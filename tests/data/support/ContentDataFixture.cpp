/*
 * Sets the web request limits and starts a fresh run whose settings lead back to the same local
 * server.
 */
#include "tests/data/support/ContentDataFixture.h"

#include "framework/loading/NetLoader.h"
#include "framework/loading/NetUrlDefine.h"

namespace ContentDataTests {

using KavoFramWork::NetUrlDefine;

void ContentDataFixture::ShortenWebTimeouts(double seconds) {
    KavoFramWork::NetLoader::Instance()->SetWebTimeouts(Engine::WebRequestTimeouts{seconds, seconds, 0.0});
}

void ContentDataFixture::RestartGame() {
    Restart();
    auto& settings = GetRuntime().GetSettings();
    // Set after Restart, so that the new run gets the server's certificate and the two ports it
    // listens on.
    settings.Set("ca-bundle", m_Certificates.CaPath());
    settings.Set("network", "lan");
    settings.Set(NetUrlDefine::kApiHostSetting, "127.0.0.1:" + std::to_string(Server().ApiPort()));
    settings.Set(NetUrlDefine::kCdnBaseSetting, "127.0.0.1:" + std::to_string(Server().CdnPort()));
}

}  // namespace ContentDataTests
