/*
 * Gives each engine object its id and life token, and routes destruction: Destroy marks the object
 * and queues it on the current runtime, while DestroyImmediate runs the virtual DestroyNow at
 * once.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Runtime.h"

namespace Engine {

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : m_Life(std::make_shared<Detail::Life>()), m_Name(std::move(name)), m_InstanceId(NextInstanceId()) {}

Object::~Object() {
    m_Life->alive = false;
}

int Object::NextInstanceId() {
    static std::atomic<int> next{0};
    return ++next;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->IsDestroying()) {
        return;
    }
    Runtime* runtime = Runtime::CurrentOrNull();
    if (runtime == nullptr) {
        DestroyImmediate(object);
        return;
    }
    // Set before the queueing, so a second Destroy in the same frame returns early and queues
    // nothing.
    object->m_Destroying = true;
    object->OnDestroyRequested();
    runtime->DeferDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->m_Life->alive) {
        return;
    }
    object->m_Destroying = true;
    object->DestroyNow();
}

void Object::DestroyNow() {
    MarkDead();
}

}  // namespace Engine
