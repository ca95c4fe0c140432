#include "game/jigsaw/registry/DerivedImageWriter.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/JpegTranscoder.h"
#include "framework/core/persistence/FileUtil.h"

namespace KestinGame::Pelko {

std::mutex DerivedImageWriter::s_Lock;
std::condition_variable DerivedImageWriter::s_Ended;
std::set<std::string> DerivedImageWriter::s_Writing;

// A write's place in the set of files on their way: given up when the write ends, or when its job
// is dropped unrun (a pool that stops).
struct DerivedImageWriter::Ticket {
    std::string path;
    ~Ticket() {
        std::lock_guard lock(s_Lock);
        s_Writing.erase(path);
        s_Ended.notify_all();
    }
};

void DerivedImageWriter::Write(std::string path, int width, int height, std::vector<Engine::Color32> pixels,
                               int quality) {
    auto owned = std::make_shared<std::vector<Engine::Color32>>(std::move(pixels));
    Start(std::move(path), [width, height, owned, quality]() mutable {
        std::vector<std::uint8_t> bytes =
            Engine::ImageCodec::EncodeJpeg(owned->data(), width, height, quality);
        owned.reset();
        return bytes;
    });
}

void DerivedImageWriter::Transcode(std::string path, std::vector<std::uint8_t> jpeg, int quality) {
    auto owned = std::make_shared<std::vector<std::uint8_t>>(std::move(jpeg));
    Start(std::move(path), [owned, quality]() mutable {
        std::vector<std::uint8_t> bytes = Engine::JpegTranscoder::Transcode(*owned, quality);
        owned.reset();
        return bytes;
    });
}

void DerivedImageWriter::Start(std::string path, std::function<std::vector<std::uint8_t>()> encode) {
    {
        std::lock_guard lock(s_Lock);
        if (!s_Writing.insert(path).second) {
            return;  // the same file is on its way
        }
    }
    auto ticket = std::make_shared<Ticket>();
    ticket->path = std::move(path);
    Engine::ThreadPool::Shared().Enqueue([ticket, encode = std::move(encode)]() mutable {
        std::vector<std::uint8_t> bytes = encode();
        encode = nullptr;  // what it held goes before the disk write
        if (bytes.empty()) {
            Engine::Log::Error("DerivedImageWriter: " + ticket->path + " could not be encoded");
        } else {
            KavoFramWork::FileUtil::WriteAllBytes(ticket->path, bytes);
        }
        ticket.reset();
    });
}

void DerivedImageWriter::WaitAll() {
    std::unique_lock lock(s_Lock);
    s_Ended.wait(lock, [] { return s_Writing.empty(); });
}

bool DerivedImageWriter::IsWriting(const std::string& path) {
    std::lock_guard lock(s_Lock);
    return s_Writing.contains(path);
}

}  // namespace KestinGame::Pelko
