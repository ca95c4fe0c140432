#include "game/jigsaw/registry/DerivedImageWriter.h"

#include <functional>
#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/ImageCodec.h"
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
        s_Writing.erase(s_Writing.find(path));
        s_Ended.notify_all();
    }
};

bool DerivedImageWriter::Claim(const std::string& path, bool unlessOnItsWay) {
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
    auto owned = std::make_shared<const std::vector<Engine::Color32>>(std::move(pixels));
    for (Copy& copy : copies) {
        if (!Claim(copy.path, true)) {
            continue;  // the same file is on its way
        }
        Start(std::move(copy.path), [owned, width, height, side = copy.side,
                                     quality = copy.quality](const std::string& path) {
            bool same = side == width && side == height;
            std::vector<Engine::Color32> scaled =
                same ? std::vector<Engine::Color32>{}
                     : Engine::ImageCodec::Scale(*owned, width, height, side, side);
            std::vector<std::uint8_t> bytes = Engine::ImageCodec::EncodeJpeg(
                same ? owned->data() : scaled.data(), same ? width : side, same ? height : side, quality);
            if (bytes.empty()) {
                Engine::Log::Error("DerivedImageWriter: " + path + " could not be encoded");
            } else {
                KavoFramWork::FileUtil::WriteAllBytes(path, bytes);
            }
        });
    }
}

void DerivedImageWriter::WriteFile(std::string path, KavoFramWork::Bytes bytes) {
    Claim(path, false);
    auto owned = std::make_shared<const KavoFramWork::Bytes>(std::move(bytes));
    Start(std::move(path),
          [owned](const std::string& target) { KavoFramWork::FileUtil::WriteAllBytes(target, *owned); });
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
