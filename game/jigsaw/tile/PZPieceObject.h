#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenRef.h"
#include "game/jigsaw/tile/ITileObject.h"
#include "game/jigsaw/tile/PZPieceInfo.h"
#include "game/jigsaw/tile/TileNeighbourDirection.h"

namespace Engine {
class BoxCollider;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Sprite;
class Transform;
}  // namespace Engine

namespace KestinGame::Pelko {

class PelkoBoardCtrl;

// One tile on the table: a quad of one cell of the picture with its tabs, cut by a mask sprite;
// a box collider for picking; move, highlight and fade animations; the links to its loose
// neighbours and its state (completed, locked, hidden by the edge filter). The quad and the
// collider sit on `root`, a child scaled to the tile size. The vertex colour carries the
// highlight in red and the visibility in alpha.
class PZPieceObject final : public Engine::Behaviour, public ITileObject {
public:
    static constexpr float kDefaultMoveSeconds = 0.1f;
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.35f;

    // The template's parts.
    void SetParts(Engine::MeshFilter* meshHolder, Engine::MeshRenderer* renderer,
                  Engine::BoxCollider* collider, Engine::Transform* root);
    Engine::MeshRenderer* GetRenderer() const { return m_Renderer.Get(); }
    Engine::BoxCollider* GetCollider() const { return m_Collider.Get(); }
    Engine::Transform* GetRoot() const { return m_Root.Get(); }
    Engine::Mesh* GetMesh() const { return m_Mesh.Get(); }

    int tileID = 0;
    // The sorting order of the completed tile: x + y * countX.
    int orderNum = 0;

    // Builds the quad of the cell: picture coordinates of the rectangle (0..1 of the picture),
    // mask coordinates of the sprite's corners; the collider follows the tab fraction.
    void Init(const PZPieceInfo& cell, float size, Engine::Rect pictureRect, float tabPercent,
              const Engine::Sprite* mask);
    void SetBoard(PelkoBoardCtrl* board);
    void SetMaterial(Engine::Material* material);
    void SetScale(float scale);
    // Home is where the tile stands now.
    void SaveCompletedPos();
    void Show();
    void Hide();
    // Hides the tile for the edge filter (collider off while it is not completed) or shows it.
    void SetTempHide(bool hide, bool withFade);

    // Moves to the position; below 0.01 s at once, running the end action now.
    void TweenToPos(Engine::Vector3 position, float duration, std::function<void()> onEnd);
    void TweenToCompletedPos(float duration, std::function<void()> onEnd);
    // A highlight rising and falling over 0.5 s (only with the blink effect on).
    void TweenBlink();
    void TweenFade(bool fadeOut);
    bool IsInMoveTween() const { return static_cast<bool>(m_MoveToPosTween); }
    bool IsInBlinkTween() const { return static_cast<bool>(m_BlinkTween); }
    bool IsInFadeTween() const { return static_cast<bool>(m_FadeTween); }
    bool IsInTweening() const { return IsInMoveTween() || IsInBlinkTween() || IsInFadeTween(); }
    // The end point of the last move.
    Engine::Vector3 GetMoveTweenTargetWorldPos() const { return m_MoveTweenTargetPos; }

    // The pick order against another tile under a finger at p: layer first, then nearness.
    int CompareSortDistance(const PZPieceObject* other, Engine::Vector3 p) const;
    // Whether the tile's horizontal extent and its centre lie in the board's play area.
    bool IsInJigsawArea() const;
    // The nearest point of the play area, narrowed by one cell, to the tile; its own z.
    Engine::Vector3 FindNearestPointOnJigsawArea() const;
    const std::array<Engine::Vector2, 4>& GetUV() const { return m_UVs; }
    const std::array<Engine::Vector2, 4>& GetUV2() const { return m_UVs2; }

    void SetPosOnScreenPos(Engine::Vector2 screenPos) override;
    void Putdown() override;
    void Discard() override;

    const PZPieceInfo& tileInfo() const { return m_TileInfo; }
    Engine::Vector3 CompletedPosition() const { return m_CompletedPosition; }
    Engine::Vector3 GetPosition() const;
    void SetPosition(Engine::Vector3 position);
    Engine::Color color() const { return m_Color; }
    void SetColor(Engine::Color color);
    const std::string& renderSortingLayerName() const;
    void SetRenderSortingLayerName(const std::string& layer);
    int renderSortingOrder() const;
    void SetRenderSortingOrder(int order);
    bool IsCompleted() const { return m_IsCompleted; }
    void SetIsCompleted(bool completed);
    bool IsLock() const { return m_IsLock; }
    void SetIsLock(bool locked) { m_IsLock = locked; }
    bool IsTempHide() const { return m_IsTempHide; }
    bool IsShown() const;

    // The linked loose neighbour on a side, or null.
    PZPieceObject* GetLink(TileNeighbourDirection direction) const;
    void SetLink(TileNeighbourDirection direction, PZPieceObject* tile);
    bool HasLinks() const;

    // Writes the colour into the mesh when it changed (the end of the frame calls it).
    void ApplyColorIfDirty();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillMaskUVs(const Engine::Sprite* mask);
    void RefreshColliderSize(float tabPercent);
    void RefreshColor();
    void MarkColorDirty();
    void SetBlinkFactor(float factor);
    void SetFadeFactor(float factor);
    void StopTweens();
    PelkoBoardCtrl* Board() const { return m_Board.Get(); }

    Engine::Ref<Engine::MeshFilter> m_MeshHolder;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Ref<Engine::BoxCollider> m_Collider;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<PelkoBoardCtrl> m_Board;

    Engine::Ref<Engine::Mesh> m_Mesh;
    std::array<Engine::Vector2, 4> m_UVs{};
    std::array<Engine::Vector2, 4> m_UVs2{};
    Engine::Color m_Color{0, 0, 0, 1};
    bool m_IsColorDirty = false;
    bool m_IsColorQueued = false;

    PZPieceInfo m_TileInfo;
    Engine::Vector3 m_CompletedPosition;
    bool m_IsCompleted = false;
    std::array<Engine::Ref<PZPieceObject>, 4> m_Links;

    Engine::TweenHandle m_MoveToPosTween;
    Engine::TweenHandle m_BlinkTween;
    Engine::TweenHandle m_FadeTween;
    Engine::Vector3 m_MoveTweenTargetPos;
    bool m_IsLock = false;
    bool m_IsTempHide = false;
    float m_BlinkFactor = 0.0f;
    float m_FadeFactor = 1.0f;
};

}  // namespace KestinGame::Pelko
