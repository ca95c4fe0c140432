#pragma once

#include <string>

#include "data/net/ContentServerState.h"
#include "engine/net/WebRequestTimeouts.h"
#include "framework/core/persistence/TrellTools.h"
#include "tests/tools/content/ContentFixture.h"

namespace ContentDataTests {

// The local content server with the fixture catalogue, dated so that its anchor falls on
// today, and the game's settings pointed at it with the network reported up.
class ContentDataFixture : public ContentTests::ContentServerFixture {
protected:
    ContentDataFixture() {
        KavoFramWork::TrellTools::Init();
        PelkoParade::QD::ContentServerState::Reset();
        Options().today.reset();
        GetRuntime().GetSettings().Set("network", "lan");
    }

    // Whether the device reports a network.
    void SetOnline(bool online) { GetRuntime().GetSettings().Set("network", online ? "lan" : "none"); }
    // Real-time limits of every web request from now on, short enough for a test to run out.
    static void ShortenWebTimeouts(double seconds);
    // Ends the run and starts a new one on the same data folder, pointed at the same server.
    void RestartGame();
};

}  // namespace ContentDataTests
