/*
 * Collects ring marks in a list and turns them into one batch of coloured triangles whenever the
 * camera runs its overlay callback. OnInit picks the camera, reads the colour and registers that
 * callback, and OnDestroy undoes the registration and stores the colour. The DrawCircle calls only
 * append to the list, so a mark stays until ClearAll and shows only after SetDraw(true).
 * Subclasses shape the pass through the virtual hooks that DrawMarks calls around and inside its
 * loop.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/tools/ColorTools.h"
#include "framework/devtools/CircleInfo.h"

namespace KavoFramWork {

// Base of scene-singleton drawers of ring marks in world space, drawn over the picture of the
// camera on the drawer's own object (a drawer on an object without a camera never draws), as
// batched triangles. The mark colour is read from the preference store at start and written back
// at destruction, except under the default key, which is only read.
template <class T>
class cBaseMarkDrawer : public SceneSingleton<T> {
public:
    static constexpr const char* kDefaultColorKey = "MarkDeafaultColorKey";

    bool draw() const { return m_Draw; }
    void SetDraw(bool value) {
        if (value != m_Draw) {
            m_Draw = value;
            OnDrawEnableChanged();
        }
    }
    Engine::Color color() const { return m_Color; }
    // Recolours every mark; a colour closer than 1e-5 to the current one changes nothing.
    void SetColor(Engine::Color value) {
        Engine::Color d{value.r - m_Color.r, value.g - m_Color.g, value.b - m_Color.b, value.a - m_Color.a};
        // The limit is about 1e-10, the square of 1e-5, which spares a square root: one channel
        // moving by 0.001 gives 1e-6 and counts as a change.
        if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f) {
            return;
        }
        m_Color = value;
        for (CircleInfo& mark : m_CircleList) {
            mark.color = value;
        }
    }

    void DrawCircle(Engine::Vector3 pos, float radius, float widthInScreen) {
        DrawCircle(pos, radius, 0.0f, m_Color, widthInScreen, 0, std::nullopt);
    }
    void DrawCircle(Engine::Vector3 pos, float radius, float baseRadius, float widthInScreen,
                    std::optional<ParamInfo> param) {
        DrawCircle(pos, radius, baseRadius, m_Color, widthInScreen, 0, param);
    }
    void DrawCircle(Engine::Vector3 pos, float radius, float baseRadius, Engine::Color color,
                    float widthInScreen, std::optional<ParamInfo> param) {
        DrawCircle(pos, radius, baseRadius, color, widthInScreen, 0, param);
    }
    void DrawCircle(Engine::Vector3 pos, float radius, float baseRadius, float widthInScreen, int segments,
                    std::optional<ParamInfo> param) {
        DrawCircle(pos, radius, baseRadius, m_Color, widthInScreen, segments, param);
    }
    // The full form: a count of 0 or less keeps the default of 36 segments.
    void DrawCircle(Engine::Vector3 pos, float radius, float baseRadius, Engine::Color color,
                    float widthInScreen, int segments, std::optional<ParamInfo> param) {
        CircleInfo mark;
        mark._camera = _camera.Get();
        mark.pos = pos;
        mark.radius = radius;
        mark.baseRadius = baseRadius;
        mark.color = color;
        mark.widthInScreen = widthInScreen;
        if (segments > 0) {
            mark.angleSegmentCount = segments;
        }
        mark.param = param;
        // Comes after the fields are filled, because DrawMarks works from the mark's vertex lists
        // and not from its radii.
        mark.CalcVertices(true);
        m_CircleList.push_back(std::move(mark));
    }
    void ClearAll() {
        m_CircleList.clear();
        OnClearAll();
    }
    // Draws every mark shifted by the offset.
    void RefreshAllPos(Engine::Vector3 offset) {
        // The matrix is replaced, not multiplied up: two calls with (1, 0, 0) shift the marks by
        // 1, not 2. The stored vertices stay as they are, and marks added later are shifted too.
        m_MultiMatrix =
            Engine::Matrix4x4::TRS(offset, Engine::Quaternion::Identity(), Engine::Vector3::One());
    }
    const std::vector<CircleInfo>& Marks() const { return m_CircleList; }
    Engine::Camera* GetCamera() const { return _camera.Get(); }

protected:
    virtual Engine::Color GetInitDefaultColor() const { return Engine::Color{1, 0, 0, 1}; }
    virtual std::string GetSaveKey_Color() const { return kDefaultColorKey; }
    virtual void OnBeforeDrawCircle(std::vector<CircleInfo>& marks) { (void)marks; }
    virtual void OnBeforeGLVertex(CircleInfo& mark) { (void)mark; }
    virtual void OnAfterDrawCircle(int drawn) { (void)drawn; }
    virtual bool CanDrawCircle(const CircleInfo& mark) const {
        (void)mark;
        return true;
    }
    virtual void OnClearAll() {}
    virtual void OnDrawEnableChanged() {}

    void OnInit() override {
        Engine::SceneObject* object = this->GetSceneObject();
        Engine::Camera* own = object->template GetComponent<Engine::Camera>();
        // The main camera is only a fallback for GetCamera and new marks; the callback below is
        // registered on the object's own camera alone.
        _camera = own != nullptr ? own : Engine::Camera::GetMain();
        m_Color = ColorTools::ParseColor32(Engine::PreferenceStore::Get().GetString(
            GetSaveKey_Color(), ColorTools::EncodeColor32(GetInitDefaultColor())));
        if (own != nullptr) {
            m_Hooked = own;
            m_HookId =
                own->AddOverlayCallback([this](Engine::RenderContext& context) { DrawMarks(context); });
        }
    }
    void OnDestroy() override {
        if (Engine::Camera* camera = m_Hooked.Get()) {
            camera->RemoveRenderCallback(m_HookId);
        }
        std::string key = GetSaveKey_Color();
        // The default key is shared by the subclasses that do not override GetSaveKey_Color, so
        // writing it would let one drawer's colour leak into the others.
        if (key != kDefaultColorKey) {
            Engine::PreferenceStore::Get().SetString(key, ColorTools::EncodeColor32(m_Color));
        }
    }

private:
    void DrawMarks(Engine::RenderContext& context) {
        if (!m_Draw || m_CircleList.empty()) {
            return;
        }
        // This hook may edit the list itself, as the loop has not started; the hooks inside the
        // loop must not add or remove marks, since that would invalidate its iterators.
        OnBeforeDrawCircle(m_CircleList);
        std::vector<Engine::BackendVertex> vertices;
        std::vector<std::uint32_t> indices;
        int drawn = 0;
        for (CircleInfo& mark : m_CircleList) {
            const std::size_t n = mark.vertices_inner.size();
            if (!CanDrawCircle(mark) || n < 3) {
                continue;
            }
            OnBeforeGLVertex(mark);
            // The colour is read after OnBeforeGLVertex, so that hook can recolour a mark, but n
            // was taken before it, so it must not shorten the vertex lists.
            Engine::Color32 color = Engine::Color32::FromColor(mark.color);
            auto corner = [&](const Engine::Vector3& world) {
                Engine::Vector3 p = context.WorldToTarget(m_MultiMatrix.MultiplyPoint3x4(world));
                // The index is the vertex count before the push, so corners are not shared and the
                // indices simply run 0, 1, 2 and on.
                indices.push_back(static_cast<std::uint32_t>(vertices.size()));
                Engine::BackendVertex vertex;
                vertex.x = p.x;
                vertex.y = p.y;
                vertex.color = color;
                vertices.push_back(vertex);
            };
            // Segment i-1 to i for i = 1 .. n-1, then the closing one from n-1 to 0.
            for (std::size_t i = 1; i <= n; ++i) {
                std::size_t a = i - 1;
                std::size_t b = i % n;
                // Two triangles fill the quad between the inner and outer ring. With n = 4 the
                // last pass has i = 4, a = 3, b = 0, which closes the ring, and the mark adds 24
                // vertices.
                corner(mark.vertices_inner[a]);
                corner(mark.vertices_outter[a]);
                corner(mark.vertices_outter[b]);
                corner(mark.vertices_inner[a]);
                corner(mark.vertices_outter[b]);
                corner(mark.vertices_inner[b]);
            }
            ++drawn;
        }
        // Runs once for all marks, also with empty lists when every mark was skipped;
        // OnAfterDrawCircle then gets 0.
        context.DrawTriangles(nullptr, nullptr, vertices, indices);
        OnAfterDrawCircle(drawn);
    }

    Engine::Ref<Engine::Camera> _camera;
    std::vector<CircleInfo> m_CircleList;
    Engine::Matrix4x4 m_MultiMatrix = Engine::Matrix4x4::Identity();
    bool m_Draw = false;
    Engine::Color m_Color{1, 0, 0, 1};
    Engine::Ref<Engine::Camera> m_Hooked;
    std::uint64_t m_HookId = 0;
};

}  // namespace KavoFramWork
