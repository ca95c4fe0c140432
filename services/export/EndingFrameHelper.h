#pragma once

#include <string>

#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KestinGame {

// Screens narrower than 1080 pixels take the small frames.
enum class VideoFrameSizeType : int { type1 = 0, type2 = 1 };

// The downloaded video ending frames: 50 normal and 50 wallpaper frames, stored as
// "VF1_00000.jpg" ... in "/_NetNVFE/" and "/_NetWVFE/" under the persistent folder, split out of
// one blob. Main thread only, but for the split.
class EndingFrameHelper final : public KavoFramWork::SceneSingleton<EndingFrameHelper> {
public:
    static constexpr int kVideoEnding_FrameCount = 50;
    static constexpr const char* kVideoEnding_FrameFilePrefix = "VF1_";

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    static std::string NormalFolder();
    static std::string WallpaperFolder();
    // The file of frame index in a folder.
    static std::string FramePath(const std::string& folder, int index);

    bool IsNeedLoadEndingFrame() const { return NeedLoad; }
    static bool CheckCurrentIsNeedLoadEndingFrame();
    // Whether a frame is missing in the normal folder, or (when given) in the wallpaper folder.
    static bool CheckCurrentIsNeedLoadEndingFrame(const std::string& normalPath,
                                                  const std::string& wallpaperPath);
    static void ClearNetEndingFrameFloderContent();
    static VideoFrameSizeType GetVideoFrameSizeType(int screenWidth);
    static Size GetVideoFrameSize(bool wallpaper, VideoFrameSizeType sizeType);
    // The same for the screen's width in pixels.
    static VideoFrameSizeType GetVideoFrameSizeType();
    static Size GetVideoFrameSize(bool wallpaper);
    // While frames are missing: empties both folders and loads the blob of the screen's size type
    // (EndingFrameLoader), then splits it.
    void CheckLoadEndingFrame();

    // Splits the blob into the two folders: an int32 N, then N normal and N wallpaper frames,
    // each an int32 length and its bytes (little-endian). The whole blob is checked first: a
    // count below 1, a negative length or one past the end writes nothing. False when refused.
    static bool SaveEndingFrameBytes(const KavoFramWork::Bytes& bytes, const std::string& normalPath,
                                     const std::string& wallpaperPath);
    // Splits a downloaded blob on a worker, then updates NeedLoad on the main thread.
    void OnEndinfFrameLoadFinish(KavoFramWork::Bytes bytes);

protected:
    void OnInit() override;

private:
    bool NeedLoad = true;
};

}  // namespace KestinGame
