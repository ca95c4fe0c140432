/*
 * Backs the logging lookups: Object defers to the silent OptionalObject and reports when that
 * yields null.
 */
#include "screens/flow/UIChild.h"

#include <string>

#include "engine/log/Log.h"

namespace PelkoParade::UI {

Engine::SceneObject* UIChild::Object(const Engine::Component& owner, std::string_view path) {
    Engine::SceneObject* node = OptionalObject(owner, path);
    if (node == nullptr) {
        ReportMissing(owner, path, "is missing");
    }
    return node;
}

// The last argument ends the logged sentence, so pass a phrase such as "is missing".
void UIChild::ReportMissing(const Engine::Component& owner, std::string_view path, const char* what) {
    Engine::Log::Error("UIChild: the part '" + std::string(path) + "' of '" +
                       owner.GetSceneObject()->GetName() + "' " + what);
}

}  // namespace PelkoParade::UI
