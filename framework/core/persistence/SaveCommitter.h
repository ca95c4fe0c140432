#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/FileCommit.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/persistence/SaveSource.h"

namespace KavoFramWork {

// Lands the player's files on disk. A change is on disk within about a second: the first change
// after a quiet second commits on the next frame, later ones are gathered into one commit a
// second at most. The frame takes only a snapshot of each changed record; the commit's contents
// are made (serialised, encoded, digested) and written on a thread of its own, so no frame waits
// for either. Its files land together or not at all (Engine::FileCommit): what changed together,
// such as a charge and what it bought, never lands apart. A failed commit replaces and deletes
// nothing; it stays pending and is tried again at the next change and every few seconds, and each
// failure goes to the storage-failure handlers (FileUtil). Main thread only.
class SaveCommitter final : public SceneSingleton<SaveCommitter> {
public:
    using Change = Engine::FileCommit::Change;
    using Result = Engine::FileCommit::Result;
    // Writes one commit; the default is Engine::FileCommit::Apply. Called off the main thread.
    using Writer = std::function<Result(const std::vector<Change>&, const std::string& journalPath)>;
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    // The least time between the starts of two commits, and between the tries of a failing one
    // when nothing changed.
    static constexpr double kCommitGap = 1.0;
    static constexpr double kRetryGap = 5.0;

    // The committer of the running engine; null without one.
    static SaveCommitter* Get();
    // Makes a file's content on the committer's thread from what it holds alone (a snapshot):
    // it may read nothing that the main thread changes.
    using Make = std::function<std::string()>;

    // The next commit writes the content at the path (none: deletes it); a later one wins.
    // Without a running engine the change is written at once.
    static void Put(const std::string& path, std::optional<std::string> bytes);
    // The same with the content made at the commit, on the thread that writes it.
    static void PutMade(const std::string& path, Make make);

    // Lands everything pending now, on this thread, after the commit under way; false when
    // something could not be written (it stays pending) or writing is stopped.
    bool CommitNow();
    // What the path holds once everything pending has landed, when that differs from the disk:
    // none when nothing for the path is pending, an empty content for a pending deletion.
    std::optional<std::optional<std::string>> Peek(const std::string& path);
    // Whether a change waits to land or a commit is under way.
    bool IsPending() const;
    // Whether a commit is under way on the writing thread.
    bool IsCommitting() const { return m_Busy; }
    // How many commits were started in this run (the benchmarks tell the frames that collected one).
    std::uint64_t CommitsStarted() const { return m_CommitsStarted; }
    // The failure of the last commit; None once one succeeded.
    Engine::FileCommit::Failure LastFailure() const { return m_LastFailure; }
    // Stops all writing for the rest of the run (saves that cannot be read must not be written
    // over): pending changes are dropped and nothing is written from now on. Logged once.
    void Disable(const std::string& reason);
    bool IsDisabled() const { return m_Disabled; }

    void SetWriter(Writer writer) { m_Writer = std::move(writer); }
    // Replaces the time the gaps are measured in (by default both real time and the engine's
    // unscaled time, whichever passes first: a headless run on its virtual clock commits as
    // often as a windowed one); the next commit is due a gap after this call.
    void SetClock(Clock clock) {
        m_Clock = std::move(clock);
        m_EngineTime = false;
        m_LastStart = m_Clock();
    }
    // Runs one step of the per-frame work (tests step it with their clock).
    void Step();

    // The source asks for its files before the next commit (SaveSource::MarkChanged).
    void Mark(const std::shared_ptr<SaveSource::State>& source);

protected:
    void OnInit() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Engine::Routine Pump();
    bool IsDue() const;
    // Seconds since the last commit started, on the faster of the clocks.
    double SinceLastStart() const;
    void MarkStart();
    void FlushSources();
    // A path's new content: the bytes (none: a deletion), or made by the maker when it has one.
    struct Content {
        std::optional<std::string> bytes;
        Make make;
        std::optional<std::string> Resolved() const { return make ? std::optional(make()) : bytes; }
    };
    // A path of a commit: its content and the digest of what landed there (none: not known).
    struct Entry {
        std::string path;
        Content content;
        std::optional<std::string> landed;
    };
    // The entries of a commit, shared with the writing thread, which only reads them.
    using Job = std::shared_ptr<const std::vector<Entry>>;
    // How a commit ended: the writer's result and the digest of each path it wrote.
    struct Outcome {
        Result result;
        std::vector<std::pair<std::string, std::string>> written;
    };
    // Makes and digests the entries' contents and writes those that differ from what landed.
    static Outcome Write(const std::vector<Entry>& entries, const std::string& journalPath,
                         const Writer& writer);
    // Everything pending, each path with the digest of what landed there.
    std::vector<Entry> Collect();
    // Makes the entries the commit in flight.
    Job Begin(std::vector<Entry> entries);
    void PutContent(const std::string& path, Content content);
    void Launch(std::vector<Entry> entries);
    void WorkerLoop();
    std::optional<Outcome> TakeOutcome(bool wait);
    void Finish(const Outcome& outcome);
    void StopWorker();

    Writer m_Writer;
    Clock m_Clock;
    std::vector<std::weak_ptr<SaveSource::State>> m_Marked;
    std::map<std::string, Content> m_Pending;
    // The MD5 of each path's landed content; empty for a path known to be absent.
    std::map<std::string, std::string> m_Landed;
    Job m_InFlight;
    bool m_Busy = false;
    std::uint64_t m_CommitsStarted = 0;
    double m_LastStart = -1.0e9;
    double m_LastStartEngine = -1.0e9;
    bool m_EngineTime = true;
    bool m_Failing = false;
    bool m_ChangedSinceFailure = false;
    Engine::FileCommit::Failure m_LastFailure = Engine::FileCommit::Failure::None;
    bool m_Disabled = false;

    // Shared with the worker thread.
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    Job m_Job;
    std::string m_JobJournal;
    std::optional<Outcome> m_Done;
    bool m_Stop = false;
    std::thread m_Worker;
};

}  // namespace KavoFramWork
