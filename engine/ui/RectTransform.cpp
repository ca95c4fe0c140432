/*
 * Derives a rect's size and local position from its anchors, pivot, offset and size delta, and
 * maps screen points onto its plane. The setters store their inputs and call Apply, which computes
 * the result and, when the size changed, passes the news to child rects, the layout system and
 * listeners. Under a new parent the path can run backwards: a local position changed from outside
 * is turned into a new offset first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

namespace {

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

bool Differs(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) > 1e-4f || std::fabs(a.y - b.y) > 1e-4f;
}

}  // namespace

Rect RectTransform::GetParentRect() const {
    Transform* parent = GetParent();
    // A parent that is missing or is not a RectTransform gives a default Rect.
    auto* rect = dynamic_cast<RectTransform*>(parent);
    return rect != nullptr ? rect->GetRect() : Rect{};
}

// The old size is taken by value because callers pass m_Size itself, which is overwritten before
// the comparison at the end.
void RectTransform::Apply(Vector2 oldSize) {
    Rect parent = GetParentRect();
    // In a parent 200 wide, anchors at 0 and 1 with a size delta of -20 give a width of 200 * 1 -
    // 20 = 180.
    m_Size = Vector2::Scale(parent.Size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    Vector2 reference =
        parent.Position() + Vector2::Scale(parent.Size(), Lerp2(m_AnchorMin, m_AnchorMax, m_Pivot));
    Vector2 xy = reference + m_AnchoredPosition;
    Vector3 local = GetLocalPosition();
    Vector3 target{xy.x, xy.y, local.z};
    // The flag makes OnParentChanged ignore calls that arrive while the position is being written.
    m_Applying = true;
    if (target != local) {
        SetLocalPosition(target);
    }
    m_Applying = false;
    // Remembered so that OnParentChanged can tell a position set here from one set elsewhere.
    m_AppliedPosition = target;
    if (Differs(oldSize, m_Size)) {
        NotifySizeChanged();
    }
}

void RectTransform::NotifySizeChanged() {
    SceneObject* object = GetSceneObject();
    if (object != nullptr) {
        // Child rects come first, so the subtree has its new sizes before the listeners of this
        // rect run.
        for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
            if (auto* child = dynamic_cast<RectTransform*>(object->GetChild(i)->GetTransform())) {
                child->OnParentRectChanged();
            }
        }
        LayoutRebuilder::MarkForRebuild(*this);
    }
    // Iterating a copy lets a callback add or remove listeners; one removed during the round is
    // still called in it.
    auto listeners = m_SizeListeners;
    for (auto& [id, callback] : listeners) {
        callback(*this);
    }
}

void RectTransform::OnParentRectChanged() {
    Apply(m_Size);
}

void RectTransform::OnParentChanged() {
    if (m_Applying) {
        return;
    }
    SceneObject* object = GetSceneObject();
    const SceneObject* parent = object != nullptr ? object->GetParent() : nullptr;
    if (parent == m_KnownParent) {
        return;
    }
    m_KnownParent = parent;
    Vector3 local = GetLocalPosition();
    if (local != m_AppliedPosition) {
        // Moved under a new parent keeping its world place: the offset follows the local position.
        Rect rect = GetParentRect();
        Vector2 reference =
            rect.Position() + Vector2::Scale(rect.Size(), Lerp2(m_AnchorMin, m_AnchorMax, m_Pivot));
        m_AnchoredPosition = local.XY() - reference;
    }
    // If the local position was untouched, the stored offset is kept and applied against the new
    // parent.
    Apply(m_Size);
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, m_AnchorMax);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(m_AnchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    Apply(m_Size);
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_Pivot = pivot;
    Apply(m_Size);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_AnchoredPosition = position;
    Apply(m_Size);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    m_SizeDelta = size;
    Apply(m_Size);
}

Vector2 RectTransform::GetOffsetMin() const {
    return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - GetOffsetMin();
    // Moves the lower-left corner alone. With pivot 0.5, position 0 and size delta 100 that corner
    // is at -50; setting -30 is a change of 20, which gives delta 80 and position 10, and the
    // upper-right corner stays at 50.
    m_SizeDelta -= change;
    m_AnchoredPosition += Vector2::Scale(change, Vector2::One() - m_Pivot);
    Apply(m_Size);
}

Vector2 RectTransform::GetOffsetMax() const {
    return m_AnchoredPosition + Vector2::Scale(m_SizeDelta, Vector2::One() - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - GetOffsetMax();
    // The mirror case: weighting the shift by the pivot keeps the lower-left corner in place.
    m_SizeDelta += change;
    m_AnchoredPosition += Vector2::Scale(change, m_Pivot);
    Apply(m_Size);
}

Rect RectTransform::GetRect() const {
    return Rect{-m_Pivot.x * m_Size.x, -m_Pivot.y * m_Size.y, m_Size.x, m_Size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& matrix = GetLocalToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = matrix.MultiplyPoint3x4(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = static_cast<int>(axis);
    // Solves the size formula of Apply for the delta: a parent size of 200, an anchor span of 0.5
    // and a wanted size of 150 give a size delta of 50.
    float parentSize = i == 0 ? GetParentRect().width : GetParentRect().height;
    float span = i == 0 ? m_AnchorMax.x - m_AnchorMin.x : m_AnchorMax.y - m_AnchorMin.y;
    (i == 0 ? m_SizeDelta.x : m_SizeDelta.y) = size - parentSize * span;
    Apply(m_Size);
}

void RectTransform::StretchToParent() {
    m_AnchorMin = Vector2::Zero();
    m_AnchorMax = Vector2::One();
    m_SizeDelta = Vector2::Zero();
    m_AnchoredPosition = Vector2::Zero();
    Apply(m_Size);
}

int RectTransform::AddSizeChanged(SizeChanged callback) {
    // Ids count up from 1 and are not handed out again after a removal.
    m_SizeListeners.emplace_back(++m_NextListener, std::move(callback));
    return m_NextListener;
}

void RectTransform::RemoveSizeChanged(int id) {
    std::erase_if(m_SizeListeners, [id](const auto& entry) { return entry.first == id; });
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector3& worldPoint) {
    Ray ray;
    if (camera == nullptr) {
        ray = Ray(Vector3{screenPoint.x, screenPoint.y, -1000.0f}, Vector3::Forward());
    } else {
        ray = camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0});
    }
    Vector3 normal = rect.GetRotation() * Vector3::Forward();
    float denominator = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would mean dividing by nearly zero; worldPoint is then
    // left as it was.
    if (std::fabs(denominator) < 1e-6f) {
        return false;
    }
    float distance = Vector3::Dot(rect.GetPosition() - ray.origin, normal) / denominator;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                       const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    localPoint = rect.InverseTransformPoint(world).XY();
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    Rect r = rect.GetRect();
    // Points exactly on an edge count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace Engine
