#include "engine/render/TextureStream.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/JpegRowDecoder.h"
#include "engine/render/MipStream.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

namespace {

// Rows of the picture from the top, packed RGBA.
struct Band {
    int firstRow = 0;
    int rows = 0;
    std::vector<std::uint8_t> bytes;
};

// What the decoding worker and the writing caller share.
struct Shared {
    explicit Shared(std::span<const std::uint8_t> bytes) : jpeg(bytes) {}

    std::span<const std::uint8_t> jpeg;
    std::atomic<bool> claimed{false};  // the decode was taken, by a worker or by the caller
    std::mutex lock;
    std::condition_variable changed;
    std::deque<Band> bands;
    bool ended = false;    // every band was queued, or the decode gave up
    bool stopped = false;  // the writer gave up: the decode stops
    std::string failure;   // why the decode gave up
};

using Emit = std::function<bool(int firstRow, int rows, std::span<const std::uint8_t> bytes)>;

// Decodes the JPEG band by band into `emit`, which answers whether to go on; why it failed, empty
// when every row came.
std::string DecodeBands(std::span<const std::uint8_t> jpeg, const Emit& emit) {
    JpegRowDecoder decoder;
    if (!decoder.Open(jpeg, JpegRowDecoder::Layout::Rgba)) {
        return decoder.Error();
    }
    const auto stride = static_cast<std::size_t>(decoder.GetWidth()) * 4;
    std::vector<std::uint8_t> band(stride * TextureStream::kBandRows);
    std::vector<JSAMPROW> rows;
    for (int row = 0; row < TextureStream::kBandRows; ++row) {
        rows.push_back(band.data() + stride * row);
    }
    int firstRow = 0;
    for (int read = decoder.Read(rows.data(), TextureStream::kBandRows); read != 0;
         read = decoder.Read(rows.data(), TextureStream::kBandRows)) {
        if (read < 0) {
            return decoder.Error();
        }
        if (!emit(firstRow, read, std::span<const std::uint8_t>(band.data(), stride * read))) {
            return "the texture's storage took no more rows";
        }
        firstRow += read;
    }
    return {};
}

// The worker's side: bands queued for the caller, at most kMostBandsWaiting at a time.
void DecodeOnWorker(const std::shared_ptr<Shared>& shared) {
    if (shared->claimed.exchange(true)) {
        return;  // the caller decodes it
    }
    std::string failure;
    try {
        failure = DecodeBands(shared->jpeg, [&](int firstRow, int rows, std::span<const std::uint8_t> bytes) {
            std::unique_lock hold(shared->lock);
            shared->changed.wait(hold, [&] {
                return shared->stopped || shared->bands.size() < TextureStream::kMostBandsWaiting;
            });
            if (shared->stopped) {
                return false;
            }
            shared->bands.push_back({firstRow, rows, {bytes.begin(), bytes.end()}});
            shared->changed.notify_all();
            return true;
        });
    } catch (const std::exception& error) {
        failure = error.what();  // out of memory: the caller is told, never left waiting
    }
    std::lock_guard hold(shared->lock);
    shared->failure = std::move(failure);
    shared->ended = true;
    shared->changed.notify_all();
}

// The caller's side: each band into the first level and, through the stream, into the smaller ones.
class LevelWriter {
public:
    LevelWriter(Texture2D& texture, int width, int height)
        : m_Texture(texture),
          m_Height(height),
          m_Mips(width, height, 4, TextureStream::kBandRows,
                 [this](int level, int firstRow, int rows, std::span<const std::uint8_t> bytes) {
                     m_Written = m_Written && m_Texture.WriteRows(level, firstRow, rows, bytes);
                 }) {}
    LevelWriter(const LevelWriter&) = delete;
    LevelWriter& operator=(const LevelWriter&) = delete;

    bool Write(int firstRow, int rows, std::span<const std::uint8_t> bytes) {
        m_Written = m_Written && m_Texture.WriteRows(0, firstRow, rows, bytes);
        if (m_Written) {
            m_Mips.Add(bytes, rows);
            m_Rows = firstRow + rows;
        }
        return m_Written;
    }
    bool IsComplete() const { return m_Written && m_Rows == m_Height && m_Mips.IsComplete(); }

private:
    Texture2D& m_Texture;
    int m_Height;
    int m_Rows = 0;
    bool m_Written = true;
    MipStream m_Mips;
};

// Has the worker's decode stop and waits until it has: it reads the caller's bytes.
void StopWorker(Shared& shared) {
    std::unique_lock hold(shared.lock);
    shared.stopped = true;
    shared.changed.notify_all();
    shared.changed.wait(hold, [&] { return shared.ended; });
}

// Takes the worker's bands as they come until the decode ends; why it failed, empty when it did not.
std::string WriteWorkersBands(Shared& shared, LevelWriter& writer) {
    while (true) {
        std::unique_lock hold(shared.lock);
        shared.changed.wait(hold, [&] { return shared.ended || !shared.bands.empty(); });
        if (shared.bands.empty()) {
            return shared.failure;
        }
        Band band = std::move(shared.bands.front());
        shared.bands.pop_front();
        shared.changed.notify_all();
        hold.unlock();
        if (!writer.Write(band.firstRow, band.rows, band.bytes)) {
            StopWorker(shared);
            return "the texture's storage took no more rows";
        }
    }
}

}  // namespace

Texture2D* TextureStream::DecodeJpeg(std::span<const std::uint8_t> jpeg, std::string name) {
    std::optional<Vector2Int> size = ImageCodec::DecodeSize(jpeg);
    if (!size || RenderPipeline::Get().GetBackend() == nullptr) {
        return Texture2D::Decode(jpeg, std::move(name));  // which logs why it cannot
    }
    auto shared = std::make_shared<Shared>(jpeg);
    ThreadPool::Shared().Enqueue([shared] { DecodeOnWorker(shared); });
    Texture2D* texture = Texture2D::Reserve(size->x, size->y, name);  // while the worker decodes
    LevelWriter writer(*texture, size->x, size->y);
    const bool byWorker = shared->claimed.exchange(true);  // else no worker took it: decoded here
    std::string failure;
    try {
        failure = byWorker
                      ? WriteWorkersBands(*shared, writer)
                      : DecodeBands(jpeg, [&](int firstRow, int rows, std::span<const std::uint8_t> bytes) {
                            return writer.Write(firstRow, rows, bytes);
                        });
    } catch (const std::exception& error) {
        failure = error.what();  // out of memory: a picture not made, never an escaped throw
        if (byWorker) {
            StopWorker(*shared);
        }
    }
    if (!failure.empty() || !writer.IsComplete()) {
        Log::Error("TextureStream: '" + name + "' not made: " + (failure.empty() ? "rows missing" : failure));
        Object::DestroyImmediate(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace Engine
