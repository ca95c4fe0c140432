#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/FileCommit.h"

namespace KavoFramWork {

// A part of the player data that lands through the save committer: MarkChanged asks for its
// files before the next commit, however often it is called; the committer then calls the flush,
// which answers the files as they are now. A source that is destroyed is simply left out.
// Main thread only.
class SaveSource {
public:
    using Flush = std::function<std::vector<Engine::FileCommit::Change>()>;

    explicit SaveSource(Flush flush);
    SaveSource(const SaveSource&) = delete;
    SaveSource& operator=(const SaveSource&) = delete;

    // The source's files go into the next commit (within about a second).
    void MarkChanged();
    // Whether a mark waits for the next commit.
    bool IsChanged() const { return m_State->changed; }

    // What the committer keeps of a source: the flush and the mark.
    struct State {
        Flush flush;
        bool changed = false;
    };

private:
    std::shared_ptr<State> m_State;
};

}  // namespace KavoFramWork
