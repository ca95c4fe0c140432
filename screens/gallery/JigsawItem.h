#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScrollViewItem.h"
#include "screens/gallery/JigsawMainListItemData.h"

namespace PelkoParade::UI {

// The older picture cell: a built-in low picture ("Root/Picture") under its loading look
// ("Root/Loading") and a panel shown over it ("Root/Top") with the finished ("Root/Top/Complete")
// and video ("Root/Top/Video") marks. Its content ("Root") shows only while it has an entry,
// which nothing gives it, and a tap does nothing.
class JigsawItem final : public KavoFramWork::ScrollViewItem {
public:
    // Loads the built-in low picture of the id unless a picture is shown already.
    void LoadTexture(const std::string& picNameID);
    void ReleasePic() {}

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;
    void OnRefresh() override;
    void OnRecycle() override;

private:
    void Redraw();

    Engine::Ref<Engine::RectTransform> scaleRoot;
    Engine::Ref<Engine::Button> totalBtn;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::SceneObject> loadingObj;
    Engine::Ref<Engine::SceneObject> topPanel;
    Engine::Ref<Engine::SceneObject> completeObj;
    Engine::Ref<Engine::SceneObject> videoObj;
    std::shared_ptr<JigsawMainListItemData> itemData;
};

}  // namespace PelkoParade::UI
