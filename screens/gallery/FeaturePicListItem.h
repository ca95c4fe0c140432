#pragma once

#include "screens/gallery/GalleryMainListItem.h"

namespace PelkoParade::UI {

// The picture cell of a theme's grid: a picture cell with the "free" tag ("Root/Free").
class FeaturePicListItem final : public GalleryMainListItem {
public:
    static constexpr const char* kTemplateName = "FeaturePicListItem";

    bool FreeTagShown() const { return freeTag && freeTag->GetActiveSelf(); }

protected:
    void OnInitCell() override;
    void OnRedrawCell() override;

private:
    Engine::Ref<Engine::SceneObject> freeTag;
};

}  // namespace PelkoParade::UI
