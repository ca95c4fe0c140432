/*
 * Builds the jigsaw's main scene for a test, counts the events the game raises and turns test
 * actions into touches and frames. The constructor resets the shared state before it creates the
 * scene, then subscribes the counters. LayOut must come before the tile helpers, since it puts a
 * picture on the board and waits for the init event. Drags go through the input system as real
 * touches, with frames stepped between them so that the game handles each one.
 */
#include "tests/game/jigsaw/JigsawFixture.h"

#include "engine/core/SceneObject.h"
#include "framework/core/kernel/Singleton.h"
#include "game/jigsaw/PelkoGameMainScene.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/PelkoAutoSaver.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/tile/PelkoMaterialCtrl.h"
#include "game/jigsaw/view/PelkoUIUtil.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"

namespace JigsawTests {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// These objects are shared by the whole process, so without a reset one test would go on with the
// game, saver and materials of the test before it.
void ResetSingletons() {
    KavoFramWork::SingletonTestAccess::Reset<TotalGameCtrl>();
    KavoFramWork::SingletonTestAccess::Reset<PelkoAutoSaver>();
    KavoFramWork::SingletonTestAccess::Reset<PelkoMaterialCtrl>();
}

// Called at both ends of a fixture: at the start for known values, at the end so that no setting,
// and no pointer to a tray the test made, is left behind.
void ResetSettings() {
    KGameSettings::EditorDemo = false;
    KGameSettings::replayMode = PelkoReplayMode::None;
    KGameSettings::openBlinkEffect = true;
    KGameSettings::jigsawEnterParam = PelkoEnterParam::Normal;
    KGameSettings::picName.clear();
    KGameSettings::mapSize = PelkoMapSizeType::_36;
    KGameSettings::LineCount = 0;
    UI::PelkoUIUtil::SetTray(nullptr);
}

}  // namespace

JigsawFixture::JigsawFixture(Engine::Vector2Int screen) {
    // The window size is set before the scene exists, so whatever the scene reads from the screen
    // while it is created already has this test's size.
    GetPlatform().SetWindowSize(screen.x, screen.y);
    ResetSingletons();
    ResetSettings();
    Engine::SceneObject* root = PelkoGameMainScene::Instantiate();
    // The board stays null when the scene cannot be created.
    m_Board = root != nullptr ? root->GetComponentInChildren<PelkoBoardCtrl>(true) : nullptr;
    m_Subscriptions.push_back(
        PelkoResponse::onTileCompleted.Subscribe([this](const std::shared_ptr<TileCompletedArgs>& a) {
            // Counts events, not tiles: an event that completes three tiles together adds one to
            // the count and one list of three ids.
            ++m_Counts.completed;
            m_Counts.completedIds.push_back(a->tileIDs);
        }));
    m_Subscriptions.push_back(PelkoResponse::onTileIdleLinked.Subscribe(
        [this](const std::shared_ptr<TileIdleLinkedArgs>&) { ++m_Counts.linked; }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        [this](const std::shared_ptr<PelkoInitFinishArgs>&) { ++m_Counts.initFinished; }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawPreCompleted.Subscribe(
        [this](const std::shared_ptr<PelkoPreCompletedArgs>&) { ++m_Counts.preCompleted; }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawCompleted.Subscribe(
        [this](const std::shared_ptr<PelkoCompletedArgs>&) { ++m_Counts.jigsawCompleted; }));
    m_Subscriptions.push_back(PelkoResponse::onJigsawExit.Subscribe(
        [this](const std::shared_ptr<PelkoExitArgs>&) { ++m_Counts.exits; }));
    m_Subscriptions.push_back(PelkoResponse::onSaveJigsawPlayData.Subscribe(
        [this](const std::shared_ptr<SavePelkoPlayDataArgs>&) { ++m_Counts.saves; }));
}

JigsawFixture::~JigsawFixture() {
    // The handlers capture this, so they are dropped before the settings are reset and the
    // counters go away.
    m_Subscriptions.clear();
    ResetSettings();
}

// Draws a gradient, red growing with x and green with y, so that each part of the picture looks
// different. The side must be at least 2 because of the division by side - 1. With side 64, x = 63
// gives 255 and x = 32 gives 8160 / 63 = 129.
Engine::Texture2D* JigsawFixture::MakePicture(int side) {
    Engine::Texture2D* picture = Engine::Texture2D::Create(side, side, "picture");
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            picture->SetPixel(x, y,
                              {static_cast<std::uint8_t>(x * 255 / (side - 1)),
                               static_cast<std::uint8_t>(y * 255 / (side - 1)), 96, 255});
        }
    }
    picture->Apply();
    return picture;
}

void JigsawFixture::LayOut(PelkoMapSizeType size, std::shared_ptr<const PelkoRecordData> record,
                           const std::string& picName) {
    KGameSettings::mapSize = size;
    KGameSettings::picName = picName;
    PelkoInitParameters parameters{picName, MakePicture(), size, std::move(record), std::nullopt};
    // The count is compared with its value before the call, not with zero, so a test can lay out a
    // second time. The event may take some frames; the loop stops at the first one that brings it,
    // and after five the assertion fails.
    int before = m_Counts.initFinished;
    ASSERT_TRUE(Board().InitJigsaw(parameters));
    Camera().EnableCamera();
    for (int frame = 0; frame < 5 && m_Counts.initFinished == before; ++frame) {
        Step();
    }
    ASSERT_GT(m_Counts.initFinished, before);
}

PZPieceObject* JigsawFixture::Spawn(int id, Vector3 world) {
    return Board().SpawnTileAndMoveToNearestPoint_WorldPos(id, world);
}

// The tile must already be spawned, as its completed position is read from the tile itself.
Vector3 JigsawFixture::HomeOf(int id, Vector3 offset) const {
    return Tile(id)->CompletedPosition() + offset;
}

void JigsawFixture::TouchDown(Vector2 at, std::int64_t finger) {
    Engine::Input::System().OnTouch(finger, Engine::TouchEventKind::Down, at);
}

void JigsawFixture::TouchMove(Vector2 at, std::int64_t finger) {
    Engine::Input::System().OnTouch(finger, Engine::TouchEventKind::Move, at);
}

void JigsawFixture::TouchUp(Vector2 at, std::int64_t finger) {
    Engine::Input::System().OnTouch(finger, Engine::TouchEventKind::Up, at);
}

// Each touch gets a frame of its own, so the game sees a movement and not just its end. With 4
// frames the moves are at 0.25, 0.5, 0.75 and 1, so the finger is already at the target when it
// lifts. Two more frames let the release take effect.
void JigsawFixture::Drag(Vector2 from, Vector2 to, int frames) {
    TouchDown(from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        TouchMove(from + (to - from) * t);
        Step();
    }
    TouchUp(to);
    Step(2);
}

// Both ends are turned into screen points before the first touch, so the target is missed if the
// camera moves during the drag.
void JigsawFixture::DragTileTo(int id, Vector3 world, int frames) {
    Drag(ScreenOf(Tile(id)->GetPosition()), ScreenOf(world), frames);
}

// Works at 60 frames a second and rounds a part of a frame up: 0.21 seconds is 12.6 frames, plus
// 0.999 gives 13. The added amount is below 1 so that a whole number of frames stays as it is.
void JigsawFixture::StepSeconds(float seconds) {
    Step(static_cast<int>(seconds * 60.0f + 0.999f));
}

}  // namespace JigsawTests
