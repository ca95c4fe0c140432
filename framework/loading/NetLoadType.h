#pragma once

namespace KavoFramWork {

// The verb and the result kind of a download.
enum class NetLoadType : int {
    Bytes = 0,
    String = 1,
    AudioClip = 2,
    Assetbundle = 3,
    Assetbundle_encoded = 4,
    Get = 5,
    Post = 6,
    Put = 7,
    Delete = 8,
    Texture = 9,
    TextureBundle = 10,
};

}  // namespace KavoFramWork
