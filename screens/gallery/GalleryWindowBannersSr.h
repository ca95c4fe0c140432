#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace PelkoParade::UI {

class BannerBaseItem;

// The looping horizontal carousel of the top banner: cells sit itemSize.x apart (x 0 is the
// centre), wrap from one end to the other as they move, snap the chosen cell to the centre and
// advance by themselves every 5 s. Drags move the cells; a fast drag (a fling) chooses the
// neighbour of the cell shown when the drag began. Main thread only.
class GalleryWindowBannersSr final : public Engine::Behaviour,
                                     public Engine::IBeginDragHandler,
                                     public Engine::IDragHandler,
                                     public Engine::IEndDragHandler {
public:
    static constexpr float repeatSpaceTime = 5.0f;

    void Init(Engine::Vector2 viewSize, Engine::Vector2 cellSize);
    // Replaces the cells, chooses cell 0 and lays them out.
    void SetMoveTars(std::vector<Engine::Ref<BannerBaseItem>> cells);
    // Takes the cell out of the carousel, or puts it in at the index; the next layout places it.
    void RemoveTar(const BannerBaseItem* cell);
    void InsertTar(int index, BannerBaseItem* cell);
    // Lays the cells out from the start and centres the chosen one (the nearest valid index).
    void ResetState();
    // Lays the cells out around the cell and centres it at once.
    void SetChooseBanner(BannerBaseItem* cell);
    // Lays the cells out around the cell, keeping it where it is.
    void SetChooseLastShowBanner(BannerBaseItem* cell);
    BannerBaseItem* GetItemByIndex(int index) const;
    void ChangeChoosingIndex(int index);
    void MoveToNext();
    // Moves every cell by dis, wrapping one end cell when it left the view, and finds the nearest.
    void MoveTars(float dis);
    void ResetTimer() { repeatMoveToNextTimer = 0.0f; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    int Count() const { return static_cast<int>(moveTars.size()); }
    int choosingIndex() const { return m_choosingIndex; }
    int curShowingIndex() const { return m_curShowingIndex; }
    bool isMovingToNext() const { return m_isMovingToNext; }
    Engine::Vector2 itemSize() const { return m_itemSize; }
    // The cell's x; 0 for a cell without a rectangle.
    float XOf(int index) const;

    std::function<void(int)> onChoosingIndexChanged;
    float minSpeed = 500.0f;
    float maxSpeed = 100.0f;
    float defaultSpeed = 40.0f;

protected:
    void Update() override;

private:
    void SetupTarsPos();
    void LayOutAround(int index, float shift);
    void CheckToSetCurIndex();
    void MoveTailToHead();
    void MoveHeadToTail();
    void SnapStep();
    void SetX(int index, float x);
    int IndexOf(const BannerBaseItem* cell) const;
    int Next(int index) const;
    int Previous(int index) const;

    bool isDragging = false;
    std::vector<Engine::Ref<BannerBaseItem>> moveTars;
    float dragSpeed = 0.0f;
    float lastDragPos = 0.0f;
    float handDragSpeed = 0.0f;
    float dragBeginTime = 0.0f;
    int m_curShowingIndex = 0;
    int showingIndexBeginDrag = 0;
    Engine::Vector2 dragBeginPos;
    Engine::Vector2 canvasSize{1080.0f, 400.0f};
    Engine::Vector2 m_itemSize{1000.0f, 400.0f};
    float repeatMoveToNextTimer = 0.0f;
    bool m_isMovingToNext = false;
    int m_choosingIndex = 0;
    int headIndex = 0;
    int tailIndex = 0;
};

}  // namespace PelkoParade::UI
