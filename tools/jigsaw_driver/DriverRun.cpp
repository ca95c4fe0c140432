#include "tools/jigsaw_driver/DriverRun.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "framework/loading/NetUrlDefine.h"
#include "game/jigsaw/JigsawLayers.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"

namespace JigsawDriver {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int kSettleFrames = 20;
constexpr float kDragSeconds = 0.2f;
constexpr float kCanvasWidth = Engine::InputScriptRunner::kCanvasWidth;
constexpr float kCanvasHeight = Engine::InputScriptRunner::kCanvasHeight;
// The board's middle as the background camera sees it: the play area's middle on the phone.
constexpr float kBoardMiddleY = 1.05f;
// Beyond the snap distance of every grid size (0.9 and 0.7 world units).
constexpr float kAwayFromHome = 1.2f;

}  // namespace

void DriverRun::Configure(Options options, std::shared_ptr<CatalogueData> data) {
    m_Options = std::move(options);
    m_Data = std::move(data);
}

void DriverRun::Start() {
    PelkoDataHelper::SetDataSource(m_Data);
    KavoFramWork::NetUrlDefine::SetAssetUrlSource(m_Data);
    Engine::Ref<DriverRun> self(this);
    Engine::InputScriptRunner::HoldWhile([self] { return self && !self->m_Ready; });
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        this, [this](const std::shared_ptr<PelkoInitFinishArgs>& args) {
            if (!args->Success) {
                Engine::Log::Error("JigsawDriver: the picture '" + m_Options.picture + "' did not load");
                Engine::Runtime::Current().RequestQuit();
                return;
            }
            LayOutTable();
        }));
    m_Subscriptions.push_back(
        PelkoResponse::onJigsawCompleted.Subscribe(this, [this](const std::shared_ptr<PelkoCompletedArgs>&) {
            Engine::Log::Info("JigsawDriver: solved " + m_Options.picture);
            ShowFinishedPicture();
        }));
    ShowBackground();
    TotalGameCtrl::Instance()->TryEnterGame(m_Options.picture, m_Options.size, false);
}

void DriverRun::OnDestroy() {
    m_Subscriptions.clear();
    Engine::InputScriptRunner::HoldWhile(nullptr);
}

void DriverRun::LayOutTable() {
    PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    int side = board->CountX();
    Engine::Rect area = board->GetJigsawAreaRect();
    float half = board->InnerSize() / 2;
    float stepX = (area.width - 2 * half) / static_cast<float>(side);
    float stepY = area.height / static_cast<float>(side);
    std::mt19937 random(m_Options.seed);
    auto jitter = [&random] { return static_cast<float>(random() % 1000) / 1000.0f - 0.5f; };
    std::vector<Vector3> spots;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            spots.push_back(
                {area.XMin() + half + (static_cast<float>(column) + 0.5f + 0.4f * jitter()) * stepX,
                 area.YMin() + (static_cast<float>(row) + 0.5f + 0.4f * jitter()) * stepY, 0});
        }
    }
    for (std::size_t n = spots.size(); n > 1; --n) {
        std::swap(spots[n - 1], spots[random() % n]);
    }
    // No tile lies near its home, so that only its own drag completes it: a tile within the snap
    // distance beside a completed one would complete by the rules' re-check, ahead of the script.
    const auto& tiles = board->AllTiles();
    auto nearHome = [&](std::size_t tile, std::size_t spot) {
        return Vector3::Distance(spots[spot], tiles[tile]->CompletedPosition()) < kAwayFromHome;
    };
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = 0; nearHome(i, i) && j < tiles.size(); ++j) {
            if (!nearHome(i, j) && !nearHome(j, i)) {
                std::swap(spots[i], spots[j]);
            }
        }
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        board->SpawnTileAndMoveToNearestPoint_WorldPos(tiles[i]->tileID, spots[i]);
    }
    m_LaidOut = true;
}

bool DriverRun::TableSettled() const {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    return std::none_of(board->AllTiles().begin(), board->AllTiles().end(),
                        [](const auto& tile) { return tile->IsInMoveTween(); });
}

void DriverRun::Update() {
    if (!m_LaidOut || m_Ready || !TableSettled() || ++m_SettleFrames < kSettleFrames) {
        return;
    }
    if (m_Options.writeScript.empty()) {
        m_Ready = true;  // the run's script plays from here
        return;
    }
    WriteScript();
    Engine::Runtime::Current().RequestQuit();
}

void DriverRun::WriteScript() const {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    Engine::Vector2Int screen = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    auto canvas = [&](Vector3 world) {
        Vector2 point = board->WorldPosToScreenPos(world);
        return std::to_string(static_cast<double>(point.x * kCanvasWidth / static_cast<float>(screen.x))) +
               " " +
               std::to_string(static_cast<double>(point.y * kCanvasHeight / static_cast<float>(screen.y)));
    };
    std::ofstream script(m_Options.writeScript);
    std::string shot = m_Options.shots + "/jigsaw" + std::to_string(board->CountX() * board->CountY());
    script << "# Solves " << m_Options.picture << " by dragging every tile home in hint order.\n";
    script << "wait 2\nscreenshot " << shot << "_start.png\n";
    const auto& order = board->HintOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        script << "drag " << canvas(order[i]->GetPosition()) << " " << canvas(order[i]->CompletedPosition())
               << " " << kDragSeconds << "\n";
        if (i + 1 == order.size() / 2) {
            script << "wait 0.6s\nscreenshot " << shot << "_half.png\n";
        }
    }
    script << "wait 3s\nscreenshot " << shot << "_finished.png\n";
    Engine::Log::Info("JigsawDriver: wrote " + m_Options.writeScript);
}

void DriverRun::ShowBackground() {
    const Engine::TextAsset* bytes = Engine::Resources::Load<Engine::TextAsset>("Vardune/Bgs/Paper");
    Engine::Texture2D* texture =
        bytes != nullptr ? Engine::Texture2D::Decode(bytes->GetBytes(), "Paper") : nullptr;
    if (texture == nullptr) {
        return;
    }
    auto width = static_cast<float>(texture->GetWidth());
    auto height = static_cast<float>(texture->GetHeight());
    Engine::Sprite* sprite = Engine::Sprite::Create(texture, {0, 0, width, height});
    Engine::SceneObject* object = Engine::SceneObject::Create("DriverBackground");
    object->SetLayer(JigsawLayers::kBackground);
    float scale = std::max(10.8f / sprite->GetWorldSize().x, 19.2f / sprite->GetWorldSize().y);
    object->GetTransform()->SetLocalScale({scale, scale, 1});
    object->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite);
}

void DriverRun::ShowFinishedPicture() {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    Engine::RenderTexture* finished = board != nullptr ? board->GetJigsawFinishImageRT() : nullptr;
    if (finished == nullptr) {
        return;
    }
    Engine::SceneObject* object = Engine::SceneObject::Create("DriverFinishedPicture");
    object->SetLayer(JigsawLayers::kBackground);
    object->GetTransform()->SetPosition({0, kBoardMiddleY, 0});
    Engine::Mesh* mesh = Engine::Mesh::Create("DriverFinishedPicture");
    const std::array<Vector3, 4> vertices{Vector3{-5, -5, 0}, Vector3{-5, 5, 0}, Vector3{5, 5, 0},
                                          Vector3{5, -5, 0}};
    const std::array<Vector2, 4> uv{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    object->AddComponent<Engine::MeshFilter>()->SetMesh(mesh);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    Engine::Material* material =
        Engine::Material::Create(Engine::Shader::GetPlain(), "DriverFinishedPicture");
    material->SetTexture("_MainTex", finished);
    renderer->SetMaterial(material);
    renderer->SetSortingOrder(1);
}

}  // namespace JigsawDriver
