/*
 * Lays out a jigsaw puzzle and runs it to its finish. InitJigsaw takes the picture and mask set
 * and starts _InitJigsaw, which builds the tiles, applies a saved record and makes the runtime
 * data. In play, the spawn and discard methods keep the idle list (tiles on the table), the
 * runtime data and the dirty flag in step. Once no tile remains, CheckFinishAll starts
 * _FinishProcess, which saves, grants the reward and exits. InitJigsaw and ExitAndResetData raise
 * m_Generation, so a routine that wakes with an older number stops.
 */
#include "game/jigsaw/board/PelkoBoardCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/tween/Tweens.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/StaticTool.h"
#include "game/jigsaw/board/PelkoHandler.h"
#include "game/jigsaw/board/PelkoTileLinks.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/events/PelkoUIBridge.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/tile/PZPieceCreator.h"
#include "game/jigsaw/tile/PelkoMaterialCtrl.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "game/jigsaw/view/PelkoImageRenderCamera.h"
#include "game/jigsaw/view/PelkoUIUtil.h"

namespace KestinGame::Pelko {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kSkinFadeSeconds = 0.5f;
// The gap between tiles spawned as a block, as a share of the tile size: tiles of 2 units stand
// 0.3 apart.
constexpr float kBlockGapShare = 0.15f;

}  // namespace

void PelkoBoardCtrl::OnInit() {
    m_JigsawHandler = GetComponent<PelkoHandler>();
    m_ImageRenderCamera = GetSceneObject()->GetComponentInChildren<PelkoImageRenderCamera>(true);
    // The handlers capture this, so the subscriptions are kept in m_Subscriptions and dropped
    // first thing in OnDestroy.
    m_Subscriptions.push_back(PelkoResponse::CallUseHint_Free.Subscribe(this, [this] { Hint(); }));
    m_Subscriptions.push_back(
        PelkoResponse::CallFinishTileWithId_Free.Subscribe(this, [this](int tileId) { HintWithId(tileId); }));
    m_Subscriptions.push_back(UIBridge::DoEnterAnimationBefore.Subscribe(this, [this] { FadeSkins(false); }));
    m_Subscriptions.push_back(UIBridge::DoEnterAnimation.Subscribe(this, [this] { FadeSkins(true); }));
}

// The board owns the picture texture: it is destroyed here, in ExitAndResetData, and in InitJigsaw
// when another picture replaces it.
void PelkoBoardCtrl::OnDestroy() {
    m_Subscriptions.clear();
    if (Engine::Texture2D* texture = m_MainTex.Get()) {
        Engine::Object::DestroyImmediate(texture);
    }
}

// Both calls set the skins fully transparent. With false they stay so until the enter animation;
// with true their alpha then climbs from 0 to 1 in half a second.
void PelkoBoardCtrl::FadeSkins(bool animate) {
    for (const Engine::Ref<Engine::SpriteRenderer>& skin : skinList) {
        Engine::SpriteRenderer* renderer = skin.Get();
        if (renderer == nullptr) {
            continue;
        }
        Engine::Color colour = renderer->GetColor();
        colour.a = 0.0f;
        renderer->SetColor(colour);
        if (animate) {
            // The lambda holds the Ref, not the raw pointer, so a skin destroyed during the fade
            // is passed over. It reads the colour anew at every step and changes only the alpha.
            Engine::Tweens::Virtual(0.0f, 1.0f, kSkinFadeSeconds, [skin](float alpha) {
                if (Engine::SpriteRenderer* alive = skin.Get()) {
                    Engine::Color c = alive->GetColor();
                    c.a = alpha;
                    alive->SetColor(c);
                }
            }).SetTarget(renderer);
        }
    }
}

// Both refusals come before any member changes, so false leaves the current puzzle as it was. True
// means only that the layout routine was started; onJigsawInitFinish tells when it is done.
bool PelkoBoardCtrl::InitJigsaw(const PelkoInitParameters& parameters) {
    if (!parameters.CheckCanStart()) {
        return false;
    }
    PZPieceMaskArray* masks = PZPieceMaskArray::Load(parameters.mapSize);
    if (masks == nullptr) {
        Engine::Log::Error("PelkoBoardCtrl: no mask set for the grid size " +
                           std::to_string(static_cast<int>(parameters.mapSize)));
        return false;
    }
    // The same texture may be passed again, and then it must survive, as it is about to be used
    // for the new layout.
    if (Engine::Texture2D* old = m_MainTex.Get(); old != nullptr && old != parameters.mainTex.Get()) {
        Engine::Object::DestroyImmediate(old);
    }
    m_PicNameID = parameters.picName;
    m_MainTex = parameters.mainTex;
    m_MapSizeType = parameters.mapSize;
    firstArray = parameters.defaultItemArray;
    PelkoUtil::GetTilesCount(m_MapSizeType, countX, countY);
    // Compared before the assignment, which overwrites the old set. The unload comes after it,
    // when m_CurMaskArray no longer refers to that set.
    bool otherSet = m_CurMaskArray && m_CurMaskArray.Get() != masks;
    m_CurMaskArray = masks;
    if (otherSet) {
        Engine::Resources::UnloadUnusedAssets();  // the previous size's set
    }
    m_FinishReward = 0;
    // Raising the generation makes a layout or finish routine that is still waiting for a puzzle
    // before this one end at its next check.
    StartRoutine(_InitJigsaw(parameters.recordData, ++m_Generation));
    return true;
}

// The record comes as a shared_ptr by value, so the coroutine keeps it alive across its wait.
// Tiles and runtime data are made before that wait, while the camera and the play area follow
// after it.
Engine::Routine PelkoBoardCtrl::_InitJigsaw(std::shared_ptr<const PelkoRecordData> record, int generation) {
    RemoveAllTile();
    PZPieceCreator creator(countX, countY);
    creator.Generate();
    // Sizes and material data must be set before the tile loop, because CreateTileObj places tiles
    // by the sizes and asks the material controller for their materials.
    CalcTileSizeParams();
    PelkoMaterialCtrl::Instance()->SetData(m_MainTex.Get(), &m_CurMaskArray->maskSpriteList);
    PrepareFinishedImage();
    // Assigned directly, so no filter event is raised here. SetShowTipView, by contrast, raises
    // its event if the preview was on.
    curBlockFilterType = UI::FilterBlockType::normal;
    SetShowTipView(false);
    // Sized before the loop because CreateTileObj writes by index. A cell whose tile could not be
    // made stays null.
    m_TilesByCell.assign(static_cast<std::size_t>(countX * countY), nullptr);
    for (int y = 0; y < countY; ++y) {
        for (int x = 0; x < countX; ++x) {
            // Ids run row by row from cell (0, 0): with 8 columns, cell (3, 2) gets 3 + 2 * 8 =
            // 19. GetTileAt relies on the same sum.
            CreateTileObj(creator.GetTile(x, y), x + y * countX);
        }
    }
    // In DiyRecord mode the tiles are made fully transparent instead of being hidden.
    bool recording = KGameSettings::replayMode == PelkoReplayMode::DiyRecord;
    for (const Engine::Ref<PZPieceObject>& tile : m_AllTileList) {
        if (recording) {
            tile->SetColor({0, 0, 0, 0});
        } else {
            tile->Hide();
        }
    }
    // Starts above the completed orders: on an 8 by 8 board those run from 0 to 63, the counter
    // starts at 65 and the first tile brought to the front gets 66.
    m_CurrentFrontSortingOrder = countX * countY + 1;
    if (PelkoHandler* handler = jigsawHandler()) {
        handler->InitData();
    }
    // A record of another grid size is ignored and the puzzle starts fresh. It is applied before
    // the ids are gathered below, so the runtime data takes in the state it leaves.
    if (record && CheckRecordDataValid(*record)) {
        m_Record.Apply(*record);
    }
    std::vector<int> all;
    std::vector<int> idle;
    for (const Engine::Ref<PZPieceObject>& tile : m_AllTileList) {
        all.push_back(tile->tileID);
    }
    for (const Engine::Ref<PZPieceObject>& tile : m_IdleTileObjList) {
        idle.push_back(tile->tileID);
    }
    m_JigsawRuntimeData = std::make_shared<PelkoRuntimeData>();
    m_JigsawRuntimeData->InitData(
        all, [this](int id) { return GetTileObject(id)->IsCompleted(); }, idle);
    m_Hints.PrepareHintTileOrder();
    // Cleared after the record is applied, so a mark set during the setup does not count as a
    // change to save.
    m_SaveDataDirtyFlag = false;
    // Saving is refused while the state is None, and CheckFinishAll starts a finish only from
    // Ready.
    m_State = GameState::Ready;
    co_await Engine::NextFrame{};
    if (generation != m_Generation) {
        co_return;  // left or laid out anew meanwhile
    }
    // The camera is set up first, since CalcJigsawArea converts screen corners through it. The
    // idle tiles can be moved only after the area is known.
    if (PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate()) {
        camera->CalcMinSizeFactor(m_TileSize, biggestScaleRatio);
        camera->InitViewRect();
    }
    CalcJigsawArea();
    KeepIdleTilesInArea();
    PelkoResponse::Raise(PelkoResponse::onJigsawInitFinish,
                         PelkoInitFinishArgs{true, m_PicNameID, m_MapSizeType, m_JigsawRuntimeData});
    // A record whose every tile is completed finishes at once.
    CheckFinishAll();
}

Engine::Routine PelkoBoardCtrl::_FinishProcess(int generation) {
    PelkoResponse::Raise(PelkoResponse::onJigsawPreCompleted, PelkoPreCompletedArgs{m_PicNameID});
    auto animating = [this] {
        return std::any_of(m_AllTileList.begin(), m_AllTileList.end(),
                           [](const Engine::Ref<PZPieceObject>& tile) { return tile->IsInTweening(); });
    };
    // Waits until no tile is moving any more. The generation is tested first in every round, so
    // the tiles of a newer layout are not watched.
    while (generation == m_Generation && animating()) {
        co_await Engine::NextFrame{};
    }
    if (generation != m_Generation) {
        co_return;
    }
    if (PelkoImageRenderCamera* camera = m_ImageRenderCamera.Get()) {
        camera->InitRT()->Render();
    }
    co_await Engine::NextFrame{};
    if (generation != m_Generation) {
        co_return;
    }
    // Set before the save, which then deletes the record instead of writing it. The save passes
    // false to skip the dirty check, because the record has to go even when nothing changed since
    // the last save.
    m_State = GameState::Finish;
    _DoSaveRecordData(false, RecordReason::GameFinish);
    GrantFinishReward();
    // The registry takes no exit while a game is being entered or loaded; a record that was
    // complete already finishes right after its load.
    TotalGameCtrl* games = TotalGameCtrl::Instance();
    // The controller is looked up again on each check, and a missing one counts as not loading.
    auto busy = [games] {
        const auto* jigsaw = games->TryGetGameCtrl<PelkoGameCtrl>(KGame::Jigsaw);
        return games->IsInEnterProcess() || (jigsaw != nullptr && jigsaw->IsLoading());
    };
    while (generation == m_Generation && busy()) {
        co_await Engine::NextFrame{};
    }
    // The loop also ends when the generation changes, so it is checked once more; otherwise a
    // newer game would be exited.
    if (generation == m_Generation) {
        games->TryExitGame(ExitGameReason::Finish);
    }
}

void PelkoBoardCtrl::GrantFinishReward() {
    // Granted with the finished state, in the same frame and so in the same commit; the finish
    // view shows it at the end of its reveal. The guided game has a reward of its own.
    m_FinishReward = KGameSettings::jigsawEnterParam == PelkoEnterParam::Normal
                         ? PelkoDataHelper::GrantFinishReward(static_cast<int>(m_MapSizeType))
                         : 0;
}

// Destroys the tile objects, then empties the lists that refer to them together, so none is left
// naming a destroyed tile.
void PelkoBoardCtrl::RemoveAllTile() {
    for (const Engine::Ref<PZPieceObject>& tile : m_AllTileList) {
        if (PZPieceObject* alive = tile.Get()) {
            Engine::Object::DestroyImmediate(alive->GetSceneObject());
        }
    }
    m_AllTileList.clear();
    m_TilesByCell.clear();
    m_IdleTileObjList.clear();
    m_Hints.Clear();
}

// A mask texture holds the tile's body and an equal margin for the tabs on each side. With a
// texture of 200 and an inner size of 100 the margin share is 0.5; a picture 8 units wide in 8
// columns then gives an inner size of 1, a tab size of 0.5 and a tile size of 2. The inner size
// comes from the width and serves the rows too. A grid size without a case of its own uses
// tileTextureInnerSize.
void PelkoBoardCtrl::CalcTileSizeParams() {
    int inner = tileTextureInnerSize;
    switch (m_MapSizeType) {
        case PelkoMapSizeType::_64:
            inner = tileTextureInnerSize_64;
            break;
        case PelkoMapSizeType::_100:
            inner = tileTextureInnerSize_100;
            break;
        case PelkoMapSizeType::_144:
            inner = tileTextureInnerSize_144;
            break;
        case PelkoMapSizeType::_225:
            inner = tileTextureInnerSize_225;
            break;
        case PelkoMapSizeType::_400:
            inner = tileTextureInnerSize_400;
            break;
        default:
            break;
    }
    m_TabSizePercent =
        inner > 0 ? static_cast<float>(tileTextureSize - inner) * 0.5f / static_cast<float>(inner) : 0.0f;
    m_InnerSize = countX > 0 ? renderSize.x / static_cast<float>(countX) : 0.0f;
    m_TabSize = m_InnerSize * m_TabSizePercent;
    m_TileSize = m_InnerSize + 2 * m_TabSize;
}

// Makes one tile at its place in the picture. Without a mask, template or holder the cell stays
// null, and GetTileObject returns null for its id.
void PelkoBoardCtrl::CreateTileObj(const PZPieceInfo& cell, int tileId) {
    Engine::Sprite* mask = GetMaskSprite(cell);
    if (mask == nullptr || !tileTemplate || !tileHolder) {
        return;
    }
    // The tile's part of the picture in shares of its size, tab margins included. With renderSize
    // 8 by 8, inner size 1, tab 0.5 and tile size 2, cell (3, 2) starts at (0.3125, 0.1875) and is
    // 0.25 wide and high. For cells in column or row 0 the start is negative, as the margin lies
    // outside the picture.
    Engine::Rect picture{(cell.x * m_InnerSize - m_TabSize) / renderSize.x,
                         (cell.y * m_InnerSize - m_TabSize) / renderSize.y, m_TileSize / renderSize.x,
                         m_TileSize / renderSize.y};
    Engine::SceneObject* object = tileTemplate->Instantiate(tileHolder->GetSceneObject());
    PZPieceObject* tile = object != nullptr ? object->GetComponent<PZPieceObject>() : nullptr;
    if (tile == nullptr) {
        Engine::Log::Error("PelkoBoardCtrl: the tile template makes no tile");
        // The failed instance already hangs under the tile holder, so it is removed again.
        if (object != nullptr) {
            Engine::Object::DestroyImmediate(object);
        }
        return;
    }
    tile->tileID = tileId;
    tile->orderNum = cell.x + cell.y * countX;
    object->SetName("- " + std::to_string(tileId) + " -");
    // The centre of the tile, with the picture centred on the holder's origin. With the same
    // numbers, cell (3, 2) lies at (-0.5, -1.5).
    object->GetTransform()->SetLocalPosition(
        {cell.x * m_InnerSize - m_TabSize - renderSize.x / 2 + m_TileSize / 2,
         cell.y * m_InnerSize - m_TabSize - renderSize.y / 2 + m_TileSize / 2, 0});
    tile->SetBoard(this);
    tile->SetScale(m_TileSize);
    tile->Init(cell, 1.0f, picture, m_TabSizePercent, mask);
    // Comes after the tile is placed and scaled, as this is the place it belongs in; DiscardTile
    // sends it back there.
    tile->SaveCompletedPos();
    tile->SetMaterial(PelkoMaterialCtrl::Instance()->GetMaterial_Game(mask->GetTexture()));
    SetTileToCompletedRenderOrder(tile);
    m_AllTileList.emplace_back(tile);
    m_TilesByCell[static_cast<std::size_t>(cell.x + cell.y * countX)] = tile;
}

// Shows the whole picture on one quad of renderSize, centred on its origin. Mesh and material are
// created only when missing, so later puzzles reuse them and swap the texture.
void PelkoBoardCtrl::PrepareFinishedImage() {
    Engine::MeshRenderer* renderer = finishedImage.Get();
    Engine::MeshFilter* filter = renderer != nullptr ? renderer->GetComponent<Engine::MeshFilter>() : nullptr;
    if (filter == nullptr) {
        return;
    }
    if (filter->GetMesh() == nullptr) {
        filter->SetMesh(Engine::Mesh::Create("JigsawFinishedImageMesh"));
    }
    float w = renderSize.x / 2;
    float h = renderSize.y / 2;
    const std::array<Vector3, 4> vertices{Vector3{-w, -h, 0}, Vector3{-w, h, 0}, Vector3{w, h, 0},
                                          Vector3{w, -h, 0}};
    const std::array<Vector2, 4> uv{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    // Two triangles share the diagonal from bottom left to top right. Both run in the same
    // direction, so the quad faces one way.
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    Engine::Mesh* mesh = filter->GetMesh();
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    if (renderer->GetMaterial() == nullptr) {
        renderer->SetMaterial(Engine::Material::Create(Engine::Shader::GetPlain(), "JigsawFinishedImage"));
    }
    renderer->GetMaterial()->SetTexture(PelkoMaterialCtrl::kMainTex, m_MainTex.Get());
}

// Works out the play area in world units for the camera's view at this moment. The margin is half
// a tile in pixels: a tile of 2 units at 0.01 units per pixel gives 100. Without a usable pixel
// length it is 0.
void PelkoBoardCtrl::CalcJigsawArea() {
    PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    Engine::Camera* view = camera != nullptr ? camera->GetCamera() : nullptr;
    float pixel = KavoFramWork::StaticTool::ScreenLengthToWorldLength(1.0f, view);
    float margin = pixel > 0.0f ? m_TileSize * 0.5f / pixel : 0.0f;
    Engine::Rect screen = UI::PelkoUIUtil::GetJigsawGameArea(margin);
    Vector3 low = ScreenPosToWorldPos(screen.Position());
    Vector3 high = ScreenPosToWorldPos({screen.XMax(), screen.YMax()});
    m_JigsawAreaRect = Engine::Rect::MinMax(low.x, low.y, high.x, high.y);
}

// Idle tiles restored from a record can lie outside the area found for the present screen. They
// are moved at once, without a tween.
void PelkoBoardCtrl::KeepIdleTilesInArea() {
    for (const Engine::Ref<PZPieceObject>& tile : m_IdleTileObjList) {
        if (!tile->IsInJigsawArea()) {
            tile->SetPosition(tile->FindNearestPointOnJigsawArea());
        }
    }
}

// Writes no record, so a caller that wants the play kept has to save first, while the tiles, name
// and state still stand.
void PelkoBoardCtrl::ExitAndResetData() {
    ++m_Generation;
    RemoveAllTile();
    PelkoMaterialCtrl::Instance()->Dispose();
    // The lasting material lets go of the picture before the texture is destroyed below.
    if (Engine::MeshRenderer* renderer = finishedImage.Get();
        renderer != nullptr && renderer->GetMaterial()) {
        renderer->GetMaterial()->SetTexture(PelkoMaterialCtrl::kMainTex, nullptr);
    }
    m_PicNameID.clear();
    if (Engine::Texture2D* texture = m_MainTex.Get()) {
        Engine::Object::DestroyImmediate(texture);
    }
    m_MainTex.Reset();
    m_JigsawRuntimeData.reset();
    if (PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate()) {
        camera->ResetView();
    }
    m_State = GameState::None;
    // The mask set stays for the next game of its size; another size frees it (InitJigsaw).
}

// Puts a tile on the table at a screen position. An unknown, completed or already idle tile gives
// null, so no tile enters the idle list twice.
ITileObject* PelkoBoardCtrl::SpawnTile(int tileId, Vector2 screenPos) {
    PZPieceObject* tile = GetTileObject(tileId);
    if (tile == nullptr || tile->IsCompleted() || IsIdle(tile)) {
        return nullptr;
    }
    tile->Show();
    tile->SetPosition(ScreenPosToWorldPos(screenPos));
    BringTileToFront(tile);
    m_IdleTileObjList.emplace_back(tile);
    if (m_JigsawRuntimeData) {
        m_JigsawRuntimeData->OnSpawnTile(tileId);
    }
    MarkRecordDataDirty();
    return tile;
}

// Works as SpawnTile does, but from a world position, and a tile that lands outside the play area
// then glides to the nearest point inside.
PZPieceObject* PelkoBoardCtrl::SpawnTileAndMoveToNearestPoint_WorldPos(int tileId, Vector3 worldPos) {
    PZPieceObject* tile = GetTileObject(tileId);
    if (tile == nullptr || tile->IsCompleted() || IsIdle(tile)) {
        return nullptr;
    }
    tile->Show();
    tile->SetPosition(worldPos);
    BringTileToFront(tile);
    m_IdleTileObjList.emplace_back(tile);
    if (m_JigsawRuntimeData) {
        m_JigsawRuntimeData->OnSpawnTile(tileId);
    }
    MarkRecordDataDirty();
    if (!tile->IsInJigsawArea()) {
        tile->TweenToPos(tile->FindNearestPointOnJigsawArea(), PZPieceObject::kDefaultMoveSeconds, nullptr);
    }
    return tile;
}

void PelkoBoardCtrl::SpawnTiles(const std::vector<int>& tileIDs, Vector2 screenPos) {
    if (tileIDs.empty()) {
        return;
    }
    int total = static_cast<int>(tileIDs.size());
    // The columns make the block nearly square: 7 tiles give a root of about 2.65, so 3 columns. A
    // tile that cannot be spawned leaves its place in the block empty.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(total))));
    Vector3 centre = ScreenPosToWorldPos(screenPos);
    for (int index = 0; index < total; ++index) {
        SpawnTileAndMoveToNearestPoint_WorldPos(tileIDs[static_cast<std::size_t>(index)],
                                                CalcPos(index, total, columns, centre));
    }
}

// The centre of one place in a block that is itself centred on the given point and filled from the
// top left. With a tile size of 2, a gap of 0.3, 7 tiles in 3 columns and the centre at (0, 0),
// the block is 6.6 wide and high, index 0 lies at (-2.3, 2.3) and index 6 at (-2.3, -2.3). The
// columns must not be 0, which SpawnTiles ensures by returning on an empty list.
Vector3 PelkoBoardCtrl::CalcPos(int index, int total, int columns, Vector3 centre) const {
    float tile = m_TileSize;
    float gap = kBlockGapShare * tile;
    int rows = (total + columns - 1) / columns;
    auto column = static_cast<float>(index % columns);
    auto row = static_cast<float>(index / columns);
    float x = (tile + gap) * column + tile / 2 + centre.x - (tile * columns + gap * (columns - 1)) / 2;
    float y = -(tile + gap) * row + centre.y + (tile * rows + gap * (rows - 1)) / 2 - tile / 2;
    return {x, y, centre.z};
}

// Takes an idle tile off the table and leaves it as a fresh layout would: hidden, at its completed
// position and with its completed order. Null and tiles that are not idle are ignored.
void PelkoBoardCtrl::DiscardTile(PZPieceObject* tile) {
    if (tile == nullptr || !IsIdle(tile)) {
        return;
    }
    PelkoTileLinks::UnlinkTile(tile);
    tile->Hide();
    tile->SetPosition(tile->CompletedPosition());
    SetTileToCompletedRenderOrder(tile);
    RemoveFromIdle(tile);
    if (m_JigsawRuntimeData) {
        m_JigsawRuntimeData->OnDiscardTile(tile->tileID);
    }
    MarkRecordDataDirty();
}

// Each call hands out the next higher order, so the tile touched last lies on top. Past
// kFrontOrderLimit the front tiles are numbered anew.
void PelkoBoardCtrl::BringTileToFront(PZPieceObject* tile) {
    ++m_CurrentFrontSortingOrder;
    tile->SetRenderSortingLayerName(kFrontLayer);
    tile->SetRenderSortingOrder(m_CurrentFrontSortingOrder);
    if (m_CurrentFrontSortingOrder > kFrontOrderLimit) {
        ReSortFrontTiles();
    }
}

// Closes the gaps in the front orders and keeps their sequence: 70, 95 and 400 become 1, 2 and 3,
// and the next tile brought to the front gets 4.
void PelkoBoardCtrl::ReSortFrontTiles() {
    std::vector<PZPieceObject*> front;
    for (const Engine::Ref<PZPieceObject>& tile : m_AllTileList) {
        if (tile->renderSortingLayerName() == kFrontLayer) {
            front.push_back(tile.Get());
        }
    }
    if (front.empty()) {
        return;
    }
    std::stable_sort(front.begin(), front.end(), [](const PZPieceObject* a, const PZPieceObject* b) {
        return a->renderSortingOrder() < b->renderSortingOrder();
    });
    int order = 0;
    for (PZPieceObject* tile : front) {
        tile->SetRenderSortingOrder(++order);
    }
    m_CurrentFrontSortingOrder = order;
}

// The order is the tile's fixed cell number on the normal layer, so tiles placed here use up no
// front orders.
void PelkoBoardCtrl::SetTileToCompletedRenderOrder(PZPieceObject* tile) {
    tile->SetRenderSortingLayerName(kNormalLayer);
    tile->SetRenderSortingOrder(tile->orderNum);
}

// Does nothing without a puzzle or, when asked to check, without a pending change. Listeners hear
// of the save only after the record was written, or after a finished game's record was deleted.
void PelkoBoardCtrl::_DoSaveRecordData(bool checkDirtyFlag, RecordReason) {
    if (m_State == GameState::None || (checkDirtyFlag && !m_SaveDataDirtyFlag)) {
        return;
    }
    m_SaveDataDirtyFlag = false;
    // The finished state is the one the reward is granted with: the record goes, and the player's
    // list and gems land in the same commit.
    const bool finished = m_State == GameState::Finish;
    if (finished) {
        PelkoUtil::DeleteRecordData(m_PicNameID, m_MapSizeType);
    } else if (std::unique_ptr<PelkoRecordData> record = m_Record.Build();
               !PelkoUtil::SaveRecordData(record.get(), m_MapSizeType)) {
        m_SaveDataDirtyFlag = true;  // the next save tries again
        return;
    }
    PelkoResponse::Raise(PelkoResponse::onSaveJigsawPlayData,
                         SavePelkoPlayDataArgs{m_PicNameID, finished, m_MapSizeType, m_JigsawRuntimeData});
}

// A tile id names a cell only together with its grid: id 19 is cell (3, 2) with 8 columns but cell
// (9, 1) with 10.
bool PelkoBoardCtrl::CheckRecordDataValid(const PelkoRecordData& record) const {
    return record.mapSize == static_cast<int>(m_MapSizeType);
}

void PelkoBoardCtrl::CheckFinishAll() {
    if (m_State == GameState::Ready && m_JigsawRuntimeData &&
        m_JigsawRuntimeData->TotalRemainTilesCount() == 0) {
        // Leaving Ready before the routine starts means further calls cannot start a second
        // finish.
        m_State = GameState::PreFinish;
        StartRoutine(_FinishProcess(m_Generation));
    }
}

// Null for an id outside the grid, for a cell without a tile, and for any id while no puzzle is
// laid out, since the list is then empty.
PZPieceObject* PelkoBoardCtrl::GetTileObject(int tileId) const {
    if (tileId < 0 || static_cast<std::size_t>(tileId) >= m_TilesByCell.size()) {
        return nullptr;
    }
    return m_TilesByCell[static_cast<std::size_t>(tileId)].Get();
}

PZPieceObject* PelkoBoardCtrl::GetTileAt(int x, int y) const {
    // Both axes are checked, because x + y * countX alone would wrap: with 8 columns, (8, 2) gives
    // 24, which is cell (0, 3).
    if (x < 0 || y < 0 || x >= countX || y >= countY) {
        return nullptr;
    }
    return GetTileObject(x + y * countX);
}

bool PelkoBoardCtrl::CheckTileIsEdge(int tileId) const {
    const PZPieceObject* tile = GetTileObject(tileId);
    return tile != nullptr && tile->tileInfo().IsEdge();
}

Engine::Sprite* PelkoBoardCtrl::GetMaskSprite(const PZPieceInfo& cell) const {
    return GetMaskSprite(cell.GetSpriteIndex());
}

Engine::Sprite* PelkoBoardCtrl::GetMaskSprite(int index) const {
    const PZPieceMaskArray* masks = m_CurMaskArray.Get();
    return masks != nullptr ? masks->GetSprite(index) : nullptr;
}

bool PelkoBoardCtrl::CheckIdleTilesExistEdgeTile() const {
    return std::any_of(m_IdleTileObjList.begin(), m_IdleTileObjList.end(),
                       [](const Engine::Ref<PZPieceObject>& tile) { return tile->tileInfo().IsEdge(); });
}

bool PelkoBoardCtrl::HaveCompliteNotEdgeTile() const {
    if (!m_JigsawRuntimeData) {
        return false;
    }
    const std::vector<int>& finished = m_JigsawRuntimeData->FinishedTiles();
    return std::any_of(finished.begin(), finished.end(), [](int id) { return !PelkoUtil::IsEdge(id); });
}

bool PelkoBoardCtrl::CheckSingleIdleTilesExist() const {
    return std::any_of(
        m_IdleTileObjList.begin(), m_IdleTileObjList.end(),
        [](const Engine::Ref<PZPieceObject>& tile) { return !tile->HasLinks() && !tile->IsInTweening(); });
}

// Also leaves out temporarily hidden tiles, which CheckSingleIdleTilesExist counts. That one can
// return true while this list is empty.
std::vector<PZPieceObject*> PelkoBoardCtrl::CheckSingleIdleTilesList() const {
    std::vector<PZPieceObject*> single;
    for (const Engine::Ref<PZPieceObject>& tile : m_IdleTileObjList) {
        if (!tile->HasLinks() && !tile->IsInTweening() && !tile->IsTempHide()) {
            single.push_back(tile.Get());
        }
    }
    return single;
}

// Hidden tiles stay in the idle list, so they still count as lying on the table.
void PelkoBoardCtrl::SetNotEdgeIdleTilesShow(bool show) {
    for (const Engine::Ref<PZPieceObject>& tile : m_IdleTileObjList) {
        if (!tile->tileInfo().IsEdge()) {
            tile->SetTempHide(!show, true);
        }
    }
}

// Setting the current type again raises no event, and the arguments are allocated only when
// someone is subscribed.
void PelkoBoardCtrl::SetCurBlockFilterType(UI::FilterBlockType type) {
    if (type == curBlockFilterType) {
        return;
    }
    curBlockFilterType = type;
    auto& event = UI::PelkoUIBridge::NormalJigsaw::onJigsawBlockFilterChanged;
    if (event.HasSubscribers()) {
        event.Invoke(
            std::make_shared<UI::PelkoBlockFilterChangedArgs>(UI::PelkoBlockFilterChangedArgs{type}));
    }
}

void PelkoBoardCtrl::SetShowTipView(bool show) {
    if (show == showTipView) {
        return;
    }
    showTipView = show;
    auto& event = UI::PelkoUIBridge::NormalJigsaw::onJigsawPreViewStatusChanged;
    if (event.HasSubscribers()) {
        event.Invoke(
            std::make_shared<UI::PelkoPreViewStatusChangedArgs>(UI::PelkoPreViewStatusChangedArgs{show}));
    }
}

Engine::RenderTexture* PelkoBoardCtrl::GetJigsawFinishImageRT() const {
    const PelkoImageRenderCamera* camera = m_ImageRenderCamera.Get();
    return camera != nullptr ? camera->GetRT() : nullptr;
}

// Returns 0 without a puzzle too, so 0 alone does not mean finished; CheckFinishAll tests the
// runtime data first.
int PelkoBoardCtrl::GetRemainTilesCount() const {
    return m_JigsawRuntimeData ? m_JigsawRuntimeData->TotalRemainTilesCount() : 0;
}

bool PelkoBoardCtrl::IsIdle(const PZPieceObject* tile) const {
    return std::any_of(m_IdleTileObjList.begin(), m_IdleTileObjList.end(),
                       [tile](const Engine::Ref<PZPieceObject>& idle) { return idle.Get() == tile; });
}

void PelkoBoardCtrl::RemoveFromIdle(const PZPieceObject* tile) {
    std::erase_if(m_IdleTileObjList,
                  [tile](const Engine::Ref<PZPieceObject>& idle) { return idle.Get() == tile; });
}

// In the order left, right, above, below, with null beyond the border or where no tile was made:
// cell (0, 0) gives null, (1, 0), (0, 1), null. The tile must not be null.
std::array<PZPieceObject*, 4> PelkoBoardCtrl::GetNeighbourTile(const PZPieceObject* tile) const {
    const PZPieceInfo& cell = tile->tileInfo();
    return {GetTileAt(cell.x - 1, cell.y), GetTileAt(cell.x + 1, cell.y), GetTileAt(cell.x, cell.y + 1),
            GetTileAt(cell.x, cell.y - 1)};
}

// The diagonal neighbours in the order upper left, lower left, upper right, lower right, with null
// as in GetNeighbourTile.
std::array<PZPieceObject*, 4> PelkoBoardCtrl::GetNeighbourTilePro(const PZPieceObject* tile) const {
    const PZPieceInfo& cell = tile->tileInfo();
    return {GetTileAt(cell.x - 1, cell.y + 1), GetTileAt(cell.x - 1, cell.y - 1),
            GetTileAt(cell.x + 1, cell.y + 1), GetTileAt(cell.x + 1, cell.y - 1)};
}

// The depth is set to 0, the plane the tiles are laid out in. Without a camera the screen
// coordinates are passed through unchanged.
Vector3 PelkoBoardCtrl::ScreenPosToWorldPos(Vector2 screenPos) const {
    PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    const Engine::Camera* view = camera != nullptr ? camera->GetCamera() : nullptr;
    if (view == nullptr) {
        return {screenPos.x, screenPos.y, 0};
    }
    Vector3 world = view->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    world.z = 0;
    return world;
}

// The way back from ScreenPosToWorldPos; the depth is dropped, and without a camera x and y are
// passed through.
Vector2 PelkoBoardCtrl::WorldPosToScreenPos(Vector3 worldPos) const {
    PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    const Engine::Camera* view = camera != nullptr ? camera->GetCamera() : nullptr;
    if (view == nullptr) {
        return {worldPos.x, worldPos.y};
    }
    Vector3 screen = view->WorldToScreenPoint(worldPos);
    return {screen.x, screen.y};
}

}  // namespace KestinGame::Pelko
