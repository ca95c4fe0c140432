#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/core/persistence/SaveSource.h"
#include "game/jigsaw/board/GameState.h"
#include "game/jigsaw/board/PelkoBoardHints.h"
#include "game/jigsaw/board/PelkoBoardRecord.h"
#include "game/jigsaw/board/PelkoBoardRules.h"
#include "game/jigsaw/board/RecordReason.h"
#include "game/jigsaw/core/PelkoInitParameters.h"
#include "game/jigsaw/core/PelkoRuntimeData.h"
#include "game/jigsaw/events/FilterBlockType.h"
#include "game/jigsaw/tile/PZPieceInfo.h"
#include "game/jigsaw/tile/PZPieceMaskArray.h"
#include "game/jigsaw/tile/PZPieceObject.h"

namespace KestinGame::Pelko {

class PelkoHandler;
class PelkoImageRenderCamera;

// The board of the running puzzle: it cuts the picture into L x L tiles, keeps every tile in
// one place (waiting in the tray, loose on the table, completed at home), keeps the loose list in
// arrival order, decides the draw order, spawns tiles out of the tray and takes them back, and
// answers the screens' queries. Its rules, hints and record live in the helpers it owns.
class PelkoBoardCtrl final : public KavoFramWork::SceneSingleton<PelkoBoardCtrl> {
public:
    using TileList = std::vector<Engine::Ref<PZPieceObject>>;
    static constexpr const char* kNormalLayer = "JigsawNormal";
    static constexpr const char* kFrontLayer = "JigsawFront";
    static constexpr int kFrontOrderLimit = 30000;

    // Settings of the board object; they match the mask sets.
    int tileTextureSize = 192;
    int tileTextureInnerSize = 116;
    int tileTextureInnerSize_64 = 116;
    int tileTextureInnerSize_100 = 116;
    int tileTextureInnerSize_144 = 116;
    int tileTextureInnerSize_225 = 116;
    int tileTextureInnerSize_400 = 116;
    Engine::Vector2 renderSize{10.0f, 10.0f};
    float biggestScaleRatio = 2.0f;
    Engine::Ref<Engine::Transform> tileHolder;
    Engine::Ref<Engine::Template> tileTemplate;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> skinList;
    // The whole picture in one quad, seen only by the finished-image camera.
    Engine::Ref<Engine::MeshRenderer> finishedImage;

    // Lays out a new puzzle from any state; false (nothing laid out) for parameters that cannot
    // start or a size without a mask set.
    bool InitJigsaw(const PelkoInitParameters& parameters);
    // Removes the puzzle and ends in the state None.
    void ExitAndResetData();

    // Takes a tile out of the tray under the screen point; null for an unknown, completed or loose id.
    ITileObject* SpawnTile(int tileId, Engine::Vector2 screenPos);
    // The same at a world point, sliding into the play area when outside it.
    PZPieceObject* SpawnTileAndMoveToNearestPoint_WorldPos(int tileId, Engine::Vector3 worldPos);
    // Lays several tiles out in a block centred under the screen point.
    void SpawnTiles(const std::vector<int>& tileIDs, Engine::Vector2 screenPos);
    // The block position of the index-th of total tiles in columns around the centre.
    Engine::Vector3 CalcPos(int index, int total, int columns, Engine::Vector3 centre) const;
    // Puts a loose tile back into the tray.
    void DiscardTile(PZPieceObject* tile);

    void BringTileToFront(PZPieceObject* tile);
    // Renumbers the front tiles 1..n in their stacking order; the counter continues from n.
    void ReSortFrontTiles();
    void SetTileToCompletedRenderOrder(PZPieceObject* tile);

    // The rules of a drop, completion and links (PelkoBoardRules).
    PelkoBoardRules& Rules() { return m_Rules; }
    // Hints (PelkoBoardHints).
    bool Hint() { return m_Hints.Hint(); }
    bool CanHint() const { return m_Hints.CanHint(); }
    bool HintWithId(int tileId) { return m_Hints.HintWithId(tileId); }
    int HintAniCount() const { return m_Hints.HintAniCount(); }
    const TileList& HintOrder() const { return m_Hints.Order(); }
    PelkoBoardHints& HintsOf() { return m_Hints; }

    // Puts the record into the save committer's next commit now; with checkDirtyFlag only when
    // something changed. A finished board's record is deleted instead.
    void SaveRecordData(RecordReason reason, bool checkDirtyFlag) {
        _DoSaveRecordData(checkDirtyFlag, reason);
    }
    void _DoSaveRecordData(bool checkDirtyFlag, RecordReason reason);
    bool CheckRecordDataValid(const PelkoRecordData& record) const;
    // Something of the board changed: the record lands within about a second.
    void MarkRecordDataDirty() {
        m_SaveDataDirtyFlag = true;
        m_RecordSource.MarkChanged();
    }
    bool IsRecordDataDirty() const { return m_SaveDataDirtyFlag; }
    // The last tile is in: moves to PreFinish and starts the finish sequence (in the state Ready).
    void CheckFinishAll();

    // Queries.
    PZPieceObject* GetTileObject(int tileId) const;
    PZPieceObject* GetTileAt(int x, int y) const;
    bool CheckTileIsEdge(int tileId) const;
    Engine::Sprite* GetMaskSprite(const PZPieceInfo& cell) const;
    Engine::Sprite* GetMaskSprite(int index) const;
    bool CheckIdleTilesExistEdgeTile() const;
    bool HaveCompliteNotEdgeTile() const;
    bool CheckSingleIdleTilesExist() const;
    std::vector<PZPieceObject*> CheckSingleIdleTilesList() const;
    void SetNotEdgeIdleTilesShow(bool show);
    UI::FilterBlockType CurBlockFilterType() const { return curBlockFilterType; }
    void SetCurBlockFilterType(UI::FilterBlockType type);
    bool ShowTipView() const { return showTipView; }
    void SetShowTipView(bool show);
    Engine::RenderTexture* GetJigsawFinishImageRT() const;
    const std::optional<std::vector<int>>& GetFirstArray() const { return firstArray; }
    int GetRemainTilesCount() const;
    // The gems granted when this board was finished (0 before and when none were).
    int FinishReward() const { return m_FinishReward; }
    float GetTileInnerSize() const { return m_InnerSize; }
    Engine::Rect GetJigsawAreaRect() const { return m_JigsawAreaRect; }
    float TileSize() const { return m_TileSize; }
    float InnerSize() const { return m_InnerSize; }
    GameState currentState() const { return m_State; }
    void SetState(GameState state) { m_State = state; }
    const std::shared_ptr<PelkoRuntimeData>& RunTimeData() const { return m_JigsawRuntimeData; }
    PelkoHandler* jigsawHandler() const { return m_JigsawHandler.Get(); }
    PZPieceMaskArray* CurMaskArray() const { return m_CurMaskArray.Get(); }
    const std::string& PicNameID() const { return m_PicNameID; }
    PelkoMapSizeType MapSizeType() const { return m_MapSizeType; }
    int CountX() const { return countX; }
    int CountY() const { return countY; }
    Engine::Texture2D* MainTex() const { return m_MainTex.Get(); }

    // The tiles in id order, and the loose list in arrival order (the rules change it).
    const TileList& AllTiles() const { return m_AllTileList; }
    TileList& IdleTiles() { return m_IdleTileObjList; }
    const TileList& IdleTiles() const { return m_IdleTileObjList; }
    bool IsIdle(const PZPieceObject* tile) const;
    void RemoveFromIdle(const PZPieceObject* tile);

    // The four grid neighbours left, right, up, down (null outside the grid).
    std::array<PZPieceObject*, 4> GetNeighbourTile(const PZPieceObject* tile) const;
    // The four diagonal ones: left-up, left-down, right-up, right-down.
    std::array<PZPieceObject*, 4> GetNeighbourTilePro(const PZPieceObject* tile) const;

    Engine::Vector3 ScreenPosToWorldPos(Engine::Vector2 screenPos) const;
    Engine::Vector2 WorldPosToScreenPos(Engine::Vector3 worldPos) const;

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    // Routines of one laid-out puzzle end when the board is laid out anew or left (generation).
    Engine::Routine _InitJigsaw(std::shared_ptr<const PelkoRecordData> record, int generation);
    Engine::Routine _FinishProcess(int generation);
    void RemoveAllTile();
    void GrantFinishReward();
    void CalcTileSizeParams();
    void CreateTileObj(const PZPieceInfo& cell, int tileId);
    void CalcJigsawArea();
    // Puts loose tiles that lie outside the play area back inside it.
    void KeepIdleTilesInArea();
    void PrepareFinishedImage();
    void FadeSkins(bool animate);

    Engine::Ref<PZPieceMaskArray> m_CurMaskArray;
    Engine::Ref<PelkoHandler> m_JigsawHandler;
    Engine::Ref<PelkoImageRenderCamera> m_ImageRenderCamera;
    int countX = 0;
    int countY = 0;
    std::string m_PicNameID;
    Engine::Ref<Engine::Texture2D> m_MainTex;
    PelkoMapSizeType m_MapSizeType = PelkoMapSizeType::_36;
    std::optional<std::vector<int>> firstArray;
    TileList m_AllTileList;
    TileList m_TilesByCell;  // [x + y * countX], null where a cell has no tile
    Engine::Rect m_JigsawAreaRect;
    TileList m_IdleTileObjList;
    int m_CurrentFrontSortingOrder = 0;
    float m_TabSizePercent = 0.0f;
    float m_TileSize = 0.0f;
    float m_InnerSize = 0.0f;
    float m_TabSize = 0.0f;
    GameState m_State = GameState::None;
    std::shared_ptr<PelkoRuntimeData> m_JigsawRuntimeData;
    bool m_SaveDataDirtyFlag = false;
    int m_FinishReward = 0;
    KavoFramWork::SaveSource m_RecordSource{[this] {
        _DoSaveRecordData(true, RecordReason::GameOperate);
        return std::vector<Engine::FileCommit::Change>{};
    }};
    UI::FilterBlockType curBlockFilterType = UI::FilterBlockType::normal;
    bool showTipView = false;
    int m_Generation = 0;

    PelkoBoardRules m_Rules{*this};
    PelkoBoardHints m_Hints{*this};
    PelkoBoardRecord m_Record{*this};
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko
