#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenRef.h"
#include "framework/core/kernel/SceneSingleton.h"

namespace KestinGame::Pelko {

// The orthographic camera of the board, on the camera's own object in the game scene. It fits
// tall screens, centres the play area between the game view's bars, pans and pinch-zooms within
// limits of the tile size and the grid, and glides back to the start view before a hint.
class PelkoCamera final : public KavoFramWork::SceneSingleton<PelkoCamera> {
public:
    static constexpr float kDefaultResetSeconds = 0.5f;

    float minSize = 5.0f;
    float maxSize = 10.0f;
    float scaleSpeed = 5.0f;

    Engine::Camera* GetCamera() const { return mainCamera.Get(); }
    // Switch the camera's object on or off.
    void EnableCamera();
    void DisableCamera();
    void KillResetViewTween();
    // The zoom-in limit follows the tile size over the board's biggest scale ratio.
    void CalcMinSizeFactor(float tileSize, float biggestScaleRatio);
    // Centres the play area on world y = 0 and takes the start view of a new game.
    void InitViewRect();
    void MovePosition(Engine::Vector3 delta);
    // Keeps the view inside the start view's play area.
    void ClampPosition();
    // Zooms by a change of finger distance in pixels (apart zooms in), within the limits.
    void ScaleSizeWithScreenDelta(float screenDelta);
    float _GetMinSize() const;
    float _GetMaxSize() const;
    // Glides back to the start view over the duration, then calls onFinish.
    void TweenResetView(float duration, std::function<void()> onFinish);
    // Back to the start view at once.
    void ResetView();
    // Whether the view moved more than 0.1 from the start, or is zoomed out more than 0.1.
    bool CheckNeedResetView() const;
    bool IsTweening() const { return m_IsResetViewTweening; }

    Engine::Vector3 GetStartPosition() const { return m_StartPosition; }
    float GetStartSize() const { return m_StartSize; }
    float GetInitialSizeScaleFactor() const { return m_InitialSizeScaleFactor; }
    Engine::Rect GetViewRectWorld() const { return m_ViewRect_World; }
    // The table the player sees now: the play area between the game view's panels as the view
    // shows it, within the start view's.
    Engine::Rect GetShownTableWorld() const;
    // How far a world rectangle must move to lie inside the shown table; one wider or taller than
    // the table keeps its left or lower edge on the table's.
    Engine::Vector3 ShiftOntoShownTable(const Engine::Rect& bounds) const;

protected:
    void OnInit() override;
    void OnDisable() override;

private:
    void AdaptScreen();
    float Size() const;
    void SetSize(float size);
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);
    // The world rectangle that the screen rectangle shows now.
    Engine::Rect ScreenRectToWorld(const Engine::Rect& screen) const;

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Rect m_ViewRect_Screen;
    Engine::Rect m_ViewRect_World;
    float m_InitialSizeScaleFactor = 1.0f;
    float m_MinSizeFactor = 1.0f;
    Engine::Vector3 m_StartPosition;
    float m_StartSize = 0.0f;
    bool m_IsResetViewTweening = false;
    Engine::TweenHandle m_ResetViewTween;
};

}  // namespace KestinGame::Pelko
