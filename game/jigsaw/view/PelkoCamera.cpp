/*
 * Moves and zooms the board's camera and brings it back to a recorded start view. OnInit widens
 * the view for narrow screens and switches the camera's object off; InitViewRect must then run
 * before the clamps and resets mean anything, as it records the start position, the start size and
 * the play area in pixels and in world units. Panning and zooming change the transform and the
 * orthographic size directly, and the limits are worked out afresh from those records.
 */
#include "game/jigsaw/view/PelkoCamera.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace KestinGame::Pelko {

using Engine::Vector3;

namespace {

constexpr float kNarrowestAspect = 0.5625f;  // 9:16
constexpr float kResetTolerance = 0.1f;

}  // namespace

void PelkoCamera::OnInit() {
    mainCamera = GetComponent<Engine::Camera>();
    AdaptScreen();
    DisableCamera();
}

void PelkoCamera::OnDisable() {
    KillResetViewTween();
}

void PelkoCamera::AdaptScreen() {
    Engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) {
        return;
    }
    float aspect = camera->GetAspect();
    // The view's width is twice the size times the aspect, so a narrower screen needs a larger
    // size to show as much. Aspect 0.45 with size 5 gives 0.5625 / 0.45 * 5 = 6.25 and a factor of
    // 1.25, which later stretches both zoom limits.
    if (aspect > 0.0f && aspect < kNarrowestAspect) {
        float old = camera->GetOrthographicSize();
        camera->SetOrthographicSize(kNarrowestAspect / aspect * old);
        m_InitialSizeScaleFactor = camera->GetOrthographicSize() / old;
    }
}

float PelkoCamera::Size() const {
    return mainCamera ? mainCamera->GetOrthographicSize() : 0.0f;
}

void PelkoCamera::SetSize(float size) {
    if (Engine::Camera* camera = mainCamera.Get()) {
        camera->SetOrthographicSize(size);
    }
}

Vector3 PelkoCamera::Position() const {
    return GetTransform()->GetPosition();
}

void PelkoCamera::SetPosition(Vector3 position) {
    GetTransform()->SetPosition(position);
}

void PelkoCamera::EnableCamera() {
    GetSceneObject()->SetActive(true);
}

void PelkoCamera::DisableCamera() {
    GetSceneObject()->SetActive(false);
}

void PelkoCamera::KillResetViewTween() {
    m_ResetViewTween.Kill();
    m_IsResetViewTweening = false;
}

void PelkoCamera::CalcMinSizeFactor(float tileSize, float biggestScaleRatio) {
    // A ratio of zero or less keeps the former factor. Tile size 2 over ratio 4 gives 0.5, which
    // halves the smallest size.
    if (biggestScaleRatio > 0.0f) {
        m_MinSizeFactor = tileSize / biggestScaleRatio;
    }
}

Engine::Rect PelkoCamera::ScreenRectToWorld(const Engine::Rect& screen) const {
    const Engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr) {
        return {};
    }
    Vector3 low = camera->ScreenToWorldPoint({screen.XMin(), screen.YMin(), 0});
    Vector3 high = camera->ScreenToWorldPoint({screen.XMax(), screen.YMax(), 0});
    return Engine::Rect::MinMax(low.x, low.y, high.x, high.y);
}

void PelkoCamera::InitViewRect() {
    Engine::Rect screen = UI::PelkoUIUtil::GetJigsawGameArea(0.0f);
    Engine::Rect world = ScreenRectToWorld(screen);
    // Moving the camera moves the rectangle it shows by as much: a play area from y = -6 to 8 has
    // its centre at 1, so the camera goes down 1 and shows -7 to 7.
    MovePosition({0, -(world.YMin() + world.YMax()) / 2, 0});
    m_StartPosition = Position();
    m_StartSize = Size();
    // Converted again after the move, since the first rectangle belongs to the old position.
    m_ViewRect_World = ScreenRectToWorld(screen);
    m_ViewRect_Screen = screen;
}

void PelkoCamera::MovePosition(Vector3 delta) {
    SetPosition(Position() + delta);
}

namespace {

// The shift that keeps [low, high] inside [startLow, startHigh]; a span wider than the start
// view keeps its low edge on the start view's, so that repeated clamps do not swing it.
float ClampShift(float low, float high, float startLow, float startHigh) {
    // With a start view of 0 to 10, a span of -2 to 3 shifts by 2 and one of 8 to 13 by -3. A span
    // of 0 to 12 stays put; without the width test it would go to -2, then back to 0 on the next
    // call.
    if (low < startLow || high - low > startHigh - startLow) {
        return startLow - low;
    }
    return high > startHigh ? startHigh - high : 0.0f;
}

}  // namespace

Engine::Rect PelkoCamera::GetShownTableWorld() const {
    const Engine::Rect shown = ScreenRectToWorld(m_ViewRect_Screen);
    const Engine::Rect& start = m_ViewRect_World;
    return Engine::Rect::MinMax(std::max(shown.XMin(), start.XMin()), std::max(shown.YMin(), start.YMin()),
                                std::min(shown.XMax(), start.XMax()), std::min(shown.YMax(), start.YMax()));
}

Vector3 PelkoCamera::ShiftOntoShownTable(const Engine::Rect& bounds) const {
    const Engine::Rect table = GetShownTableWorld();
    return {ClampShift(bounds.XMin(), bounds.XMax(), table.XMin(), table.XMax()),
            ClampShift(bounds.YMin(), bounds.YMax(), table.YMin(), table.YMax()), 0.0f};
}

void PelkoCamera::ClampPosition() {
    Engine::Rect view = ScreenRectToWorld(m_ViewRect_Screen);
    const Engine::Rect& start = m_ViewRect_World;
    MovePosition({ClampShift(view.XMin(), view.XMax(), start.XMin(), start.XMax()),
                  ClampShift(view.YMin(), view.YMax(), start.YMin(), start.YMax()), 0});
}

float PelkoCamera::_GetMinSize() const {
    float size = minSize * m_InitialSizeScaleFactor * m_MinSizeFactor;
    if (std::optional<float> factor = KGameSettings::CameraScaleRatio(KGameSettings::LineCount)) {
        size *= *factor;
    }
    return size;
}

float PelkoCamera::_GetMaxSize() const {
    return maxSize * m_InitialSizeScaleFactor;
}

void PelkoCamera::ScaleSizeWithScreenDelta(float screenDelta) {
    const Engine::Camera* camera = mainCamera.Get();
    if (camera == nullptr || camera->GetPixelHeight() <= 0) {
        return;
    }
    float size = Size();
    // The step grows with the current size, so a pinch feels alike at any zoom: 100 pixels on a
    // 2000 pixel view at size 8 and speed 5 take off 100 / 2000 * 8 * 5 = 2.
    size -= screenDelta / static_cast<float>(camera->GetPixelHeight()) * size * scaleSpeed;
    // std::clamp is undefined when its low bound exceeds its high one, so the upper limit is
    // raised to the lower if need be.
    SetSize(std::clamp(size, _GetMinSize(), std::max(_GetMinSize(), _GetMaxSize())));
}

void PelkoCamera::TweenResetView(float duration, std::function<void()> onFinish) {
    KillResetViewTween();
    Vector3 fromPosition = Position();
    float fromSize = Size();
    m_IsResetViewTweening = true;
    // The callbacks hold a reference that they test on use, because the camera may be destroyed
    // while the tween runs; onFinish is called even then.
    Engine::Ref<PelkoCamera> self(this);
    auto& tween = Engine::Tweens::Virtual(0.0f, 1.0f, duration, [self, fromPosition, fromSize](float t) {
        if (PelkoCamera* camera = self.Get()) {
            t = std::clamp(t, 0.0f, 1.0f);
            camera->SetPosition(fromPosition + (camera->m_StartPosition - fromPosition) * t);
            camera->SetSize(fromSize + (camera->m_StartSize - fromSize) * t);
        }
    });
    tween.SetTarget(this);
    tween.OnComplete([self, onFinish = std::move(onFinish)] {
        if (PelkoCamera* camera = self.Get()) {
            // Handle and flag are cleared before onFinish, so that it sees no tween running and
            // may start another.
            camera->m_ResetViewTween.Reset();
            camera->m_IsResetViewTweening = false;
        }
        if (onFinish) {
            onFinish();
        }
    });
    m_ResetViewTween = tween;
}

void PelkoCamera::ResetView() {
    KillResetViewTween();
    SetPosition(m_StartPosition);
    SetSize(m_StartSize);
}

bool PelkoCamera::CheckNeedResetView() const {
    // The size test has no absolute value: from a start size of 5, 5.2 needs a reset, while 4 does
    // not by itself.
    return Vector3::Distance(Position(), m_StartPosition) > kResetTolerance ||
           Size() - m_StartSize > kResetTolerance;
}

}  // namespace KestinGame::Pelko
