#pragma once

namespace KestinGame {

// Asks the displayed counts to follow the saved ones.
struct SyncShowProxyArgs {
    bool onlyHint = false;
    bool onlyGem = false;
};

}  // namespace KestinGame
