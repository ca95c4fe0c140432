#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/jigsaw/tile/PZPieceObject.h"

namespace KestinGame::Pelko {

class PelkoBoardCtrl;

// Turns touches on the table into play: one finger picks a loose tile with its group and drags
// it, or pans the table; lifting drops the picked tiles by the rules; a single tile dragged over
// the tray goes back into it; two fingers pinch-zoom around where the pinch began. A component
// on the board object; it acts only while the board is Ready and the camera is not gliding back.
class PelkoHandler final : public Engine::Behaviour {
public:
    static constexpr int kMaxHits = 30;
    static constexpr float kPanThreshold = 0.5f;  // squared pixels
    static constexpr const char* kTileLayer = "JigsawTile";

    // One picked tile and its place relative to the finger.
    struct TileMoveInfo {
        Engine::Ref<PZPieceObject> tileObj;
        Engine::Vector3 pickOffset;
    };

    // The snap distance in world units, for the current grid side.
    static float MatchDistThreshold() { return m_MatchDistThreshold; }
    // Takes the snap distance of the current grid side (KGameSettings::LineCount).
    void InitData();
    bool CanHandle() const;

    // The drop and put-down rules.
    void DropTiles(PZPieceObject* tile, const std::vector<PZPieceObject*>& group);
    void PutdownTile(PZPieceObject* tile);
    // Close enough to home (3-D, strictly below the snap distance) and allowed there.
    bool CheckTilePosCanCompleted(PZPieceObject* tile, const std::vector<PZPieceObject*>* group) const;
    // An edge tile, or one with a completed side neighbour.
    bool _CheckTileTypeCanCompleted(const PZPieceObject* tile) const;
    bool TryLinkToIdleTile(PZPieceObject* tile, const std::vector<PZPieceObject*>* group);
    // Slides a tile (with its group) that is not wholly on the table back onto it, then tries
    // to complete or link it once more.
    void TryMoveTileToNearestPointAndCheckCompleted(PZPieceObject* tile,
                                                    const std::vector<PZPieceObject*>* group);
    // How far the tile and its group must move to lie wholly on the table the camera shows.
    Engine::Vector3 ShiftOntoTable(const PZPieceObject* tile, const std::vector<PZPieceObject*>* group) const;

    // The tile a finger at the screen point picks, or null.
    PZPieceObject* GetTileObject(Engine::Vector2 screenPos);
    static bool CanPickTile(const PZPieceObject* tile);
    static bool CanPickTiles(const std::vector<PZPieceObject*>& tiles);
    bool TryPutbackTileToUI(PZPieceObject* tile, Engine::Vector2 screenPos);

    // The first touch's screen position (z 0); the origin without a touch.
    static Engine::Vector3 GetCursorPos();
    // Whether a UI element lies under the screen point; false without an event system.
    static bool CheckIsPointOnUI(Engine::Vector2 screenPos);
    // The touch began this frame and, when asked, not over the UI.
    static bool IsTouchBegan(const Engine::Touch& touch, bool ignoreIfOverUI);
    static bool IsTouchMove(const Engine::Touch& touch);

    // Whether the finger holds the tile (it is among the picked tiles).
    bool IsPicked(const PZPieceObject* tile) const;
    bool IsDown() const { return m_IsDown; }
    PZPieceObject* CurrentTile() const { return m_CurrentTileObj.Get(); }
    const std::vector<TileMoveInfo>& PickedTiles() const { return m_CurrentPickedTileSet; }

protected:
    void Update() override;

private:
    void _UpdateZoom();
    void _UpdateOperation();
    // A pinch begins: the camera zooms around the fingers' midpoint.
    void OnZoomStart(Engine::Vector2 first, Engine::Vector2 second);
    void OnZoom(float delta);
    void Pick(Engine::Vector2 screenPos);
    void Pan(Engine::Vector2 screenPos);
    void DragPicked(Engine::Vector2 screenPos);
    // Drops the picked tiles (the drop rule) and forgets them.
    void Drop();
    void ClearGesture();
    PelkoBoardCtrl* Board() const;
    Engine::Vector3 GetWorldPos(Engine::Vector2 screenPos) const;
    static bool IsTouchAvailable(const Engine::Touch& touch);
    static bool IsTouchOnUI(const Engine::Touch& touch);
    static bool IsMouseLeftButtonOnUI();

    static inline float m_MatchDistThreshold = 0.9f;

    bool m_IsDown = false;
    bool m_BeganThisFrame = false;
    Engine::Ref<PZPieceObject> m_CurrentTileObj;
    std::vector<TileMoveInfo> m_CurrentPickedTileSet;
    std::array<Engine::RaycastHit, kMaxHits> m_HitInfos;
    std::vector<PZPieceObject*> m_TempTileList;
    bool m_StartDrag = false;
    Engine::Vector2 m_DragLastScreenPos;
    Engine::Vector2 m_zoom_LastDelta;
    Engine::Vector2 m_zoom_LastCenter;
    bool m_IsZooming = false;
    bool m_IsZoomingOnBegin = false;
    Engine::Vector3 m_ZoomStartPivotScreenPos;
};

}  // namespace KestinGame::Pelko
