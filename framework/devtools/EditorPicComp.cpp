/*
 * Runs the picture picker of the editor demo: a successful pick becomes a SelectFileData, whose
 * thumbnail is loaded, shown and handed to EditorProxy. The component creates the texture and
 * destroys it when the next file is selected.
 */
#include "framework/devtools/EditorPicComp.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/devtools/DevOptions.h"
#include "framework/devtools/EditorProxy.h"
#include "framework/loading/TextureHelper.h"

namespace KavoFramWork {

void EditorPicComp::Awake() {
    IDevToolsLinks* links = DevOptions::Current().Links();
    if (links == nullptr || !links->IsEditorDemo()) {
        // Without links, or with the demo off, the object is hidden and its button is never wired.
        GetSceneObject()->SetActive(false);
        return;
    }
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>()) {
        button->GetOnClick().RemoveAllListeners();
        // The listener holds a Ref and tests it, because a click may arrive after this component
        // has been destroyed.
        Engine::Ref<EditorPicComp> self(this);
        button->GetOnClick().AddListener([self] {
            if (self) {
                self->OnBtnClicked_EditorComp();
            }
        });
    }
}

void EditorPicComp::OnImagePickResult(const std::optional<ImagePickItemInfo>& info) {
    if (!info || info->resultType != ImagePickResultType::Success ||
        info->fileType != ImagePickFileType::Image || !GetSceneObject()->GetActiveInHierarchy()) {
        return;
    }
    OnFileSelected(SelectFileData{"unknow", info->thumbnailFilePath, info->filePath, info->fileType});
}

void EditorPicComp::OnFileSelected(const std::optional<SelectFileData>& data) {
    if (!data) {
        return;
    }
    Engine::Log::Info(JsonHelper::ToJson(*data));
    // Dropping the reference alone would not free the texture, so the previous one is destroyed
    // explicitly before its replacement is loaded.
    if (Engine::Texture2D* previous = tex.Get()) {
        Engine::Object::Destroy(previous);
    }
    tex = TextureHelper::CreateFromPath(data->thumbnailFilePath);
    if (tex && rimg_main) {
        rimg_main->SetTexture(tex.Get());
        EditorProxy::Instance()->SetCurTexture(tex.Get());
    }
    if (IDevToolsLinks* links = DevOptions::Current().Links()) {
        std::string paintLow = links->GetPaintLowTexturePath();
        if (!paintLow.empty()) {
            FileUtil::DeleteFile(paintLow);
        }
    }
}

}  // namespace KavoFramWork
