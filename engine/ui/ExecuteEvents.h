#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

// Sends an event to the handlers of an object, or of the nearest object up the tree that has one.
// A handler that throws is logged and the others still run.
class ExecuteEvents {
public:
    template <class T>
    using Function = void (T::*)(PointerEventData&);

    // Calls the handlers of class T on the object; true when there was one.
    template <class T>
    static bool Execute(SceneObject* object, PointerEventData& data, Function<T> function);
    // Calls the handlers of the nearest object (this one or an ancestor) that has one; that object,
    // as a handle taken before its handlers ran.
    template <class T>
    static Ref<SceneObject> ExecuteHierarchy(SceneObject* object, PointerEventData& data,
                                             Function<T> function);
    // The nearest object (this one or an ancestor) with an enabled handler of class T, or null.
    template <class T>
    static SceneObject* GetEventHandler(SceneObject* object);
    template <class T>
    static bool CanHandle(const SceneObject& object);

private:
    template <class T>
    static std::vector<T*> Handlers(const SceneObject& object);
};

template <class T>
std::vector<T*> ExecuteEvents::Handlers(const SceneObject& object) {
    std::vector<T*> handlers;
    object.GetComponents(handlers);
    std::erase_if(handlers, [](T* handler) {
        auto* behaviour = dynamic_cast<Behaviour*>(handler);
        return behaviour != nullptr && !behaviour->IsActiveAndEnabled();
    });
    return handlers;
}

template <class T>
bool ExecuteEvents::CanHandle(const SceneObject& object) {
    return !Handlers<T>(object).empty();
}

template <class T>
bool ExecuteEvents::Execute(SceneObject* object, PointerEventData& data, Function<T> function) {
    if (object == nullptr || !object->GetActiveInHierarchy()) {
        return false;
    }
    Ref<SceneObject> held(object);
    std::vector<T*> handlers = Handlers<T>(*object);
    std::vector<Ref<Component>> alive;
    for (T* handler : handlers) {
        alive.emplace_back(dynamic_cast<Component*>(handler));
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (!alive[i]) {
            continue;  // destroyed by an earlier handler
        }
        Guard("ExecuteEvents: a handler", [&] { (handlers[i]->*function)(data); });
    }
    return !handlers.empty();
}

template <class T>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* object) {
    for (SceneObject* at = object; at != nullptr; at = at->GetParent()) {
        if (CanHandle<T>(*at)) {
            return at;
        }
    }
    return nullptr;
}

template <class T>
Ref<SceneObject> ExecuteEvents::ExecuteHierarchy(SceneObject* object, PointerEventData& data,
                                                 Function<T> function) {
    Ref<SceneObject> handler = GetEventHandler<T>(object);
    Execute<T>(handler.Get(), data, function);
    return handler;
}

}  // namespace Engine
