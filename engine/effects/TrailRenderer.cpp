/*
 * Keeps a list of world positions, oldest first, and draws a quad between each pair of neighbours.
 * Sample expires and adds points and stores the time from which widths and colours are later
 * derived, so Draw shows the trail as of the last Sample.
 */
#include "engine/effects/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/effects/WhiteTexture.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Engine {

void TrailRenderer::LateUpdate() {
    Sample(Time::GetTime());
}

void TrailRenderer::Sample(float now) {
    m_Now = now;
    std::erase_if(m_Points,
                  [this](const Point& point) { return m_Now - point.birthTime >= m_Settings.time; });
    // Old points have already been dropped, so a trail that stops emitting still fades away.
    if (!m_Settings.emitting || GetTransform() == nullptr) {
        return;
    }
    const Vector3 position = GetTransform()->GetPosition();
    if (m_Points.empty() ||
        Vector3::Distance(m_Points.back().position, position) >= m_Settings.minVertexDistance) {
        m_Points.push_back({position, now});
    }
}

float TrailRenderer::AgeShare(std::size_t index) const {
    if (m_Settings.time <= 0.0f) {
        // Avoids dividing by zero; such a trail counts as fully aged.
        return 1.0f;
    }
    return Mathf::Clamp01((m_Now - m_Points[index].birthTime) / m_Settings.time);
}

float TrailRenderer::GetWidthAt(std::size_t index) const {
    return Mathf::Lerp(m_Settings.startWidth, m_Settings.endWidth, AgeShare(index));
}

Color TrailRenderer::GetColorAt(std::size_t index) const {
    return Color::Lerp(m_Settings.startColor, m_Settings.endColor, AgeShare(index));
}

}  // namespace Engine

namespace Engine {

void TrailRenderer::Draw(RenderContext& context) {
    const Texture* texture = WhiteTexture::Get();
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        const Vector3 from = m_Points[i - 1].position;
        const Vector3 to = m_Points[i].position;
        const Vector3 along = (to - from).Normalized();
        // The direction turned a quarter in the x-y plane: (1, 0) gives (0, 1).
        const Vector3 side(-along.y, along.x, 0.0f);
        const Vector3 fromHalf = side * (GetWidthAt(i - 1) * 0.5f);
        const Vector3 toHalf = side * (GetWidthAt(i) * 0.5f);
        TexturedQuad quad;
        quad.corners = {from - fromHalf, from + fromHalf, to + toHalf, to - toHalf};
        // Each quad has one colour, that of its newer point, while its width tapers between both.
        quad.color = GetColorAt(i) * GetColor();
        context.DrawQuad(texture, quad, GetMaterial());
    }
}

}  // namespace Engine
