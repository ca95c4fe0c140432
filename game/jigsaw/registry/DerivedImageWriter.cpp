/*
 * Runs file writes on the shared thread pool and keeps each path in s_Writing until its write has
 * ended. A path is claimed on the caller's thread before its job is queued, so IsWriting and
 * WaitAll see it at once; the Ticket held by the job gives the claim back and wakes the waiters.
 * s_Lock guards only the set and is not held during encoding or disk work.
 */
#include "game/jigsaw/registry/DerivedImageWriter.h"

#include <functional>
#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/JpegTranscoder.h"
#include "framework/core/persistence/FileUtil.h"

namespace KestinGame::Pelko {

std::mutex DerivedImageWriter::s_Lock;
std::condition_variable DerivedImageWriter::s_Ended;
std::multiset<std::string> DerivedImageWriter::s_Writing;

// A write's place in the set of files on their way: given up when the write ends, or when its job
// is dropped unrun (a pool that stops).
struct DerivedImageWriter::Ticket {
    std::string path;
    ~Ticket() {
        std::lock_guard lock(s_Lock);
        // Erasing through the iterator removes one entry. A path claimed twice stays listed until
        // its second write ends, while erasing by value would drop both claims. Each ticket needs
        // exactly one earlier Claim of its path.
        s_Writing.erase(s_Writing.find(path));
        s_Ended.notify_all();
    }
};

bool DerivedImageWriter::Claim(const std::string& path, bool unlessOnItsWay) {
    // The test and the insert share one lock, so two callers cannot both take the same path.
    std::lock_guard lock(s_Lock);
    if (unlessOnItsWay && s_Writing.contains(path)) {
        return false;
    }
    s_Writing.insert(path);
    return true;
}

void DerivedImageWriter::Start(std::string path, std::function<void(const std::string&)> write) {
    auto ticket = std::make_shared<Ticket>();
    ticket->path = std::move(path);
    Engine::ThreadPool::Shared().Enqueue([ticket, write = std::move(write)]() mutable {
        write(ticket->path);
        write = nullptr;  // what it holds goes before the path is given up
        ticket.reset();
    });
}

void DerivedImageWriter::Write(std::vector<Copy> copies, int width, int height,
                               std::vector<Engine::Color32> pixels) {
    // The jobs share one pixel buffer, which is freed when the last of them lets go of it.
    auto owned = std::make_shared<const std::vector<Engine::Color32>>(std::move(pixels));
    for (Copy& copy : copies) {
        if (!Claim(copy.path, true)) {
            continue;  // the same file is on its way
        }
        Start(std::move(copy.path), [owned, width, height, side = copy.side,
                                     quality = copy.quality](const std::string& path) mutable {
            std::vector<std::uint8_t> bytes;
            if (side == width && side == height) {
                bytes = Engine::ImageCodec::EncodeJpeg(owned->data(), width, height, quality);
            } else {
                std::vector<Engine::Color32> scaled =
                    Engine::ImageCodec::Scale(*owned, width, height, side, side);
                owned.reset();  // the picture's pixels go before the encoding and the disk
                bytes = Engine::ImageCodec::EncodeJpeg(scaled.data(), side, side, quality);
            }
            owned.reset();
            WriteEncoded(path, bytes);
        });
    }
}

void DerivedImageWriter::WriteFromJpeg(std::vector<Copy> copies, std::vector<std::uint8_t> jpeg) {
    std::vector<std::shared_ptr<Ticket>> tickets;
    // Keeps tickets[i] matched to copies[i]: of A, B and C with B already on its way, both lists
    // end as A, C.
    std::erase_if(copies, [&tickets](const Copy& copy) {
        if (!Claim(copy.path, true)) {
            return true;  // the same file is on its way
        }
        tickets.push_back(std::make_shared<Ticket>());
        tickets.back()->path = copy.path;
        return false;
    });
    if (copies.empty()) {
        return;
    }
    // One copy after another on one worker: what one holds is gone before the next is made.
    Engine::ThreadPool::Shared().Enqueue(
        [copies = std::move(copies), tickets = std::move(tickets), jpeg = std::move(jpeg)]() mutable {
            for (std::size_t i = 0; i < copies.size(); ++i) {
                WriteEncoded(copies[i].path, CopyOfJpeg(jpeg, copies[i].side, copies[i].quality));
                // Gives up each path as soon as its own file is done, so IsWriting does not report
                // it while later copies are made.
                tickets[i].reset();
            }
        });
}

std::vector<std::uint8_t> DerivedImageWriter::CopyOfJpeg(std::span<const std::uint8_t> jpeg, int side,
                                                         int quality) {
    std::optional<Engine::Vector2Int> size = Engine::ImageCodec::DecodeSize(jpeg);
    // A 1024 JPEG asked for at 1024 is transcoded, while one asked for at 256 is decoded to at
    // least 256 and then scaled. An unreadable size falls through to the decoder, whose failure
    // gives an empty result.
    if (size && size->x == side && size->y == side) {
        return Engine::JpegTranscoder::Transcode(jpeg, quality);
    }
    std::optional<Engine::DecodedImage> decoded = Engine::ImageCodec::DecodeJpegAtLeast(jpeg, side, side);
    if (!decoded) {
        return {};
    }
    std::vector<Engine::Color32> scaled =
        Engine::ImageCodec::Scale(decoded->pixels, decoded->width, decoded->height, side, side);
    decoded.reset();
    return scaled.empty() ? std::vector<std::uint8_t>{}
                          : Engine::ImageCodec::EncodeJpeg(scaled.data(), side, side, quality);
}

void DerivedImageWriter::WriteEncoded(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Empty bytes mark a failed encoding; nothing is written, so a file already at the path is
    // left as it was.
    if (bytes.empty()) {
        Engine::Log::Error("DerivedImageWriter: " + path + " could not be encoded");
    } else {
        KavoFramWork::FileUtil::WriteAllBytes(path, bytes);
    }
}

void DerivedImageWriter::WriteFile(std::string path, KavoFramWork::Bytes bytes) {
    // Claimed even if the path is already on its way, because these bytes are new and must be
    // written.
    Claim(path, false);
    auto owned = std::make_shared<const KavoFramWork::Bytes>(std::move(bytes));
    Start(std::move(path),
          [owned](const std::string& target) { KavoFramWork::FileUtil::WriteAllBytes(target, *owned); });
}

void DerivedImageWriter::WaitAll() {
    std::unique_lock lock(s_Lock);
    // Blocks the calling thread. A job must not call this while it holds its own ticket, or it
    // would wait for itself.
    s_Ended.wait(lock, [] { return s_Writing.empty(); });
}

bool DerivedImageWriter::IsWriting(const std::string& path) {
    std::lock_guard lock(s_Lock);
    return s_Writing.contains(path);
}

}  // namespace KestinGame::Pelko
