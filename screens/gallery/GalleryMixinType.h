#pragma once

namespace PelkoParade::UI {

// The kind of gallery entry a picture cell came from: a picture entry, a picture group (hot) or
// a theme.
enum class GalleryMixinType : int {
    normalPic = 0,
    mixinPic = 1,
    mixinFeature = 2,
};

}  // namespace PelkoParade::UI
