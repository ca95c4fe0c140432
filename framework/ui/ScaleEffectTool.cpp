/*
 * The pop ends at scale one whatever scale the object had before, and the old tween is killed
 * first so two never compete.
 */
#include "framework/ui/ScaleEffectTool.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace KavoFramWork {

namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.15f;

}  // namespace

void ScaleEffectTool::PlayScale() {
    KillTweener();
    GetTransform()->SetLocalScale({kPopScale, kPopScale, kPopScale});
    tween_scale = Engine::Tweens::Scale(GetTransform(), Engine::Vector3::One(), kPopSeconds);
}

}  // namespace KavoFramWork
