/*
 * Builds and edits the tree of scene objects, and turns changes in it into activation and teardown
 * callbacks on components. A placed object is owned by one list, its parent's children or its
 * scene's roots, and a move takes the unique_ptr out of one list and pushes it into another. The
 * scene is found by climbing to the root. m_ActiveInHierarchy caches the combined active state of
 * an object and its ancestors, so it has to be refreshed when m_ActiveSelf or the parent changes.
 * Callbacks can change the tree while it is walked, so activation and teardown hold Ref handles
 * and check them again.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

// Splits "a/b/c" into its parts, skipping empty ones.
std::vector<std::string_view> SplitPath(std::string_view path) {
    // The parts are views into path and last only as long as its text. For "a//b" the second slash
    // is found at its own start, so end equals start, nothing is pushed, and the result is "a" and
    // "b".
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (end > start) {
            parts.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components are told while all of them still exist. Children are then freed before this
    // object's own components, so a child's teardown still finds its parent's components in place.
    for (auto& component : m_Components) {
        component->OnDetachedFromRuntime();
    }
    m_Children.clear();
    m_Components.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return CreateWith<Transform>(std::move(name), parent);
}

SceneObject* SceneObject::Adopt(std::unique_ptr<SceneObject> object, std::unique_ptr<Transform> transform,
                                SceneObject* parent) {
    SceneObject* raw = object.get();
    raw->m_Transform = transform.get();
    transform->Attach(raw);
    raw->m_Components.push_back(std::move(transform));
    if (parent != nullptr) {
        raw->m_Parent = parent;
        parent->m_Children.push_back(std::move(object));
    } else {
        Scene& scene = Runtime::Current().GetSceneManager().GetActiveScene();
        raw->m_Scene = &scene;
        scene.m_Roots.push_back(std::move(object));
    }
    // Needs the parent to be set, since it reads the parent's cached flag: under an inactive
    // parent the new object starts inactive.
    raw->m_ActiveInHierarchy = raw->ComputeActiveInHierarchy();
    return raw;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    std::vector<std::string_view> parts = SplitPath(nameOrPath);
    // Covers an empty string and one made only of slashes, which also keeps the front() call below
    // valid.
    if (parts.empty()) {
        return nullptr;
    }
    SceneObject* result = nullptr;
    for (Scene* scene : Runtime::Current().GetSceneManager().GetLoadedScenes()) {
        for (std::size_t i = 0; i < scene->GetRootCount() && result == nullptr; ++i) {
            SceneObject* root = scene->GetRoot(i);
            // A path or a leading slash is matched from the roots down: "/a" finds only a root
            // named "a", while plain "a" searches whole trees.
            if (parts.size() > 1 || nameOrPath.front() == '/') {
                SceneObject* found = root->GetName() == parts.front() ? root : nullptr;
                for (std::size_t p = 1; p < parts.size() && found != nullptr; ++p) {
                    found = found->FindChild(parts[p]);
                }
                if (found != nullptr && found->m_ActiveInHierarchy) {
                    result = found;
                }
                continue;
            }
            root->Walk([&](SceneObject& object) {
                // Returning false skips the subtree. Nothing below an inactive object can be
                // active, and once a result is set the remaining siblings return at once.
                if (result != nullptr || !object.m_ActiveInHierarchy) {
                    return false;
                }
                if (object.GetName() == parts.front() && !object.IsDestroying()) {
                    result = &object;
                }
                return result == nullptr;
            });
        }
    }
    return result;
}

void SceneObject::SetActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    // Under an inactive parent only m_ActiveSelf changes and no hook runs; the parent's own
    // activation later picks this object up if it is still switched on.
    bool parentActive = m_Parent == nullptr || m_Parent->m_ActiveInHierarchy;
    if (parentActive) {
        PropagateActivation(active);
    }
}

bool SceneObject::ComputeActiveInHierarchy() const {
    return m_ActiveSelf && (m_Parent == nullptr || m_Parent->m_ActiveInHierarchy);
}

void SceneObject::CollectActivationSubtree(std::vector<Ref<SceneObject>>& out, bool whole) {
    out.emplace_back(this);
    for (auto& child : m_Children) {
        // A child switched off by itself stays inactive whatever happens above it, so activation
        // changes pass over its subtree. Teardown sets whole to reach it too.
        if (whole || child->m_ActiveSelf) {
            child->CollectActivationSubtree(out, whole);
        }
    }
}

void SceneObject::PropagateActivation(bool active) {
    std::vector<Ref<SceneObject>> affected;
    CollectActivationSubtree(affected, false);
    // All flags change before the first hook runs, so a hook that looks at another object of the
    // subtree sees the new state.
    for (const auto& object : affected) {
        object->m_ActiveInHierarchy = active;
    }
    // Hooks may change the tree; each object is checked again before its hooks run.
    for (const auto& ref : affected) {
        SceneObject* object = ref.Get();
        if (object == nullptr || object->m_ActiveInHierarchy != active ||
            object->ComputeActiveInHierarchy() != active) {
            continue;
        }
        for (std::size_t i = 0; i < object->m_Components.size(); ++i) {
            Component* component = object->m_Components[i].get();
            if (active) {
                // An earlier component's hook may have switched the object off again; the
                // components after it are then not woken.
                if (object->m_ActiveInHierarchy) {
                    component->RunAwakeAndEnable();
                }
            } else {
                if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                    behaviour->StopAllRoutines();
                }
                component->RunDisable();
            }
        }
    }
}

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->m_Parent != nullptr) {
        root = root->m_Parent;
    }
    return root->m_Scene;
}

SceneObject* SceneObject::GetChild(std::size_t index) const {
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::OwnerList() {
    return m_Parent != nullptr ? m_Parent->m_Children : GetScene()->m_Roots;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& owner = OwnerList();
    auto found =
        std::find_if(owner.begin(), owner.end(), [&](const auto& entry) { return entry.get() == this; });
    if (found == owner.end()) {
        return nullptr;  // already taken out: the object is being freed
    }
    // Moved out before the erase, which would otherwise free this object. The caller becomes the
    // owner, and dropping the result destroys the object.
    std::unique_ptr<SceneObject> self = std::move(*found);
    owner.erase(found);
    return self;
}

void SceneObject::MoveToScene(Scene& scene) {
    if (m_Parent != nullptr || m_Scene == &scene) {
        return;
    }
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (!self) {
        return;
    }
    m_Scene = &scene;
    scene.m_Roots.push_back(std::move(self));
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* object = m_Parent; object != nullptr; object = object->m_Parent) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == m_Parent) {
        return;
    }
    if (parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        Log::Error("SceneObject: SetParent would make '" + GetName() + "' its own ancestor");
        return;
    }
    // World values, scene and active state are read while the old parent still applies, so they
    // can be restored or compared after the move.
    Vector3 position = m_Transform->GetPosition();
    Quaternion rotation = m_Transform->GetRotation();
    Vector3 scale = m_Transform->GetLossyScale();
    Scene* scene = GetScene();
    bool wasActive = m_ActiveInHierarchy;

    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (!self) {
        Log::Error("SceneObject: '" + GetName() + "' is being freed and keeps its place");
        return;
    }
    // Changed only after the detach, because OwnerList uses m_Parent to choose the list to search.
    m_Parent = parent;
    if (parent != nullptr) {
        m_Scene = nullptr;
        parent->m_Children.push_back(std::move(self));
    } else {
        m_Scene = scene;
        scene->m_Roots.push_back(std::move(self));
    }

    if (worldPositionStays) {
        Transform* parentTransform = m_Transform->GetParent();
        Vector3 parentScale = parentTransform != nullptr ? parentTransform->GetLossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3. An axis with
        // parent scale 0 gets 0 instead of infinity or NaN.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        m_Transform->SetPosition(position);
        m_Transform->SetRotation(rotation);
        m_Transform->SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    } else {
        m_Transform->MarkWorldDirty();
    }
    m_Transform->OnParentChanged();

    // Activation hooks come last, once ownership and transform are settled. A move between two
    // active parents runs none.
    bool nowActive = ComputeActiveInHierarchy();
    if (nowActive != wasActive) {
        PropagateActivation(nowActive);
    }
}

int SceneObject::GetSiblingIndex() const {
    auto& owner = const_cast<SceneObject*>(this)->OwnerList();
    for (std::size_t i = 0; i < owner.size(); ++i) {
        if (owner[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& owner = OwnerList();
    int current = GetSiblingIndex();
    // With four siblings, -1 becomes 0 and 9 becomes 3.
    int target = std::clamp(index, 0, static_cast<int>(owner.size()) - 1);
    if (current == target) {
        return;
    }
    std::unique_ptr<SceneObject> self = std::move(owner[current]);
    owner.erase(owner.begin() + current);
    // The target counts places after the removal: moving A from 0 to 2 in [A, B, C] leaves [B, C],
    // and the insert gives [B, C, A].
    owner.insert(owner.begin() + target, std::move(self));
    m_Transform->OnParentChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(OwnerList().size()) - 1);
}

SceneObject* SceneObject::FindChild(std::string_view nameOrPath) const {
    const SceneObject* current = this;
    // The first match at each level is final: if two children are named "a" and only the second
    // has a "b", "a/b" finds nothing.
    for (std::string_view part : SplitPath(nameOrPath)) {
        const SceneObject* next = nullptr;
        for (const auto& child : current->m_Children) {
            if (child->GetName() == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    // Nothing was descended into when the path had no parts, so that case answers null and not the
    // object itself.
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

void SceneObject::Walk(const std::function<bool(SceneObject&)>& visit) {
    if (!visit(*this)) {
        return;
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i) {
        m_Children[i]->Walk(visit);
    }
}

Component* SceneObject::AddComponentInternal(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set and the list filled before any hook runs, so a hook can find its own
    // component there. On an inactive object, waking is left to PropagateActivation.
    raw->Attach(this);
    m_Components.push_back(std::move(component));
    raw->OnAttachedToRuntime();
    if (m_ActiveInHierarchy && !IsDestroying()) {
        raw->RunAwakeAndEnable();
    }
    return raw;
}

void SceneObject::RemoveComponent(Component* component) {
    auto found = std::find_if(m_Components.begin(), m_Components.end(),
                              [&](const auto& entry) { return entry.get() == component; });
    if (found == m_Components.end()) {
        return;
    }
    // Held locally so that the component outlives the erase and is freed only after its detach
    // callback.
    std::unique_ptr<Component> owned = std::move(*found);
    m_Components.erase(found);
    owned->OnDetachedFromRuntime();
}

void SceneObject::OnDestroyRequested() {
    // Children are marked at once although teardown waits for the end of the frame, so lookups
    // that test IsDestroying leave them out too.
    Walk([](SceneObject& object) {
        object.MarkDestroying();
        return true;
    });
}

void SceneObject::DestroyNow() {
    // A hook may destroy this object again during its teardown; that inner call ends here and the
    // outer one finishes the work.
    if (m_TearingDown) {
        return;
    }
    m_TearingDown = true;
    Ref<SceneObject> self(this);  // a hook may destroy an ancestor, and this object with it
    std::vector<Ref<SceneObject>> subtree;
    CollectActivationSubtree(subtree, true);
    // Objects below that tear down themselves already (their hook destroyed this one) are freed
    // with it, without their hooks a second time.
    std::erase_if(subtree,
                  [this](const Ref<SceneObject>& ref) { return ref.Get() != this && ref->m_TearingDown; });
    for (const auto& ref : subtree) {
        ref->MarkDestroying();
    }
    // Hooks can free objects of the subtree: each step asks its handle again.
    for (const auto& ref : subtree) {
        for (std::size_t i = 0; ref && i < ref->m_Components.size(); ++i) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(ref->m_Components[i].get())) {
                behaviour->StopAllRoutines();
            }
            if (ref) {
                ref->m_Components[i]->RunDisable();
            }
        }
    }
    // Destroy hooks get a pass of their own, so they start only after the disable pass has gone
    // through the whole subtree.
    for (const auto& ref : subtree) {
        for (std::size_t i = 0; ref && i < ref->m_Components.size(); ++i) {
            ref->m_Components[i]->RunDestroyHooks();
        }
        if (ref) {
            ref->m_ActiveInHierarchy = false;
        }
    }
    if (!self) {
        return;  // freed by the teardown of an ancestor that a hook destroyed
    }
    if (m_Parent != nullptr || m_Scene != nullptr) {
        // Null when the object is already being freed, and the reset then does nothing. Otherwise
        // the destructor chain ends in ~Object, which clears the life token and makes the
        // remaining handles read null.
        std::unique_ptr<SceneObject> owned = DetachFromOwner();
        owned.reset();  // frees this object and its subtree
    }
}

}  // namespace Engine
