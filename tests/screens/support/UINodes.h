#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace ScreenTests {

// Small trees of UI nodes made in code, for the parts that do not need a whole template.
class UINodes {
public:
    // A root overlay canvas scaled against the 1080 x 1920 reference.
    static Engine::SceneObject* Canvas() {
        Engine::SceneObject* root = Node("Canvas", nullptr, {0, 0}, {0, 0});
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
        Engine::UISystem::Get().Prepare();
        return root;
    }
    // A centred node of the size at the position under the parent.
    static Engine::SceneObject* Node(const std::string& name, Engine::SceneObject* parent,
                                     Engine::Vector2 position, Engine::Vector2 size) {
        Engine::SceneObject* object = Engine::SceneObject::CreateWith<Engine::RectTransform>(name, parent);
        object->SetLayer(Engine::UISystem::kUILayer);
        auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }
};

}  // namespace ScreenTests
