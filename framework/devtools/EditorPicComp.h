#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/devtools/ImagePickItemInfo.h"
#include "framework/devtools/SelectFileData.h"

namespace KavoFramWork {

// The picture picker of the editor demo: it shows a picked image and keeps it in EditorProxy.
// Without the jigsaw settings' editor-demo switch (always off in the game) it hides itself.
class EditorPicComp final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RawImage> rimg_main;

    // Takes a successful image pick while the object is active; other results are ignored.
    void OnImagePickResult(const std::optional<ImagePickItemInfo>& info);
    // Shows the file's thumbnail and keeps it, and drops the current picture's Paint_Low texture file.
    void OnFileSelected(const std::optional<SelectFileData>& data);
    void OnBtnClicked_EditorComp() {}

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Texture2D> tex;
};

}  // namespace KavoFramWork
