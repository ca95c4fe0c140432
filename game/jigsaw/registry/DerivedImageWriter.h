#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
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
    // Encodes a JPEG again at the quality, a band of rows at a time, and writes it to the path on
    // a worker: the copy of a picture at its own size without its pixels held.
    static void Transcode(std::string path, std::vector<std::uint8_t> jpeg, int quality);
    // True while a write to the path is queued or running.
    static bool IsWriting(const std::string& path);
    // Returns once every write started has ended: before the views that read the files open.
    static void WaitAll();

private:
    struct Ticket;

    // Runs the encoding on a worker and writes its bytes; nothing when the file is on its way.
    static void Start(std::string path, std::function<std::vector<std::uint8_t>()> encode);

    static std::mutex s_Lock;
    static std::condition_variable s_Ended;
    static std::set<std::string> s_Writing;
};

}  // namespace KestinGame::Pelko
