#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/content/NetBannerConfig.h"
#include "data/content/NetBannerType.h"
#include "data/globals/PictureClass.h"
#include "data/picture/IPicData.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/loading/PictureLoadContextInfo.h"
#include "framework/ui/BaseUIComponent.h"

namespace PelkoParade::UI {

// One banner cell of the top banner: the banner picture ("Bg") under its loading look
// ("Loading"), the panel shown once the picture has arrived ("TopPanel", a tap counts only while
// it is active), the tap area ("Button"), the type tag ("TopPanel/Tag") and the title
// ("TopPanel/Title"). Each banner type does one thing when tapped (BannerClick).
class BannerBaseItem : public Game::UI::BaseUIComponent {
public:
    using ConfigPtr = std::shared_ptr<const QD::NetBannerConfig>;

    // Where the category list and the theme detail popup are opened from (their screens set
    // them); an empty opener opens nothing.
    struct Openers {
        std::function<void(const QD::PictureClass&)> categoryList;
        std::function<void(const std::string& themeId)> themeDetail;
    };
    static void SetOpeners(Openers openers) { s_openers = std::move(openers); }

    // The argument of a banner action (see NetBannerConfig::ParseActionStr).
    static std::optional<std::string> ParseActionStr(const std::optional<std::string>& actionStr) {
        return QD::NetBannerConfig::ParseActionStr(actionStr);
    }
    // What a tap on a banner of the type does with its action.
    static void BannerClick(QD::NetBannerType bannerType, const std::string& action);
    // The daily picture unlocked on today's date of the game clock, or null.
    static std::shared_ptr<const QD::IPicData> TodaysDailyPicture();
    // The tag text key of the type; empty for show and unknown types.
    static std::string GetTagTxtByType(QD::NetBannerType bannerType);

    virtual void SetItem(ConfigPtr config, int order);
    virtual void SetContent();
    virtual void RefreshLoadedPicture() { LoadPicture(); }
    virtual void SetBannerConfigUI();
    virtual void OnBeforeLoadPic();
    virtual void LoadPicture();
    virtual void OnFinishLoadPic(Engine::Texture2D* texture,
                                 const KavoFramWork::PictureLoadContextInfo& info);
    virtual void OnBtnClickHandle();
    // The tap: counts only while the top panel is active.
    void OnTap();

    const ConfigPtr& config() const { return m_config; }
    int order() const { return m_order; }

protected:
    void OnInit() override;
    void OnDestroy() override;

    Engine::Ref<Engine::RawImage> bg;
    Engine::Ref<Engine::SceneObject> loadingObj;
    Engine::Ref<Engine::SceneObject> toppanel;
    Engine::Ref<Engine::Button> totalBtn;
    Engine::Ref<Engine::Text> tagTxt;
    Engine::Ref<Engine::Text> title;
    ConfigPtr m_config;
    int m_order = 0;

private:
    static inline Openers s_openers;
};

// The cell of every banner type but daily.
class BannerItem_Normal final : public BannerBaseItem {};

}  // namespace PelkoParade::UI
