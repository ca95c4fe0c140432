#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Writes and deletes several files so that either all of it lands or none of it does. Each new
// content goes to a temporary file beside its path and is flushed; a journal naming every step is
// written atomically; then the temporaries are renamed over their paths, the deletions made, and
// the journal removed. A process that ends after the journal was written finishes the steps at
// its next start (Recover); one that ends before leaves only temporaries, which
// SafeFile::RemoveStaleTemporaries clears, and every old file as it was.
class FileCommit {
public:
    // The journal's name in the persistent data folder.
    static constexpr const char* kJournalName = ".save-journal";
    // A whole new content of the path, or none to delete it.
    struct Change {
        std::string path;
        std::optional<std::string> bytes;
    };
    enum class Failure {
        None,
        // The disk or quota is full, or a file is over the size limit.
        DiskFull,
        // Anything else: no permission, a read-only file system, a folder that is a file.
        NotWritable,
    };
    struct Result {
        Failure failure = Failure::None;
        std::string error;
        bool Ok() const { return failure == Failure::None; }
    };

    // Lands the changes together; one change needs no journal. On failure no old file has been
    // replaced or deleted (a failure while renaming leaves the journal for the next start).
    static Result Apply(const std::vector<Change>& changes, const std::string& journalPath);
    // Finishes the commit that the journal describes, if there is one, and removes the journal.
    // Only steps on paths inside the roots are taken; a journal that does not read is dropped.
    static void Recover(const std::string& journalPath, const std::vector<std::string>& roots);

private:
    static Result ApplyOne(const Change& change);
    static Result Fail(int code);
    static bool WriteJournal(const std::vector<Change>& changes, const std::vector<std::string>& temporaries,
                             const std::string& journalPath, int& code);
    static bool IsInside(const std::string& path, const std::vector<std::string>& roots);
};

}  // namespace Engine
