#include "engine/effects/WhiteTexture.h"

#include "engine/core/Ref.h"

namespace Engine {

Texture2D* WhiteTexture::Get() {
    // The texture belongs to a run's asset store; a later run makes its own.
    static Ref<Texture2D> texture;
    if (!texture) {
        Texture2D* made = Texture2D::Create(4, 4, "EffectsWhite");
        for (Color32& pixel : made->GetRawPixels()) {
            pixel = {255, 255, 255, 255};
        }
        made->Apply();
        texture = made;
    }
    return texture.Get();
}

}  // namespace Engine
