#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/MyPictureInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/GameLoadingFinishArgs.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/SnapScrollView.h"
#include "game/jigsaw/ui/SelectShadowComp.h"
#include "screens/flow/DetailTextureComp.h"
#include "screens/road/LevelSelectViewData.h"
#include "screens/road/SelectItem.h"
#include "screens/road/SelectLoadingComp.h"

namespace PelkoParade::UI {

// The window between a picture tap and the game: the picture, five difficulties with a proposed
// one, the reward and the picture's state at the chosen size, and the start. While the game loads
// it shows the piece count and the progress; a load that succeeds fades the window out, one that
// fails shows a toast and goes back to the choice.
class Panel_LevelSelectView final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    using PelkoMapSizeType = KestinGame::Pelko::PelkoMapSizeType;

    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr const char* kDifficultySound = "UI_Click_Difficulty";
    static constexpr const char* kStartSound = "click_btn_tools";
    static constexpr const char* kPlayKey = "Play";
    static constexpr const char* kContinueKey = "Continue";
    static constexpr const char* kLoadingKey = "Loading";
    static constexpr const char* kSelectKey = "Select Difficulty";
    static constexpr const char* kNoInternetKey = "No Internet";
    static constexpr const char* kTryLaterKey = "Please try again later.";
    static constexpr int kFixedButtonCount = 5;

    static void ShowView(std::shared_ptr<QD::IPicData> picData,
                         std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData);
    // 64, 100, 144, 225 and 400 to their sizes; any other number to _36.
    static PelkoMapSizeType IntNumberToPelkoMapSizeType(int value);
    // The image resolution text and bar fill of a size.
    static std::string ResolutionTextOf(PelkoMapSizeType type);
    static float ResolutionFillOf(PelkoMapSizeType type);
    // "{0}%" of the progress's whole percent, with 0 and 1 shown as 1.
    static std::string ProgressTextOf(float progress);

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

    // Proposes the size by the player's records and the picture's own.
    void LocationToLastType();
    void SetCurrentSelectedType(PelkoMapSizeType blocksType, bool force);
    void SetCurrentType(PelkoMapSizeType type);
    void CentreCarouselOn(PelkoMapSizeType type);
    PelkoMapSizeType currentType() const { return mCurType; }
    void OnStartBtnClick();
    void OnCloseBtnClick();
    void OnBtnClick(const std::string& name);
    void OnSelectGridChanged(int index);
    void OnItemClick(PelkoMapSizeType type);
    void OnSavePic();
    void OnSharePic();

    bool IsLoadingShown() const { return m_LoadingShown; }
    Engine::Text* startLabel() const { return btn_txt.Get(); }
    Engine::Text* titleLabel() const { return title.Get(); }
    Engine::Text* gemText() const { return gem_txt.Get(); }
    Engine::Text* resolutionText() const { return ResolutionText.Get(); }
    Engine::Text* progressText() const { return progressTxt.Get(); }
    Engine::Image* progressFill() const { return progressImage.Get(); }
    Engine::SceneObject* complete() const { return completeObj.Get(); }
    Engine::SceneObject* progressBadge() const {
        return progressObj ? progressObj->GetSceneObject() : nullptr;
    }
    Engine::SceneObject* startGroup() const { return StartGroup.Get(); }
    Engine::SceneObject* finishGroup() const { return FinishGroup.Get(); }
    Engine::Image* resolutionFill() const { return ImgProgress.Get(); }
    SelectLoadingComp* loading() const { return loadingComp.Get(); }
    Engine::CanvasGroup* contentGroup() const { return canvasGroup_content.Get(); }
    // The fixed button of a size (0..4), or null.
    Engine::Button* FixedButton(int index) const;
    const std::vector<Engine::Ref<SelectItem>>& Items() const { return items; }
    KestinGame::SnapScrollView* carousel() const { return snapScroll.Get(); }

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    // Lays out the carousel and adapts to the safe area once the window fills its layer.
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override { OnCloseBtnClick(); }

private:
    struct FixedButtonParts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Text> label;
        Engine::Ref<Engine::SceneObject> normal;
        Engine::Ref<Engine::SceneObject> finished;
    };

    void BindFixedButtons();
    void InitCarousel();
    void AdaptScreen();
    void RedrawFixedButtons();
    void RefreshSelection();
    void ShowNormalOrLoadingPanel(bool showLoading);
    void OnGameLoadingFinish(const std::shared_ptr<KestinGame::GameLoadingFinishArgs>& args);
    void FadeOutAndHide();
    void HideView(bool ani);
    bool FinishedAtLeast(PelkoMapSizeType type) const;
    std::string levelName() const { return viewData ? viewData->levelName() : std::string(); }

    Engine::Ref<Engine::RectTransform> contentPanel;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<DetailTextureComp> textureComp;
    Engine::Ref<KestinGame::Pelko::UI::SelectShadowComp> shadow;
    std::vector<Engine::Ref<Engine::SceneObject>> normalItems;
    std::vector<Engine::Ref<Engine::SceneObject>> loadingItems;
    Engine::Ref<Engine::Text> gem_txt;
    Engine::Ref<Engine::SceneObject> completeObj;
    Engine::Ref<Engine::RectTransform> progressObj;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Text> progressTxt;
    Engine::Ref<KestinGame::SnapScrollView> snapScroll;
    Engine::Ref<Engine::RectTransform> bottomPanel;
    std::vector<Engine::Ref<SelectItem>> items;
    Engine::Ref<Engine::Text> btn_txt;
    Engine::Ref<SelectLoadingComp> loadingComp;
    PelkoMapSizeType mCurType = PelkoMapSizeType::_36;
    std::shared_ptr<LevelSelectViewData> viewData;
    std::optional<QD::MyPictureInfo> myJigsawPicture;
    Engine::Ref<Engine::RectTransform> SelectBGTransform;
    Engine::Ref<Engine::Image> ImgProgress;
    Engine::Ref<Engine::Text> ResolutionText;
    FixedButtonParts fixedButtons[kFixedButtonCount];
    Engine::Ref<Engine::SceneObject> StartGroup;
    Engine::Ref<Engine::SceneObject> FinishGroup;
    Engine::Ref<Engine::CanvasGroup> canvasGroup_content;
    bool m_LoadingShown = false;
    // The player closed a load that was downloading; its failure is not reported.
    bool m_UserAborted = false;
    KavoFramWork::Subscription m_LoadingFinish;
};

}  // namespace PelkoParade::UI
