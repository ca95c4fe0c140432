/*
 * Runs one puzzle tile as a textured quad that can be moved, blinked, faded, hidden, linked and
 * completed. Its look reaches the shader through the vertex colour: red carries the blink, green
 * the completed mark and alpha the fade. The colour setters only mark the tile dirty and queue it;
 * ApplyColorIfDirty then writes the mesh once for all the changes made before it. Awake has to
 * create the mesh before Init, which otherwise skips the mesh data. Dragging, putting down and
 * discarding are passed to the board and do nothing without one.
 */
#include "game/jigsaw/tile/PZPieceObject.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoHandler.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/tile/TileColorRefresher.h"

namespace KestinGame::Pelko {

using Engine::Vector3;

namespace {

// Moves shorter than this finish inside the TweenToPos call, without a tween.
constexpr float kInstantMoveSeconds = 0.01f;

// Inside or on the edge, so that the nearest point of the area counts as inside it.
bool InsideOrOn(const Engine::Rect& area, float x, float y) {
    return x >= area.XMin() && x <= area.XMax() && y >= area.YMin() && y <= area.YMax();
}

// Clamping comes first so the cast stays in range: 1.2 gives 255, and 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::nearbyint(Engine::Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

void PZPieceObject::SetParts(Engine::MeshFilter* meshHolder, Engine::MeshRenderer* renderer,
                             Engine::BoxCollider* collider, Engine::Transform* root) {
    m_MeshHolder = meshHolder;
    m_Renderer = renderer;
    m_Collider = collider;
    m_Root = root;
    // Parts may arrive before or after Awake; whichever comes second attaches the mesh to its
    // holder.
    if (m_MeshHolder && m_Mesh) {
        m_MeshHolder->SetMesh(m_Mesh.Get());
    }
}

void PZPieceObject::SetBoard(PelkoBoardCtrl* board) {
    m_Board = board;
}

void PZPieceObject::Awake() {
    m_Mesh = Engine::Mesh::Create("JigsawTileMesh");
    if (m_MeshHolder) {
        m_MeshHolder->SetMesh(m_Mesh.Get());
    }
}

void PZPieceObject::OnDisable() {
    StopTweens();
}

// The tile created its mesh in Awake and owns it, so the mesh is destroyed along with the tile.
void PZPieceObject::OnDestroy() {
    StopTweens();
    if (Engine::Mesh* mesh = m_Mesh.Get()) {
        Engine::Object::DestroyImmediate(mesh);
    }
}

void PZPieceObject::StopTweens() {
    m_MoveToPosTween.Kill();
    m_BlinkTween.Kill();
    m_FadeTween.Kill();
}

// Sets up the quad for a cell. The completed mark and the links are not touched, so a tile
// initialised again keeps them.
void PZPieceObject::Init(const PZPieceInfo& cell, float size, Engine::Rect pictureRect, float tabPercent,
                         const Engine::Sprite* mask) {
    m_TileInfo = cell;
    float s = size / 2;
    // Corners run bottom left, top left, top right, bottom right. Both UV sets follow the same
    // order, and changing one alone would twist the picture or the mask on the quad.
    const std::array<Vector3, 4> vertices{Vector3{-s, -s, 0}, Vector3{-s, s, 0}, Vector3{s, s, 0},
                                          Vector3{s, -s, 0}};
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    float x = pictureRect.x;
    float y = pictureRect.y;
    m_UVs = {Engine::Vector2{x, y}, Engine::Vector2{x, y + pictureRect.height},
             Engine::Vector2{x + pictureRect.width, y + pictureRect.height},
             Engine::Vector2{x + pictureRect.width, y}};
    FillMaskUVs(mask);
    m_Color = Engine::Color{0, 0, 0, 1};
    // The colour is written directly below. If the tile is still queued from earlier,
    // ApplyColorIfDirty finds nothing dirty and only clears the queued flag.
    m_IsColorDirty = false;
    if (Engine::Mesh* mesh = m_Mesh.Get()) {
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        mesh->SetUV(m_UVs);
        mesh->SetUV2(m_UVs2);
        RefreshColor();
    }
    RefreshColliderSize(tabPercent);
}

void PZPieceObject::FillMaskUVs(const Engine::Sprite* mask) {
    // Without a mask all four corners share the coordinate (0, 0).
    if (mask == nullptr) {
        m_UVs2 = {};
        return;
    }
    Engine::SpriteUVCorners corners = mask->GetUVCorners();
    m_UVs2 = {corners.bottomLeft, corners.topLeft, corners.topRight, corners.bottomRight};
}

void PZPieceObject::RefreshColliderSize(float tabPercent) {
    Engine::BoxCollider* collider = m_Collider.Get();
    if (collider == nullptr) {
        return;
    }
    collider->SetCenter(Vector3::Zero());
    std::optional<float> ratio = KGameSettings::BoxColliderScaleRatio(KGameSettings::mapSize);
    // A size with no ratio keeps the collider's present size; only its centre has been reset.
    if (!ratio) {
        return;
    }
    // q is the share of the full width that one tab takes, so 1 - 2q leaves the body without tabs.
    // With tabPercent 0.25, q is 1/6 and the side is 2/3 * 1.5 = 1, times the ratio.
    float q = tabPercent / (2 * tabPercent + 1);
    float side = (1 - 2 * q) * 1.5f * *ratio;
    collider->SetSize({side, side, collider->GetSize().z * *ratio});
}

void PZPieceObject::SetMaterial(Engine::Material* material) {
    if (Engine::MeshRenderer* renderer = m_Renderer.Get()) {
        renderer->SetMaterial(material);
    }
}

void PZPieceObject::SetScale(float scale) {
    if (Engine::Transform* root = m_Root.Get()) {
        root->SetLocalScale({scale, scale, 1});
    }
}

// Call this while the tile stands at its solved place: the position stored here is where
// TweenToCompletedPos later sends it.
void PZPieceObject::SaveCompletedPos() {
    m_CompletedPosition = GetPosition();
}

Vector3 PZPieceObject::GetPosition() const {
    return GetTransform()->GetPosition();
}

void PZPieceObject::SetPosition(Vector3 position) {
    GetTransform()->SetPosition(position);
}

void PZPieceObject::Show() {
    GetSceneObject()->SetActive(true);
}

void PZPieceObject::Hide() {
    GetSceneObject()->SetActive(false);
}

bool PZPieceObject::IsShown() const {
    return GetSceneObject()->GetActiveSelf();
}

void PZPieceObject::SetTempHide(bool hide, bool withFade) {
    if (hide == m_IsTempHide) {
        return;
    }
    m_IsTempHide = hide;
    // A completed tile has its collider off already, and showing it again must not make it
    // touchable.
    if (!m_IsCompleted) {
        if (Engine::BoxCollider* collider = m_Collider.Get()) {
            collider->SetEnabled(!hide);
        }
    }
    if (withFade) {
        TweenFade(hide);
        return;
    }
    // A fade still running would overwrite the factor set here on its next step.
    m_FadeTween.Kill();
    SetFadeFactor(hide ? 0.0f : 1.0f);
}

// Replaces any move in progress. For a very short duration onEnd runs before this call returns;
// otherwise it runs on completion, and only if the tile still exists.
void PZPieceObject::TweenToPos(Vector3 position, float duration, std::function<void()> onEnd) {
    m_MoveToPosTween.Kill();
    m_MoveTweenTargetPos = position;
    if (duration < kInstantMoveSeconds) {
        SetPosition(position);
        if (onEnd) {
            onEnd();
        }
        return;
    }
    Engine::Ref<PZPieceObject> self(this);
    auto& tween = Engine::Tweens::Move(GetTransform(), position, duration);
    tween.OnComplete([self, position, onEnd = std::move(onEnd)] {
        if (PZPieceObject* tile = self.Get()) {
            // The handle is dropped before onEnd, which may start another move; resetting it
            // afterwards would lose the handle of that new tween.
            tile->m_MoveToPosTween.Reset();
            tile->SetPosition(position);  // exactly there, whatever the easing's last rounding
            if (onEnd) {
                onEnd();
            }
        }
    });
    m_MoveToPosTween = tween;
}

void PZPieceObject::TweenToCompletedPos(float duration, std::function<void()> onEnd) {
    TweenToPos(m_CompletedPosition, duration, std::move(onEnd));
}

void PZPieceObject::TweenBlink() {
    if (!KGameSettings::openBlinkEffect) {
        return;
    }
    m_BlinkTween.Kill();
    SetBlinkFactor(0.0f);
    Engine::Ref<PZPieceObject> self(this);
    auto& tween = Engine::Tweens::Virtual(0.0f, 2.0f, kBlinkSeconds, [self](float v) {
        if (PZPieceObject* tile = self.Get()) {
            // Turns the run from 0 to 2 into one rise and fall: 0.5 gives 0.5, 1 gives the peak of
            // 1, 1.5 gives 0.5 and 2 gives 0 again.
            tile->SetBlinkFactor(1.0f - std::abs(std::fmod(v, 2.0f) - 1.0f));
        }
    });
    tween.SetTarget(this);
    tween.OnComplete([self] {
        if (PZPieceObject* tile = self.Get()) {
            tile->m_BlinkTween.Reset();
            tile->SetBlinkFactor(0.0f);
        }
    });
    m_BlinkTween = tween;
}

void PZPieceObject::TweenFade(bool fadeOut) {
    m_FadeTween.Kill();
    float end = fadeOut ? 0.0f : 1.0f;
    Engine::Ref<PZPieceObject> self(this);
    // Starts from the current factor, so a fade reversed halfway goes on from there without a
    // jump, though it still takes the full kFadeSeconds.
    auto& tween = Engine::Tweens::Virtual(m_FadeFactor, end, kFadeSeconds, [self](float v) {
        if (PZPieceObject* tile = self.Get()) {
            tile->SetFadeFactor(v);
        }
    });
    tween.SetTarget(this);
    tween.OnComplete([self, end] {
        if (PZPieceObject* tile = self.Get()) {
            tile->m_FadeTween.Reset();
            tile->SetFadeFactor(end);
        }
    });
    m_FadeTween = tween;
}

void PZPieceObject::SetBlinkFactor(float factor) {
    m_BlinkFactor = factor;
    m_Color.r = factor * KGameSettings::JigsawBlingRatio;
    MarkColorDirty();
}

void PZPieceObject::SetFadeFactor(float factor) {
    m_FadeFactor = factor;
    m_Color.a = factor;
    MarkColorDirty();
}

// The blink and fade factors are not updated from this colour, so the next SetBlinkFactor replaces
// its red and the next SetFadeFactor its alpha.
void PZPieceObject::SetColor(Engine::Color color) {
    m_Color = color;
    MarkColorDirty();
}

void PZPieceObject::MarkColorDirty() {
    m_IsColorDirty = true;
    // Queued at most once until ApplyColorIfDirty clears the flag, however many setters run in
    // between.
    if (!m_IsColorQueued) {
        m_IsColorQueued = true;
        TileColorRefresher::Current().Queue(this);
    }
}

void PZPieceObject::ApplyColorIfDirty() {
    m_IsColorQueued = false;
    if (m_IsColorDirty) {
        m_IsColorDirty = false;
        RefreshColor();
    }
}

void PZPieceObject::RefreshColor() {
    Engine::Mesh* mesh = m_Mesh.Get();
    if (mesh == nullptr) {
        return;
    }
    // Green marks a completed tile: its shader widens the cut so that placed neighbours overlap
    // instead of leaving a hairline between them.
    const std::uint8_t green = m_IsCompleted ? 255 : ToByte(m_Color.g);
    Engine::Color32 colour{ToByte(m_Color.r), green, ToByte(m_Color.b), ToByte(m_Color.a)};
    const std::array<Engine::Color32, 4> colours{colour, colour, colour, colour};
    mesh->SetColors32(colours);
}

// Orders tiles by sorting layer first, then by distance to p. A positive result puts this tile
// ahead: it has the higher layer or, within one layer, lies nearer. A missing tile ranks below any
// tile.
int PZPieceObject::CompareSortDistance(const PZPieceObject* other, Vector3 p) const {
    if (other == this) {
        return 0;
    }
    if (other == nullptr) {
        return 1;
    }
    int mine = Engine::SortingLayer::GetLayerValueFromName(renderSortingLayerName());
    int theirs = Engine::SortingLayer::GetLayerValueFromName(other->renderSortingLayerName());
    if (mine != theirs) {
        return mine - theirs;
    }
    auto key = [p](const PZPieceObject* tile) {
        // Scaling before the cut to a whole number keeps small differences while nearly equal
        // distances tie. Tiles 0.5 and 1 away get 2500 and 10000, so the first one ranks higher.
        return static_cast<long long>(10000.0 * (tile->GetPosition() - p).SqrMagnitude());
    };
    long long a = key(this);
    long long b = key(other);
    if (a == b) {
        return 0;
    }
    return a < b ? 1 : -1;
}

// Tests the middle of the left and right sides, so the tile's inner width must fit while
// vertically only its centre has to. Without a board nothing limits the tile.
bool PZPieceObject::IsInJigsawArea() const {
    const PelkoBoardCtrl* board = Board();
    if (board == nullptr) {
        return true;
    }
    Engine::Rect area = board->GetJigsawAreaRect();
    Vector3 centre = GetPosition();
    float half = board->InnerSize() / 2;
    return InsideOrOn(area, centre.x - half, centre.y) && InsideOrOn(area, centre.x + half, centre.y);
}

Vector3 PZPieceObject::FindNearestPointOnJigsawArea() const {
    Vector3 position = GetPosition();
    const PelkoBoardCtrl* board = Board();
    if (board == nullptr) {
        return position;
    }
    Engine::Rect area = board->GetJigsawAreaRect();
    float half = board->InnerSize() / 2;
    float xMin = area.XMin() + half;
    // In an area narrower than the tile the upper bound would fall below the lower one, which
    // std::clamp does not allow. In an area from 0 to 10 with half 1, a centre at 12 moves to 9,
    // and IsInJigsawArea then accepts it because its right side lies on the edge.
    float xMax = std::max(xMin, area.XMax() - half);
    return {std::clamp(position.x, xMin, xMax), std::clamp(position.y, area.YMin(), area.YMax()), position.z};
}

void PZPieceObject::SetPosOnScreenPos(Engine::Vector2 screenPos) {
    if (PelkoBoardCtrl* board = Board()) {
        SetPosition(board->ScreenPosToWorldPos(screenPos));
        // The new position belongs to the saved record, so each drag step marks it as changed.
        board->MarkRecordDataDirty();
    }
}

void PZPieceObject::Putdown() {
    if (PelkoBoardCtrl* board = Board(); board != nullptr && board->jigsawHandler() != nullptr) {
        board->jigsawHandler()->PutdownTile(this);
    }
}

void PZPieceObject::Discard() {
    if (PelkoBoardCtrl* board = Board()) {
        board->DiscardTile(this);
    }
}

const std::string& PZPieceObject::renderSortingLayerName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string kNone;
    const Engine::MeshRenderer* renderer = m_Renderer.Get();
    return renderer != nullptr ? renderer->GetSortingLayerName() : kNone;
}

void PZPieceObject::SetRenderSortingLayerName(const std::string& layer) {
    if (Engine::MeshRenderer* renderer = m_Renderer.Get()) {
        renderer->SetSortingLayerName(layer);
    }
}

int PZPieceObject::renderSortingOrder() const {
    const Engine::MeshRenderer* renderer = m_Renderer.Get();
    return renderer != nullptr ? renderer->GetSortingOrder() : 0;
}

void PZPieceObject::SetRenderSortingOrder(int order) {
    if (Engine::MeshRenderer* renderer = m_Renderer.Get()) {
        renderer->SetSortingOrder(order);
    }
}

// The colour is queued only on a change, since green depends on the mark, but the collider is set
// on each call: off when completed, on otherwise.
void PZPieceObject::SetIsCompleted(bool completed) {
    if (completed != m_IsCompleted) {
        m_IsCompleted = completed;
        MarkColorDirty();
    }
    if (Engine::BoxCollider* collider = m_Collider.Get()) {
        collider->SetEnabled(!completed);
    }
}

PZPieceObject* PZPieceObject::GetLink(TileNeighbourDirection direction) const {
    return m_Links[static_cast<std::size_t>(direction)].Get();
}

// Sets this side only; the caller must also set the neighbour's link if the two should know each
// other. Null clears the link.
void PZPieceObject::SetLink(TileNeighbourDirection direction, PZPieceObject* tile) {
    m_Links[static_cast<std::size_t>(direction)] = tile;
}

bool PZPieceObject::HasLinks() const {
    for (const Engine::Ref<PZPieceObject>& link : m_Links) {
        if (link) {
            return true;
        }
    }
    return false;
}

}  // namespace KestinGame::Pelko
