#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Transform* Transform::GetParent() const {
    SceneObject* parent = GetSceneObject() != nullptr ? GetSceneObject()->GetParent() : nullptr;
    return parent != nullptr ? parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    m_LocalRotation = rotation.Normalized();
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    MarkWorldDirty();
}

Vector3 Transform::GetPosition() const {
    return GetLocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vector3 position) {
    Transform* parent = GetParent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    Transform* parent = GetParent();
    return parent != nullptr ? parent->GetRotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = GetParent();
    SetLocalRotation(parent != nullptr ? parent->GetRotation().Inverse() * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const {
    Transform* parent = GetParent();
    return parent != nullptr ? Vector3::Scale(parent->GetLossyScale(), m_LocalScale) : m_LocalScale;
}

const Matrix4x4& Transform::GetLocalToWorldMatrix() const {
    if (m_WorldDirty) {
        Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
        Transform* parent = GetParent();
        m_LocalToWorld = parent != nullptr ? parent->GetLocalToWorldMatrix() * local : local;
        m_WorldDirty = false;
    }
    return m_LocalToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return GetLocalToWorldMatrix().Inverse().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return GetLocalToWorldMatrix().Inverse().MultiplyVector(vector);
}

void Transform::MarkWorldDirty() {
    m_HasChanged = true;
    m_WorldDirty = true;
    SceneObject* object = GetSceneObject();
    if (object == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        Transform* child = object->GetChild(i)->GetTransform();
        child->MarkWorldDirty();
        child->OnParentChanged();
    }
}

}  // namespace Engine
