/*
 * Drives a loading window whose bar follows a target set from outside. Callers set the picture,
 * the target and the finish data, and OnUpdate moves the bar and calls Exit when both the bar and
 * the data are ready. ResetView runs before each show and after each hide, so the picture and
 * progress must be set once the window is being shown, not before.
 */
#include "game/jigsaw/ui/PanelView_JigsawGameLoading.h"

#include <algorithm>
#include <cstdio>

#include "engine/time/Time.h"
#include "framework/ui/UIResPathAttribute.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/events/PelkoUIBridge.h"

namespace KestinGame::Pelko::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_JigsawGameLoading>("Jigsaw/UI/PanelView_JigsawGameLoading");

}  // namespace

void PanelView_JigsawGameLoading::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void PanelView_JigsawGameLoading::OnInit() {
    content = BindField<Engine::CanvasGroup>("Content");
    image = BindField<Engine::RawImage>("Content/Picture/Image");
    shadow = BindField<SelectShadowComp>("Content/Picture/Shadow");
    progressPanel = BindField<Engine::RectTransform>("Content/Progress");
    progressBar = BindField<Engine::RectTransform>("Content/Progress/Bar");
    lb_percent = BindField<Engine::Text>("Content/Progress/Percent");
}

void PanelView_JigsawGameLoading::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    ResetView();
}

void PanelView_JigsawGameLoading::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    ResetView();
}

void PanelView_JigsawGameLoading::ResetView() {
    // Finish data left from an earlier load would end the next one as soon as its bar filled.
    finishdata = nullptr;
    m_isProgressStart = false;
    m_tragetProgress = 0.0f;
    m_currentProgress = 0.0f;
    SetPercent(0.0f);
    // With the name empty, ShowPicture only releases the old texture and disables the image.
    picName.clear();
    ShowPicture();
}

void PanelView_JigsawGameLoading::SetPicNameAndType(const std::string& picture, PelkoMapSizeType size) {
    picName = picture;
    jigsawMapSize = size;
    ShowPicture();
    SetSizeType(size);
}

void PanelView_JigsawGameLoading::SetSizeType(PelkoMapSizeType size) {
    jigsawMapSize = size;
    shadow->SetShadow(size);
}

void PanelView_JigsawGameLoading::SetTragetProgress(float progress) {
    // A target below the current progress does not pull the bar back, because OnUpdate only moves
    // it forward.
    m_tragetProgress = std::clamp(progress, 0.0f, 1.0f);
}

void PanelView_JigsawGameLoading::SetPercent(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // The bar's width is a share of its panel: at 0.25 on a panel 400 wide it is 100.
    progressBar->SetSizeDelta({progressPanel->GetRect().width * p, progressBar->GetSizeDelta().y});
    char figure[16];
    std::snprintf(figure, sizeof figure, "%.2f", static_cast<double>(p));
    // The figure is the fraction itself with two decimals, so half way reads 0.50.
    lb_percent->SetText(figure);
}

void PanelView_JigsawGameLoading::ShowPicture() {
    if (Engine::Texture2D* old = m_Picture.Get()) {
        // This window destroys the texture it loaded, so the reference and the image are both
        // cleared before another is set.
        Engine::Object::DestroyImmediate(old);
    }
    m_Picture = nullptr;
    image->SetTexture(nullptr);
    if (!picName.empty()) {
        // Only built-in pictures have a high image here; none is built in, so this stays empty.
        m_Picture = PelkoUtil::LoadJigsawImage_High(picName);
        image->SetTexture(m_Picture.Get());
    }
    // Without a picture the card shows empty rather than a bare white square.
    image->SetEnabled(m_Picture != nullptr);
}

void PanelView_JigsawGameLoading::OnUpdate() {
    if (!IsShown()) {
        return;
    }
    // Setting a target is not enough: the bar waits for StartProgress as well.
    if (m_isProgressStart && m_tragetProgress > m_currentProgress) {
        // At speed 2 an empty bar needs half a second to fill. A 0.1 s frame adds 0.2, so 0.9
        // towards a target of 1 stops at exactly 1, which the test below relies on.
        m_currentProgress =
            std::min(m_currentProgress + Engine::Time::DeltaTime() * m_progressSpeed, m_tragetProgress);
        SetPercent(m_currentProgress);
    }
    // This sits outside the branch above, so finish data that arrives after the bar has filled
    // still ends the load.
    if (finishdata && m_currentProgress >= 1.0f) {
        Exit(PelkoGameLoadingViewExitReason::LoadingFinish);
    }
}

void PanelView_JigsawGameLoading::Exit(PelkoGameLoadingViewExitReason reason) {
    auto& event = PelkoUIBridge::NormalJigsaw::onJigsawGameLoadingViewExit;
    // The data is kept in a local and the field cleared before anyone is notified, so a later
    // update cannot exit again with it. An Exit called before the data was set passes null.
    std::shared_ptr<PelkoGameLoadFinishData> data = finishdata;
    finishdata = nullptr;
    if (event.HasSubscribers()) {
        event.Invoke(
            std::make_shared<PelkoGameLoadingViewExitArgs>(PelkoGameLoadingViewExitArgs{reason, data}));
    }
    Hide();
}

}  // namespace KestinGame::Pelko::UI
