#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/board/PelkoHandler.h"
#include "game/jigsaw/core/PelkoRecordData.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "tests/support/EngineFixture.h"

namespace JigsawTests {

using KestinGame::Pelko::PelkoMapSizeType;
using KestinGame::Pelko::PZPieceObject;

// A headless run with the game scene built: the board, its handler and the cameras, on the
// 1080 x 1920 screen. The registry and the jigsaw singletons start fresh for every test, and
// the tuning values of the jigsaw settings are back at their start values.
class JigsawFixture : public TestSupport::EngineFixture {
protected:
    // The game scene on a screen of the size (the 1080 x 1920 phone by default).
    explicit JigsawFixture(Engine::Vector2Int screen = {1080, 1920});
    ~JigsawFixture() override;

    KestinGame::Pelko::PelkoBoardCtrl& Board() const { return *m_Board; }
    KestinGame::Pelko::PelkoHandler& Handler() const { return *m_Board->jigsawHandler(); }
    KestinGame::Pelko::PelkoCamera& Camera() const {
        return *KestinGame::Pelko::PelkoCamera::InstanceNotAutoCreate();
    }

    // A square picture whose red grows to the right and green upwards.
    static Engine::Texture2D* MakePicture(int side = 256);
    // Lays out a puzzle of the size (with the record) straight on the board, the game camera on,
    // and steps until the board has raised its init finish.
    void LayOut(PelkoMapSizeType size,
                std::shared_ptr<const KestinGame::Pelko::PelkoRecordData> record = nullptr,
                const std::string& picName = "pic_test");
    PZPieceObject* Tile(int id) const { return Board().GetTileObject(id); }
    // Takes the tile out of the tray onto the table at the world point (z 0).
    PZPieceObject* Spawn(int id, Engine::Vector3 world);
    // The world point of a tile's home plus an offset.
    Engine::Vector3 HomeOf(int id, Engine::Vector3 offset = {}) const;
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const { return Board().WorldPosToScreenPos(world); }

    // One finger: down at a, moving to b over the frames, up, and the frames after the lift.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 6);
    // Drags the tile by its centre so that its centre ends at the world point.
    void DragTileTo(int id, Engine::Vector3 world, int frames = 6);
    void TouchDown(Engine::Vector2 at, std::int64_t finger = 1);
    void TouchMove(Engine::Vector2 at, std::int64_t finger = 1);
    void TouchUp(Engine::Vector2 at, std::int64_t finger = 1);
    // Steps frames (1/60 s each) until the seconds have passed.
    void StepSeconds(float seconds);

    // Counts of the jigsaw events raised since the fixture started.
    struct Counts {
        int completed = 0;
        int linked = 0;
        int initFinished = 0;
        int preCompleted = 0;
        int jigsawCompleted = 0;
        int exits = 0;
        int saves = 0;
        std::vector<std::vector<int>> completedIds;
    };
    const Counts& Events() const { return m_Counts; }

private:
    KestinGame::Pelko::PelkoBoardCtrl* m_Board = nullptr;
    Counts m_Counts;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace JigsawTests
