#include "engine/physics/PhysicsModule.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TemplateValues.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

namespace {

bool LoadBoxCollider(BoxCollider& collider, const nlohmann::json& settings, TemplateContext&) {
    Vector3 center = collider.GetCenter();
    Vector3 size = collider.GetSize();
    if (settings.contains("center") && !TemplateValues::Read(settings["center"], center)) {
        return false;
    }
    if (settings.contains("size")) {
        float depth = size.z;
        if (!TemplateValues::Read(settings["size"], size)) {
            return false;
        }
        if (settings["size"].size() == 2) {
            size.z = depth;
        }
    }
    collider.SetCenter(center);
    collider.SetSize(size);
    return true;
}

void CloneBoxCollider(const BoxCollider& source, BoxCollider& copy, CloneContext&) {
    copy.SetCenter(source.GetCenter());
    copy.SetSize(source.GetSize());
}

}  // namespace

void RegisterPhysicsModule() {
    TemplateRegistry::RegisterComponent<BoxCollider>("BoxCollider", LoadBoxCollider, CloneBoxCollider);
}

}  // namespace Engine
