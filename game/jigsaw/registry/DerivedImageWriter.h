#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "framework/core/crypto/Bytes.h"

namespace KestinGame::Pelko {

// Writes a picture's files on workers, so that a board's start waits for neither the encoding nor
// the disk: the downloaded picture file, and the JPEG copies derived from its picture (for the
// finish view and for saving). The pixels are handed over and freed once written; a file being
// written counts as there.
class DerivedImageWriter {
public:
    // One derived copy: a square of the side at the JPEG quality.
    struct Copy {
        std::string path;
        int side = 0;
        int quality = 0;
    };

    // Scales the pixels (rows from the top) to each copy's side, encodes and writes them, each on a
    // worker; a copy whose file is already on its way is left out.
    static void Write(std::vector<Copy> copies, int width, int height, std::vector<Engine::Color32> pixels);
    // Makes each copy from the picture's JPEG on a worker, without its full pixels held: one at the
    // picture's own size encoded again a band of rows at a time, a smaller one decoded at a reduced
    // scale and scaled; a copy whose file is already on its way is left out.
    static void WriteFromJpeg(std::vector<Copy> copies, std::vector<std::uint8_t> jpeg);
    // Writes the bytes to the path on a worker.
    static void WriteFile(std::string path, KavoFramWork::Bytes bytes);
    // True while a write to the path is queued or running.
    static bool IsWriting(const std::string& path);
    // Returns once every write started has ended: before the views that read the files open.
    static void WaitAll();

private:
    struct Ticket;

    // Counts the path as on its way; with unlessOnItsWay, false when it already is.
    static bool Claim(const std::string& path, bool unlessOnItsWay);
    // Runs the write on a worker; the claimed path is given up when it ends or is dropped unrun.
    static void Start(std::string path, std::function<void(const std::string&)> write);
    // A copy of the JPEG as a square of the side at the quality; empty when it cannot be made.
    static std::vector<std::uint8_t> CopyOfJpeg(std::span<const std::uint8_t> jpeg, int side, int quality);
    // Writes encoded bytes to the path; logs an encoding that gave nothing.
    static void WriteEncoded(const std::string& path, const std::vector<std::uint8_t>& bytes);

    static std::mutex s_Lock;
    static std::condition_variable s_Ended;
    static std::multiset<std::string> s_Writing;
};

}  // namespace KestinGame::Pelko
