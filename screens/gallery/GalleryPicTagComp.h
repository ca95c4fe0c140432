#pragma once

#include <optional>

#include "data/picture/IPicData.h"
#include "data/player/MyPictureInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/PicViewType.h"
#include "framework/ui/BaseUIComponent.h"
#include "screens/gallery/GalleryMixinType.h"

namespace PelkoParade::UI {

// The small tags of a picture cell: new or hot at the left top ("New", "Hot", either may be
// absent), and at the right bottom the complete mark ("Complete"), the progress ("Progress" with
// its filled image "Progress/Fill" and text "Progress/Text") or the video lock ("Video", optional).
class GalleryPicTagComp final : public Game::UI::BaseUIComponent {
public:
    static constexpr float kMinFill = 0.05f;

    // The left-top tag, then the right-down tag.
    void SetStatus(const QD::IPicData* picData, const std::optional<QD::MyPictureInfo>& record,
                   PicViewType picViewType, GalleryMixinType mixinType);
    // Hot when it shows, else new.
    void SetLeftTopTag(const QD::IPicData* picData, PicViewType picViewType, GalleryMixinType mixinType);
    // Complete, progress, or the video lock of a picture never started.
    void SetRightDownTag(const QD::IPicData* picData, const std::optional<QD::MyPictureInfo>& record);
    // Shown in the gallery view for a picture of a group entry; answers whether it shows.
    bool SetHotTag(GalleryMixinType mixinType, PicViewType picViewType);
    // Shown in the gallery view for a picture offered from today.
    void SetNewTag(const QD::IPicData* picData, PicViewType picViewType);
    void HideNewTag();

    // The progress label of a progress 0..1: whole percent, at least 1.
    static std::string ProgressText(float progress);

protected:
    void OnInit() override;

private:
    static void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown);

    Engine::Ref<Engine::SceneObject> newObj;
    Engine::Ref<Engine::SceneObject> hotObj;
    Engine::Ref<Engine::SceneObject> completeObj;
    Engine::Ref<Engine::SceneObject> progressObj;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Text> progressTxt;
    Engine::Ref<Engine::SceneObject> videoObj;
};

}  // namespace PelkoParade::UI
