/*
 * Collects coloured vertices into one triangle list and hands it to the render context of the main
 * camera. OnCameraDraw opens a short window in which m_Context is set and runs onDraw; subscribers
 * call the static shape methods, which go through the single s_Instance. Each shape wraps its
 * vertices in Begin and End, and End flushes the list. Between BeginBatch and EndBatch those inner
 * calls do nothing, so the shapes pile up and leave in one draw call.
 */
#include "framework/devtools/GLDrawer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace KavoFramWork {

namespace {
constexpr int kCircleSteps = 120;  // one point every 3 degrees
}  // namespace

void GLDrawer::Init() {
    if (s_Instance) {
        return;
    }
    Engine::Camera* camera = Engine::Camera::GetMain();
    if (camera == nullptr) {
        Engine::Log::Error("Drawer: Init() can't find main camera!");
        return;
    }
    camera->GetSceneObject()->GetOrAddComponent<GLDrawer>();
}

void GLDrawer::Awake() {
    s_Instance = this;
}

void GLDrawer::OnEnable() {
    m_Hooked = GetSceneObject()->GetComponent<Engine::Camera>();
    if (m_Hooked != nullptr) {
        m_HookId =
            m_Hooked->AddOverlayCallback([this](Engine::RenderContext& context) { OnCameraDraw(context); });
    }
}

void GLDrawer::OnDisable() {
    // The callback is removed from the camera remembered in OnEnable; if that camera no longer
    // exists, there is nothing to remove.
    if (Engine::Camera* camera = m_Hooked.Get()) {
        camera->RemoveRenderCallback(m_HookId);
    }
    m_Hooked = nullptr;
}

void GLDrawer::OnDestroy() {
    // A drawer that is no longer the current instance must not drop the subscribers of the one
    // that is.
    if (s_Instance.Get() == this) {
        s_Instance = nullptr;
        onDraw.Clear();
    }
}

void GLDrawer::OnCameraDraw(Engine::RenderContext& context) {
    // Colour and coordinates start afresh on each draw, but a change made by one subscriber
    // carries over to the next within the same draw.
    m_CurrentColor = Engine::Color::White();
    m_CoordsType = CoordsType::Pixel;
    m_Context = &context;
    onDraw.Invoke();
    if (m_IsInBatch) {
        Engine::Log::Warning("you should call EndBatch() when you use BeginBatch() !");
        // The flag has to fall before End(), which returns early inside a batch and would leave
        // the collected shapes undrawn.
        m_IsInBatch = false;
        End();
    }
    // The context is borrowed for this call only; Vertex and Flush take null as the sign that no
    // drawing is possible.
    m_Context = nullptr;
}

bool GLDrawer::IsGLBegin() {
    return s_Instance && s_Instance->m_IsGLBegin;
}

void GLDrawer::SetColor(Engine::Color color) {
    if (s_Instance) {
        s_Instance->m_CurrentColor = color;
    }
}

void GLDrawer::SetCoordsType(CoordsType type) {
    if (s_Instance) {
        s_Instance->m_CoordsType = type;
    }
}

void GLDrawer::BeginBatch() {
    if (!s_Instance) {
        return;
    }
    if (s_Instance->m_IsInBatch) {
        Engine::Log::Error(
            "Drawer: BeginBatch() error, you are in batch, you should call EndBatch() before begin another!");
        return;
    }
    // Begin() comes before the flag is set, because inside a batch it would return without
    // clearing the lists.
    Begin();
    s_Instance->m_IsInBatch = true;
}

void GLDrawer::EndBatch() {
    if (!s_Instance) {
        return;
    }
    if (!s_Instance->m_IsInBatch) {
        Engine::Log::Error("Drawer: EndBatch() error, you are not in batch now, so you can't end it!");
        return;
    }
    s_Instance->m_IsInBatch = false;
    End();
}

void GLDrawer::Begin() {
    if (!s_Instance || s_Instance->m_IsInBatch) {
        return;
    }
    s_Instance->m_Vertices.clear();
    s_Instance->m_Indices.clear();
    s_Instance->m_IsGLBegin = true;
}

void GLDrawer::End() {
    if (!s_Instance || s_Instance->m_IsInBatch) {
        return;
    }
    s_Instance->Flush();
    s_Instance->m_IsGLBegin = false;
}

void GLDrawer::Flush() {
    // Without a context the lists are still emptied below, so nothing is carried into a later run.
    if (m_Context != nullptr && !m_Indices.empty()) {
        m_Context->DrawTriangles(nullptr, nullptr, m_Vertices, m_Indices);
    }
    m_Vertices.clear();
    m_Indices.clear();
}

void GLDrawer::Vertex(Engine::Vector2 point) {
    if (m_Context == nullptr) {
        return;
    }
    const Engine::Camera& camera = m_Context->GetCamera();
    const auto width = static_cast<float>(camera.GetPixelWidth());
    const auto height = static_cast<float>(camera.GetPixelHeight());
    Engine::Vector3 target;
    // Brings all three kinds of coordinates to target pixels with y pointing down. On a 1920 by
    // 1080 camera, Pixel (100, 80) becomes (100, 1000) and Ortho (0.25, 0.75) becomes (480, 270).
    switch (m_CoordsType) {
        case CoordsType::Pixel:
            target = {point.x, height - point.y, 0};
            break;
        case CoordsType::Ortho:
            target = {point.x * width, (1.0f - point.y) * height, 0};
            break;
        case CoordsType::World:
            target = m_Context->WorldToTarget({point.x, point.y, 0});
            break;
    }
    // Each vertex gets its own index and none is shared, so callers must add vertices in threes,
    // one triple per triangle.
    m_Indices.push_back(static_cast<std::uint32_t>(m_Vertices.size()));
    Engine::BackendVertex vertex;
    vertex.x = target.x;
    vertex.y = target.y;
    vertex.color = Engine::Color32::FromColor(m_CurrentColor);
    m_Vertices.push_back(vertex);
}

void GLDrawer::DrawTriangle(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c) {
    if (!s_Instance) {
        return;
    }
    Begin();
    s_Instance->Vertex(a);
    s_Instance->Vertex(b);
    s_Instance->Vertex(c);
    End();
}

void GLDrawer::DrawLine(Engine::Vector2 p1, Engine::Vector2 p2, float width) {
    Engine::Vector2 d = p2 - p1;
    Engine::Vector2 n{-d.y, d.x};
    float length = std::sqrt(n.SqrMagnitude());
    // Points closer than about 0.00001 have no usable direction; the zero normal then collapses
    // both triangles to nothing instead of dividing by zero.
    n = length > 1e-5f ? n * (1.0f / length) : Engine::Vector2{};
    // Half the width to each side: from (0, 0) to (10, 0) with width 4 the offset is (0, 2), so
    // the corners lie at y -2 and 2.
    Engine::Vector2 o = n * (std::max(width, 1.0f) / 2.0f);
    if (!s_Instance) {
        return;
    }
    Begin();
    for (Engine::Vector2 p : {p1 - o, p1 + o, p2 + o, p1 - o, p2 + o, p2 - o}) {
        s_Instance->Vertex(p);
    }
    End();
}

void GLDrawer::DrawBox(Engine::Vector2 centre, float width, float height) {
    if (!s_Instance) {
        return;
    }
    const float l = centre.x - width / 2;
    const float r = centre.x + width / 2;
    const float b = centre.y - height / 2;
    const float t = centre.y + height / 2;
    Begin();
    // Two triangles that share the diagonal from bottom left to top right.
    for (Engine::Vector2 p : {Engine::Vector2{l, b}, Engine::Vector2{l, t}, Engine::Vector2{r, t},
                              Engine::Vector2{l, b}, Engine::Vector2{r, t}, Engine::Vector2{r, b}}) {
        s_Instance->Vertex(p);
    }
    End();
}

void GLDrawer::DrawCircle(Engine::Vector2 centre, float radius) {
    if (!s_Instance) {
        return;
    }
    std::vector<Engine::Vector2>& points = s_Instance->m_PointTempList;
    points.clear();
    for (int i = 0; i <= kCircleSteps; ++i) {
        // The list holds 121 points, and the modulo makes the last one equal the first exactly, so
        // the circle closes without a rounding gap. Step 30 gives 90 degrees, the point straight
        // above the centre in y-up coordinates.
        float angle = static_cast<float>(i % kCircleSteps) * 3.0f * Engine::Mathf::kDeg2Rad;
        points.push_back(centre + Engine::Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    Begin();
    for (int i = 0; i < kCircleSteps; ++i) {
        s_Instance->Vertex(centre);
        s_Instance->Vertex(points[static_cast<std::size_t>(i)]);
        s_Instance->Vertex(points[static_cast<std::size_t>(i) + 1]);
    }
    End();
}

}  // namespace KavoFramWork
