#pragma once

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace KestinGame::Pelko {

// Writes the JPEG files derived from a picture (its copies for the finish view and for saving) on
// a worker, so that a board's start waits for neither the encoding nor the disk. The pixels are
// handed over and freed once written; a file being written counts as there.
class DerivedImageWriter {
public:
    // Encodes rows from the top at the quality and writes them to the path on a worker.
    static void Write(std::string path, int width, int height, std::vector<Engine::Color32> pixels,
                      int quality);
    // True while a write to the path is queued or running.
    static bool IsWriting(const std::string& path);
    // Returns once every write started has ended: before the views that read the files open.
    static void WaitAll();

private:
    struct Ticket;

    static std::mutex s_Lock;
    static std::condition_variable s_Ended;
    static std::set<std::string> s_Writing;
};

}  // namespace KestinGame::Pelko
