#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shortcuts for the UI: a rect's anchored position and size, a graphic's colour and alpha,
// a canvas group's alpha. Each tween's target is the component, so killing by target stops it, and
// a component destroyed mid-tween is left alone.
class UITweens {
public:
    static Tweener<Vector2>& AnchorPos(RectTransform* rect, Vector2 end, float duration);
    static Tweener<float>& AnchorPosX(RectTransform* rect, float end, float duration);
    static Tweener<float>& AnchorPosY(RectTransform* rect, float end, float duration);
    static Tweener<Vector2>& SizeDelta(RectTransform* rect, Vector2 end, float duration);
    static Tweener<float>& Fade(Graphic* graphic, float end, float duration);
    static Tweener<Color>& ColorTo(Graphic* graphic, Color end, float duration);
    static Tweener<float>& Fade(CanvasGroup* group, float end, float duration);
};

}  // namespace Engine
