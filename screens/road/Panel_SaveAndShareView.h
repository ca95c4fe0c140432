/*
 * Holds the state of one showing of the popup: the picture's name, size and custom data, plus the
 * ad status. An empty name turns both save and share into no-ops. The close button, the mask and
 * the back key share one handler, so its lock check covers all three.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "game/jigsaw/core/SpecialPelkoGameCustomData.h"
#include "screens/flow/DetailTextureComp.h"
#include "screens/flow/GrayBgBtn.h"

namespace PelkoParade::UI {

// The bottom popup of a finished picture: its preview with a save button, a share button and,
// while the picture carries the watermark, a watermark button (which does nothing yet).
class Panel_SaveAndShareView final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    using CustomData = std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData>;

    // Shows the popup for the picture; nothing for an empty name.
    static void ShowView(const std::string& picName, KestinGame::Pelko::PelkoMapSizeType sizeType,
                         CustomData customData);
    void OnSaveBtnClick();
    void OnShareBtnClick();
    void OnWaterMarkBtnClick() {}
    void OnCloseClick();
    // Reads the button's own active flag, so it can be true while a parent is hidden. False when
    // the button isn't bound.
    bool WatermarkButtonShown() const;
    bool WatermarkButtonGray() const;

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnClickBgMask() override { OnCloseClick(); }
    void OnAndroidBackDown() override { OnCloseClick(); }

private:
    // Needs picName to be set, because the watermark state is looked up by name.
    void RefreshBtnStatus();

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<DetailTextureComp> detailTextureComp;
    Engine::Ref<GrayBgBtn> waterMark_btn;
    Engine::Ref<Engine::RectTransform> waterMark_btnContent;
    Engine::Ref<Engine::SceneObject> watermark_Obj;
    // Written only by the ad status handler. It starts false, so a visible watermark button is
    // gray until a status event reports a video.
    bool has_VideoAd = false;
    std::string picName;
    // Falls back to _36 when the context carries no size.
    KestinGame::Pelko::PelkoMapSizeType sizeType = KestinGame::Pelko::PelkoMapSizeType::_36;
    CustomData customData;
    // Its handler captures this, so it must not outlast the showing.
    KavoFramWork::Subscription m_videoStatus;
};

}  // namespace PelkoParade::UI
