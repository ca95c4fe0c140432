/*
 * Builds tweens for UI components by handing Tweens::Of a target, a getter, a setter, an end value
 * and a duration. The lambdas capture nothing and receive the component as an argument, so the
 * target pointer is the single link between a tween and its object. Each method returns the
 * tweener by reference, which lets the caller go on configuring it.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Tweener<Vector2>& UITweens::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return Tweens::Of<Vector2>(
        rect, [](RectTransform& r) { return r.GetAnchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tweener<float>& UITweens::AnchorPosX(RectTransform* rect, float end, float duration) {
    return Tweens::Of<float>(
        rect, [](RectTransform& r) { return r.GetAnchoredPosition().x; },
        [](RectTransform& r, float x) {
            // The current y is read again at each step, so a y changed by other code or by a
            // parallel AnchorPosY tween is kept.
            r.SetAnchoredPosition({x, r.GetAnchoredPosition().y});
        },
        end, duration);
}

Tweener<float>& UITweens::AnchorPosY(RectTransform* rect, float end, float duration) {
    return Tweens::Of<float>(
        rect, [](RectTransform& r) { return r.GetAnchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.GetAnchoredPosition().x, y});
        },
        end, duration);
}

Tweener<Vector2>& UITweens::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return Tweens::Of<Vector2>(
        rect, [](RectTransform& r) { return r.GetSizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

Tweener<float>& UITweens::Fade(Graphic* graphic, float end, float duration) {
    return Tweens::Of<float>(
        graphic, [](Graphic& g) { return g.GetAlpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); }, end,
        duration);
}

Tweener<Color>& UITweens::ColorTo(Graphic* graphic, Color end, float duration) {
    return Tweens::Of<Color>(
        graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color c) { g.SetColor(c); }, end,
        duration);
}

// The pointer type picks this overload over the Graphic one, so a bare nullptr would be ambiguous.
Tweener<float>& UITweens::Fade(CanvasGroup* group, float end, float duration) {
    return Tweens::Of<float>(
        group, [](CanvasGroup& g) { return g.GetAlpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); },
        end, duration);
}

}  // namespace Engine
