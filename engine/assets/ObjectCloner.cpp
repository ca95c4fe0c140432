#include "engine/assets/ObjectCloner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Behaviour.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

std::string ClassName(const Component& component) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(component).name();
}

}  // namespace

SceneObject* ObjectCloner::Clone(const SceneObject& source, SceneObject* parent) {
    if (source.GetComponent<TemplateNode>() != nullptr) {
        return TemplateBuilder::Rebuild(source, parent, true);
    }
    ObjectCloner cloner;
    SceneObject* copy = cloner.CloneNode(source, parent, true);
    for (const Copy& entry : cloner.m_Copies) {
        entry.type->clone(*entry.source, *entry.copy, cloner.m_Context);
    }
    copy->SetName(source.GetName() + "(Clone)");
    copy->SetActive(source.GetActiveSelf());
    return copy;
}

SceneObject* ObjectCloner::CloneNode(const SceneObject& source, SceneObject* parent, bool top) {
    if (!top && source.GetComponent<TemplateNode>() != nullptr) {
        return TemplateBuilder::Rebuild(source, parent, false);
    }
    const Transform& transform = *source.GetTransform();
    const TemplateRegistry::TransformType* type =
        TemplateRegistry::FindTransform(std::type_index(typeid(transform)));
    if (type == nullptr) {
        Log::Warning("Instantiate: '" + source.GetName() +
                     "' has a transform without a cloner; it gets a plain one");
        type = TemplateRegistry::FindTransform("transform");
    }
    SceneObject* copy = type->create(source.GetName(), parent);
    copy->SetActive(top ? false : source.GetActiveSelf());  // the top one is switched on at the end
    if (typeid(*copy->GetTransform()) == typeid(transform)) {
        type->copy(transform, *copy->GetTransform());
    } else {
        TemplateRegistry::FindTransform("transform")->copy(transform, *copy->GetTransform());
    }
    copy->SetLayer(source.GetLayer());
    m_Context.Add(&source, copy);
    CopyComponents(source, *copy);
    for (std::size_t i = 0; i < source.GetChildCount(); ++i) {
        CloneNode(*source.GetChild(i), copy, false);
    }
    return copy;
}

void ObjectCloner::CopyComponents(const SceneObject& source, SceneObject& copy) {
    for (std::size_t i = 0; i < source.GetComponentCount(); ++i) {
        const Component* component = source.GetComponentAt(i);
        if (component == source.GetTransform() || component->IsDestroying()) {
            continue;
        }
        const TemplateRegistry::ComponentType* type =
            TemplateRegistry::FindComponent(std::type_index(typeid(*component)));
        if (type == nullptr || !type->clone) {
            Log::Warning("Instantiate: " + ClassName(*component) + " on '" + source.GetName() +
                         "' has no cloner; the copy goes without it");
            continue;
        }
        Component* added = type->add(copy);
        if (auto* behaviour = dynamic_cast<Behaviour*>(added)) {
            behaviour->SetEnabled(static_cast<const Behaviour*>(component)->GetEnabled());
        }
        m_Context.Add(component, added);
        m_Copies.push_back(Copy{component, added, type});
    }
}

}  // namespace Engine
