/*
 * Gathers changed files on the main thread and writes them as one commit at a time on a worker
 * thread. Marks and puts collect in m_Marked and m_Pending; the per-frame Step turns them into
 * entries once a commit is due, Launch hands these over, and Finish, back on the main thread,
 * records the landed digests or makes the entries pending again. m_Busy holds from Begin to
 * Finish, and a new commit may begin only after the last one is finished. m_Lock guards the
 * handover fields, m_Job and m_Done among them, while the pending and landed maps stay with the
 * main thread.
 */
#include "framework/core/persistence/SaveCommitter.h"

#include <algorithm>
#include <chrono>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/persistence/FileUtil.h"

namespace KavoFramWork {

namespace {

using Engine::FileCommit;

// Flushes that mark further sources (a record that updates the player's list) are followed this
// many rounds within one commit.
constexpr int kCollectRounds = 8;

std::string JournalPath() {
    return Engine::Application::GetPersistentDataPath() + "/" + FileCommit::kJournalName;
}

// What a path's content is known by: the MD5 of its bytes, empty for no file.
std::string Digest(const std::optional<std::string>& bytes) {
    // An empty digest stands for an absent file, so a file that exists but yields no MD5 gets "-"
    // to stay distinct from it.
    return bytes ? MD5Helper::ComputeMD5FromBytes(std::string_view(*bytes)).value_or("-") : std::string();
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FileUtil::StorageFailure ToStorageFailure(FileCommit::Failure failure) {
    return failure == FileCommit::Failure::DiskFull ? FileUtil::StorageFailure::DiskFull
                                                    : FileUtil::StorageFailure::NotWritable;
}

}  // namespace

// The state is shared so that the committer can hold it weakly: a mark whose state is gone by
// collection time simply lapses.
SaveSource::SaveSource(Flush flush) : m_State(std::make_shared<State>()) {
    m_State->flush = std::move(flush);
}

// With a committer the flush is put off until collection, so many marks in between cost one flush.
void SaveSource::MarkChanged() {
    if (SaveCommitter* committer = SaveCommitter::Get()) {
        committer->Mark(m_State);
        return;
    }
    // No running engine: written at once.
    for (FileCommit::Change& change : m_State->flush()) {
        SaveCommitter::Put(change.path, std::move(change.bytes));
    }
}

SaveCommitter* SaveCommitter::Get() {
    // The runtime is tested first, so Instance() is asked for only while an engine is running.
    return Engine::Runtime::CurrentOrNull() != nullptr ? Instance() : nullptr;
}

void SaveCommitter::Put(const std::string& path, std::optional<std::string> bytes) {
    if (SaveCommitter* committer = Get()) {
        committer->PutContent(path, {std::move(bytes), {}});
        return;
    }
    FileCommit::Result result = FileCommit::Apply({{path, std::move(bytes)}}, JournalPath());
    if (!result.Ok()) {
        Engine::Log::Error("SaveCommitter: " + path + " could not be saved: " + result.error);
        FileUtil::ReportStorageFailure(ToStorageFailure(result.failure));
    }
}

void SaveCommitter::PutMade(const std::string& path, Make make) {
    if (SaveCommitter* committer = Get()) {
        // The empty bytes do not mean a deletion here: Resolved() prefers the maker whenever there
        // is one.
        committer->PutContent(path, {std::nullopt, std::move(make)});
        return;
    }
    Put(path, make());
}

// Sets the default writer and clock, replacing any set before. The worker thread is not started
// here but by the first Launch.
void SaveCommitter::OnInit() {
    m_Writer = &FileCommit::Apply;
    m_Clock = &SteadySeconds;
    StartRoutine(Pump());
}

void SaveCommitter::OnApplicationQuit() {
    CommitNow();
}

void SaveCommitter::OnDestroy() {
    // The sources' owners may be half torn down by now: only what is pending lands.
    if (!m_Disabled) {
        // The commit under way must be finished first: if it failed, its entries return to
        // m_Pending and join the last write below.
        if (m_Busy) {
            Finish(*TakeOutcome(true));
        }
        // With no marks left, Collect calls no source's flush and takes just what is already in
        // m_Pending.
        m_Marked.clear();
        if (std::vector<Entry> entries = Collect(); !entries.empty()) {
            Finish(Write(*Begin(std::move(entries)), JournalPath(), m_Writer));
        }
    }
    // Comes last because waiting for an outcome above needs the worker alive.
    StopWorker();
}

Engine::Routine SaveCommitter::Pump() {
    while (true) {
        Step();
        co_await Engine::NextFrame{};
    }
}

void SaveCommitter::Mark(const std::shared_ptr<SaveSource::State>& source) {
    if (m_Disabled || !source) {
        return;
    }
    m_ChangedSinceFailure = true;
    source->changed = true;
    // Each source is listed once per round, however often it is marked.
    bool listed = std::any_of(m_Marked.begin(), m_Marked.end(),
                              [&](const auto& held) { return held.lock() == source; });
    if (!listed) {
        m_Marked.push_back(source);
    }
}

void SaveCommitter::PutContent(const std::string& path, Content content) {
    if (m_Disabled || path.empty()) {
        return;
    }
    m_ChangedSinceFailure = true;
    // One content is kept per path, so several changes between commits end as one write of the
    // newest.
    m_Pending[path] = std::move(content);
}

bool SaveCommitter::IsPending() const {
    return m_Busy || !m_Pending.empty() ||
           std::any_of(m_Marked.begin(), m_Marked.end(),
                       [](const auto& source) { return !source.expired(); });
}

// Example with a commit that started at second 10 and failed: without a new change it is due again
// at 15, with a change at 12 it is due at once, and with a change at 10.5 it waits until 11.
bool SaveCommitter::IsDue() const {
    if (m_Busy || !IsPending()) {
        return false;
    }
    double sinceStart = SinceLastStart();
    if (sinceStart < kCommitGap) {
        return false;
    }
    return !m_Failing || m_ChangedSinceFailure || sinceStart >= kRetryGap;
}

double SaveCommitter::SinceLastStart() const {
    double since = m_Clock() - m_LastStart;
    if (m_EngineTime) {
        // The larger of the two elapsed times counts, so a gap ends as soon as either clock has
        // passed it.
        since = std::max(since, static_cast<double>(Engine::Time::UnscaledTime()) - m_LastStartEngine);
    }
    return since;
}

void SaveCommitter::MarkStart() {
    ++m_CommitsStarted;
    m_LastStart = m_Clock();
    m_LastStartEngine = Engine::Time::UnscaledTime();
    // Cleared at the start and not at the end, so a change that arrives during a write still
    // speeds up the retry if that write fails.
    m_ChangedSinceFailure = false;
}

void SaveCommitter::Step() {
    // Finishing first clears m_Busy, which lets the next commit start within the same step.
    if (m_Busy) {
        if (std::optional<Outcome> outcome = TakeOutcome(false)) {
            Finish(*outcome);
        }
    }
    if (IsDue()) {
        // Flushes may yield no files; then no start is recorded and the gap is not used up.
        if (std::vector<Entry> entries = Collect(); !entries.empty()) {
            Launch(std::move(entries));
        }
    }
}

// Moves the files of marked sources into m_Pending. Marks still left after the last round stay in
// m_Marked for the next collection.
void SaveCommitter::FlushSources() {
    for (int round = 0; round < kCollectRounds && !m_Marked.empty(); ++round) {
        std::vector<std::weak_ptr<SaveSource::State>> marked;
        // The list is swapped out because a flush may mark sources, which would otherwise grow the
        // vector being walked.
        marked.swap(m_Marked);
        for (const std::weak_ptr<SaveSource::State>& held : marked) {
            std::shared_ptr<SaveSource::State> source = held.lock();
            // A source marked again by another's flush before its own turn is in both lists; its
            // cleared flag makes the next round skip it.
            if (!source || !source->changed) {
                continue;
            }
            // Cleared before the flush, so a mark made during it is not lost.
            source->changed = false;
            for (Change& change : source->flush()) {
                PutContent(change.path, {std::move(change.bytes), {}});
            }
        }
    }
}

std::optional<std::optional<std::string>> SaveCommitter::Peek(const std::string& path) {
    FlushSources();
    // Pending content is newer than content in flight, so it is looked up first. A maker runs here
    // on the calling thread, and again when the commit is written.
    if (auto found = m_Pending.find(path); found != m_Pending.end()) {
        return found->second.Resolved();
    }
    if (!m_InFlight) {
        return std::nullopt;
    }
    auto inFlight = std::find_if(m_InFlight->begin(), m_InFlight->end(),
                                 [&](const Entry& entry) { return entry.path == path; });
    if (inFlight != m_InFlight->end()) {
        return inFlight->content.Resolved();
    }
    return std::nullopt;
}

std::vector<SaveCommitter::Entry> SaveCommitter::Collect() {
    FlushSources();
    std::vector<Entry> entries;
    entries.reserve(m_Pending.size());
    for (auto& [path, content] : m_Pending) {
        // The landed digest is copied into the entry so the worker never touches m_Landed. A path
        // without one carries none, which differs from the empty digest of an absent file.
        auto landed = m_Landed.find(path);
        entries.push_back({path, std::move(content),
                           landed != m_Landed.end() ? std::optional(landed->second) : std::nullopt});
    }
    m_Pending.clear();
    return entries;
}

SaveCommitter::Job SaveCommitter::Begin(std::vector<Entry> entries) {
    m_Busy = true;
    // Kept until Finish, for Peek to read and for a failure to restore; it is const because the
    // worker may be reading it too.
    m_InFlight = std::make_shared<const std::vector<Entry>>(std::move(entries));
    return m_InFlight;
}

// Uses nothing but its arguments, so it can run on the worker or, for CommitNow and OnDestroy, on
// the calling thread.
SaveCommitter::Outcome SaveCommitter::Write(const std::vector<Entry>& entries, const std::string& journalPath,
                                            const Writer& writer) {
    Outcome outcome;
    std::vector<Change> changes;
    for (const Entry& entry : entries) {
        std::optional<std::string> bytes = entry.content.Resolved();
        std::string digest = Digest(bytes);
        // An unknown landed digest differs from every digest, so such a path is always written;
        // deleting a path known to be absent compares empty with empty and is skipped.
        if (entry.landed != digest) {
            changes.push_back({entry.path, std::move(bytes)});
            outcome.written.emplace_back(entry.path, std::move(digest));
        }
    }
    if (!changes.empty()) {
        outcome.result = writer(changes, journalPath);
    }
    return outcome;
}

void SaveCommitter::Launch(std::vector<Entry> entries) {
    MarkStart();
    Job job = Begin(std::move(entries));
    {
        std::lock_guard lock(m_Lock);
        m_Job = std::move(job);
        // The path is read here on the main thread and handed over as a copy.
        m_JobJournal = JournalPath();
        if (!m_Worker.joinable()) {
            m_Stop = false;
            m_Worker = std::thread([this] { WorkerLoop(); });
        }
    }
    m_Wake.notify_all();
}

void SaveCommitter::WorkerLoop() {
    std::unique_lock lock(m_Lock);
    while (true) {
        // One condition variable serves both directions, a new job and a finished outcome, hence
        // the predicates and notify_all.
        m_Wake.wait(lock, [this] { return m_Stop || m_Job != nullptr; });
        // Stopping ends the loop only when no job is left, so one already handed over is still
        // written.
        if (!m_Job) {
            return;
        }
        Job job = std::move(m_Job);
        std::string journal = m_JobJournal;
        Writer writer = m_Writer;
        // Writing without the lock keeps the per-frame TakeOutcome from waiting for the disk.
        lock.unlock();
        Outcome outcome = Write(*job, journal, writer);
        // Dropped before the outcome is published, so the worker holds no reference to the entries
        // once the main thread sees it.
        job.reset();
        lock.lock();
        m_Done = std::move(outcome);
        m_Wake.notify_all();
    }
}

// Waiting is valid only while m_Busy is set for a launched job; otherwise no outcome would ever
// arrive.
std::optional<SaveCommitter::Outcome> SaveCommitter::TakeOutcome(bool wait) {
    std::unique_lock lock(m_Lock);
    if (wait) {
        m_Wake.wait(lock, [this] { return m_Done.has_value(); });
    }
    std::optional<Outcome> outcome = std::move(m_Done);
    // Moving from an optional leaves it engaged, so without the reset the same outcome would be
    // taken twice.
    m_Done.reset();
    return outcome;
}

void SaveCommitter::Finish(const Outcome& outcome) {
    m_Busy = false;
    const Job job = std::move(m_InFlight);
    m_InFlight.reset();
    const Result& result = outcome.result;
    if (result.Ok()) {
        for (const auto& [path, digest] : outcome.written) {
            m_Landed[path] = digest;
        }
        if (m_Failing) {
            Engine::Log::Info("SaveCommitter: the player's data is saved again");
        }
        m_Failing = false;
        m_LastFailure = FileCommit::Failure::None;
        return;
    }
    for (const auto& written : outcome.written) {
        // With the digest forgotten, the next commit writes these paths whatever their content.
        m_Landed.erase(written.first);
    }
    for (const Entry& entry : *job) {
        m_Pending.try_emplace(entry.path, entry.content);  // a newer change wins
    }
    // Logged once per run of failures, while the handlers below hear of each one.
    if (!m_Failing) {
        Engine::Log::Error("SaveCommitter: " + std::to_string(outcome.written.size()) +
                           " files of the player's data could not be saved (" + result.error +
                           "); nothing was replaced, and they stay pending");
    }
    m_Failing = true;
    m_LastFailure = result.failure;
    FileUtil::ReportStorageFailure(ToStorageFailure(result.failure));
}

bool SaveCommitter::CommitNow() {
    if (m_Disabled) {
        return false;
    }
    if (m_Busy) {
        Finish(*TakeOutcome(true));
    }
    std::vector<Entry> entries = Collect();
    // With nothing to write, the answer reflects whether the last commit failed.
    if (entries.empty()) {
        return !m_Failing;
    }
    MarkStart();
    Outcome outcome = Write(*Begin(std::move(entries)), JournalPath(), m_Writer);
    Finish(outcome);
    return outcome.result.Ok();
}

void SaveCommitter::Disable(const std::string& reason) {
    if (m_Disabled) {
        return;
    }
    // The running commit is completed before the flag is set; entries it returns on failure are
    // dropped with the rest below.
    if (m_Busy) {
        Finish(*TakeOutcome(true));
    }
    m_Disabled = true;
    m_Pending.clear();
    m_Marked.clear();
    Engine::Log::Warning("SaveCommitter: nothing is saved in this run: " + reason);
}

void SaveCommitter::StopWorker() {
    {
        std::lock_guard lock(m_Lock);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) {
        m_Worker.join();
    }
}

}  // namespace KavoFramWork
