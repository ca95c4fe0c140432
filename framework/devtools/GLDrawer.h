#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/IRenderBackend.h"
#include "framework/core/kernel/Action.h"
#include "framework/devtools/CoordsType.h"

namespace Engine {
class Camera;
class RenderContext;
}  // namespace Engine

namespace KavoFramWork {

// Draws lines, triangles, boxes and filled circles over the main camera's picture, from
// callbacks that run while the camera draws (onDraw), in pixel, world or 0..1 screen coordinates.
// Shapes go to the GPU as batched triangles; a call outside onDraw draws nothing.
class GLDrawer final : public Engine::Behaviour {
public:
    // Runs every frame the main camera draws, after everything else it shows.
    static inline Action<> onDraw;

    // Puts the drawer on the main camera unless there is one; logs when there is no main camera.
    static void Init();
    static GLDrawer* Instance() { return s_Instance.Get(); }
    static bool IsGLBegin();
    static void SetColor(Engine::Color color);
    static void SetCoordsType(CoordsType type);
    // One run of triangles for many shapes.
    static void BeginBatch();
    static void EndBatch();
    // Opens (closes) a run of triangles; nothing inside a batch.
    static void Begin();
    static void End();
    // A line of the width (at least 1) as two triangles.
    static void DrawLine(Engine::Vector2 p1, Engine::Vector2 p2, float width);
    static void DrawTriangle(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
    static void DrawBox(Engine::Vector2 centre, float width, float height);
    // A fan of 120 triangles.
    static void DrawCircle(Engine::Vector2 centre, float radius);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCameraDraw(Engine::RenderContext& context);
    void Vertex(Engine::Vector2 point);
    void Flush();

    Engine::Color m_CurrentColor{1, 0, 0, 1};
    CoordsType m_CoordsType = CoordsType::Pixel;
    bool m_IsInBatch = false;
    bool m_IsGLBegin = false;
    std::vector<Engine::Vector2> m_PointTempList;
    Engine::RenderContext* m_Context = nullptr;
    std::vector<Engine::BackendVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    Engine::Ref<Engine::Camera> m_Hooked;
    std::uint64_t m_HookId = 0;

    static inline Engine::Ref<GLDrawer> s_Instance;
};

}  // namespace KavoFramWork
