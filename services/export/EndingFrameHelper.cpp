/*
 * Keeps the two folders of ending frames filled. OnInit looks on disk and sets NeedLoad; while it
 * is true, CheckLoadEndingFrame empties the folders and asks EndingFrameLoader for a blob. The
 * blob comes back to OnEndinfFrameLoadFinish, which splits it on a worker, looks on disk again and
 * posts the new NeedLoad to the main queue. The split first maps the whole blob into spans and
 * writes files only when each bound holds.
 */
#include "services/export/EndingFrameHelper.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/core/kernel/TaskHelper.h"
#include "framework/core/persistence/FileUtil.h"
#include "services/export/EndingFrameLoader.h"

namespace KestinGame {

namespace {

// One frame's bytes inside the blob.
struct FrameSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Reads forward through a blob it only refers to, so the bytes must outlive the reader. m_pos
// never passes the blob's size, which keeps the unsigned subtractions below from wrapping.
class BlobReader {
public:
    explicit BlobReader(const KavoFramWork::Bytes& bytes) : m_bytes(bytes) {}

    std::optional<std::int32_t> ReadInt32() {
        if (m_bytes.size() - m_pos < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        // Starts at the highest byte, as the lowest comes first in the blob: bytes 2, 1, 0, 0 give
        // 258. The value is built unsigned so that the shifts cannot overflow a signed number.
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | m_bytes[m_pos + static_cast<std::size_t>(i)];
        }
        m_pos += 4;
        return static_cast<std::int32_t>(value);
    }
    std::optional<FrameSpan> ReadFrame() {
        std::optional<std::int32_t> length = ReadInt32();
        // Compared with the bytes left after the length field rather than by adding to m_pos, so a
        // huge length cannot overflow the sum. A length of 0 is accepted and gives an empty span.
        if (!length || *length < 0 || static_cast<std::size_t>(*length) > m_bytes.size() - m_pos) {
            return std::nullopt;
        }
        FrameSpan span{m_pos, static_cast<std::size_t>(*length)};
        m_pos += span.length;
        return span;
    }
    std::size_t Remaining() const { return m_bytes.size() - m_pos; }

private:
    const KavoFramWork::Bytes& m_bytes;
    std::size_t m_pos = 0;
};

// Every frame span of the blob, normal frames first; none when any bound fails.
std::optional<std::vector<FrameSpan>> ReadFrameSpans(const KavoFramWork::Bytes& bytes) {
    BlobReader reader(bytes);
    std::optional<std::int32_t> count = reader.ReadInt32();
    // Each frame takes at least its 4-byte length, so a count the blob cannot hold is refused early.
    if (!count || *count < 1 || static_cast<std::size_t>(*count) > reader.Remaining() / 8) {
        return std::nullopt;
    }
    std::vector<FrameSpan> spans;
    // Each index has a normal and a wallpaper frame, so N = 50 reads 100 spans. The division by 8
    // above counts two 4-byte lengths per index: 400 remaining bytes allow a count of at most 50.
    // Bytes after the last frame are ignored.
    for (std::int32_t i = 0; i < *count * 2; ++i) {
        std::optional<FrameSpan> span = reader.ReadFrame();
        if (!span) {
            return std::nullopt;
        }
        spans.push_back(*span);
    }
    return spans;
}

}  // namespace

std::string EndingFrameHelper::NormalFolder() {
    return Engine::Application::GetPersistentDataPath() + "/_NetNVFE/";
}

std::string EndingFrameHelper::WallpaperFolder() {
    return Engine::Application::GetPersistentDataPath() + "/_NetWVFE/";
}

std::string EndingFrameHelper::FramePath(const std::string& folder, int index) {
    char name[32];
    // Pads the index to five digits: 7 gives "VF1_00007.jpg". Even the longest int leaves room in
    // the 32 characters.
    std::snprintf(name, sizeof(name), "%s%05d.jpg", kVideoEnding_FrameFilePrefix, index);
    return (std::filesystem::path(folder) / name).string();
}

void EndingFrameHelper::OnInit() {
    GetSceneObject()->SetHideInHierarchy(true);
    NeedLoad = CheckCurrentIsNeedLoadEndingFrame();
}

bool EndingFrameHelper::CheckCurrentIsNeedLoadEndingFrame() {
    return CheckCurrentIsNeedLoadEndingFrame(NormalFolder(), WallpaperFolder());
}

bool EndingFrameHelper::CheckCurrentIsNeedLoadEndingFrame(const std::string& normalPath,
                                                          const std::string& wallpaperPath) {
    auto anyMissing = [](const std::string& folder) {
        for (int i = 0; i < kVideoEnding_FrameCount; ++i) {
            if (!KavoFramWork::FileUtil::Exists(FramePath(folder, i))) {
                return true;
            }
        }
        return false;
    };
    // An empty path skips its folder, so two empty paths answer false. Only the files' existence
    // counts, not their content, and the search stops at the first gap.
    if (!normalPath.empty() && anyMissing(normalPath)) {
        return true;
    }
    return !wallpaperPath.empty() && anyMissing(wallpaperPath);
}

void EndingFrameHelper::ClearNetEndingFrameFloderContent() {
    KavoFramWork::FileUtil::DeleteFolderContentRecursive(NormalFolder());
    KavoFramWork::FileUtil::DeleteFolderContentRecursive(WallpaperFolder());
}

VideoFrameSizeType EndingFrameHelper::GetVideoFrameSizeType(int screenWidth) {
    // The limit itself belongs to the large frames: 1080 gives type2, 1079 gives type1.
    return screenWidth >= 1080 ? VideoFrameSizeType::type2 : VideoFrameSizeType::type1;
}

VideoFrameSizeType EndingFrameHelper::GetVideoFrameSizeType() {
    return GetVideoFrameSizeType(Engine::Runtime::Current().GetPlatform().GetScreenSize().x);
}

EndingFrameHelper::Size EndingFrameHelper::GetVideoFrameSize(bool wallpaper) {
    return GetVideoFrameSize(wallpaper, GetVideoFrameSizeType());
}

void EndingFrameHelper::CheckLoadEndingFrame() {
    if (!NeedLoad) {
        return;
    }
    // Emptied first so that frames of an earlier, incomplete set do not mix with the new ones.
    ClearNetEndingFrameFloderContent();
    EndingFrameLoader::Instance()->LoadNetEndingFramesData(
        GetVideoFrameSizeType(), [](KavoFramWork::Bytes bytes) {
            // The helper is looked up when the blob arrives instead of being captured, since the
            // download may outlast it; without a helper the blob is dropped.
            if (EndingFrameHelper* helper = InstanceNotAutoCreate()) {
                helper->OnEndinfFrameLoadFinish(std::move(bytes));
            }
        });
}

EndingFrameHelper::Size EndingFrameHelper::GetVideoFrameSize(bool wallpaper, VideoFrameSizeType sizeType) {
    // For both size types normal frames are square and wallpaper frames are twice as high as wide.
    if (sizeType == VideoFrameSizeType::type2) {
        return wallpaper ? Size{640, 1280} : Size{768, 768};
    }
    return wallpaper ? Size{384, 768} : Size{512, 512};
}

bool EndingFrameHelper::SaveEndingFrameBytes(const KavoFramWork::Bytes& bytes, const std::string& normalPath,
                                             const std::string& wallpaperPath) {
    if (bytes.empty()) {
        return false;
    }
    std::optional<std::vector<FrameSpan>> spans = ReadFrameSpans(bytes);
    if (!spans) {
        Engine::Log::Error("save ending frame bytes error: the blob's counts or lengths do not fit its size");
        return false;
    }
    std::size_t count = spans->size() / 2;
    for (std::size_t i = 0; i < spans->size(); ++i) {
        const FrameSpan& span = (*spans)[i];
        // The first half of the spans is normal, the second wallpaper, and the remainder restarts
        // the file numbers: with 50 per folder, span 49 is normal frame 49 and span 73 is
        // wallpaper frame 23. ReadFrameSpans refuses a count below 1, so the divisor is never 0.
        const std::string& folder = i < count ? normalPath : wallpaperPath;
        auto first = bytes.begin() + static_cast<std::ptrdiff_t>(span.offset);
        KavoFramWork::Bytes frame(first, first + static_cast<std::ptrdiff_t>(span.length));
        if (!KavoFramWork::FileUtil::WriteAllBytes(FramePath(folder, static_cast<int>(i % count)), frame,
                                                   false)) {
            Engine::Log::Error("save ending frame bytes error: a frame could not be written");
            // Stops at the first failed write; frames written before it stay on disk.
            return false;
        }
    }
    return true;
}

void EndingFrameHelper::OnEndinfFrameLoadFinish(KavoFramWork::Bytes bytes) {
    if (bytes.empty()) {
        return;
    }
    // Shared, so that copying the task does not copy the blob. The folder paths are worked out
    // here, before the worker starts, and travel with the task.
    auto blob = std::make_shared<KavoFramWork::Bytes>(std::move(bytes));
    KavoFramWork::TaskHelper::DispatchThread([blob, normal = NormalFolder(), wallpaper = WallpaperFolder()] {
        SaveEndingFrameBytes(*blob, normal, wallpaper);
        // Asks the disk instead of using the split's answer: a valid blob with N = 49 splits
        // without error, yet leaves frame 49 missing in folders that were emptied before.
        bool needLoad = CheckCurrentIsNeedLoadEndingFrame(normal, wallpaper);
        // NeedLoad is written on the main queue because the main thread reads it; the helper is
        // looked up again there, as it may be gone by then.
        KavoFramWork::TaskHelper::DispatchMainQueue([needLoad] {
            if (EndingFrameHelper* helper = InstanceNotAutoCreate()) {
                helper->NeedLoad = needLoad;
            }
        });
    });
}

}  // namespace KestinGame
