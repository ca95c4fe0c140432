/*
 * Shows a video popup whose look follows one status value. ShowView packs the name, link and
 * callbacks into a shared record and sends it through the window's context data; OnBeforeShow
 * takes it out again and moves the status to preparing. Status changes go through
 * UpdateVideoStatus, which redraws all parts together, so the look cannot drift from the status.
 * OnHide drops the record and resets the status, so nothing carries over to the next show.
 */
#include "screens/flow/Panel_PlayVideoView.h"

#include <algorithm>
#include <any>

#include "framework/loading/CacheExtension.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_PlayVideoView>("UI/Prefabs/Panel_PlayVideoView/Panel_PlayVideoView");

}  // namespace

void Panel_PlayVideoView::ShowView(const std::string& videoName, const std::string& jumpUrl,
                                   std::function<void(const std::string&, bool)> onfinish,
                                   std::function<void()> onClickAD, std::function<void()> onClickClose) {
    // Without a name no window opens, and the ad and close callbacks are dropped unused.
    if (videoName.empty()) {
        if (onfinish) {
            onfinish(videoName, false);
        }
        return;
    }
    auto data = std::make_shared<PlayVideoViewData>(videoName, jumpUrl, std::move(onfinish));
    data->onClickAD = std::move(onClickAD);
    data->onClickClose = std::move(onClickClose);
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    // OnBeforeShow looks for this key and casts to exactly this shared_ptr type, so the two places
    // must change together.
    showData->Set("data", data);
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_PlayVideoView>(showData);
}

void Panel_PlayVideoView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Top3;
}

void Panel_PlayVideoView::OnInit() {
    loadingObj = UIChild::Object(*this, "Loading");
    uicontent = UIChild::Object(*this, "Video");
    rawImage = BindField<Engine::RawImage>("Video/Picture");
    closeBtn = UIChild::Object(*this, "Close");
    countDownPanel = UIChild::Object(*this, "CountDown");
    UIChild::OnClick(BindField<Engine::Button>("Close"), this, &Panel_PlayVideoView::OnCloseClick);
    UIChild::OnClick(BindField<Engine::Button>("Video"), this, &Panel_PlayVideoView::OnAdClick);
}

void Panel_PlayVideoView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    viewData = nullptr;
    UpdateVideoStatus(VideoStatusEnum::none);
    if (showData) {
        std::any stored = showData->Get("data");
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing. viewData then stays null, the status stays at none, and OnAfterShow hides
        // the window.
        if (const auto* record = std::any_cast<std::shared_ptr<PlayVideoViewData>>(&stored)) {
            viewData = *record;
        }
    }
    TryToPrepareVideo();
}

void Panel_PlayVideoView::OnAfterShow(const KavoFramWork::UIWindowContextPtr&) {
    if (!viewData) {
        Hide(false);
    }
}

void Panel_PlayVideoView::TryToPrepareVideo() {
    if (viewData) {
        UpdateVideoStatus(VideoStatusEnum::prepareIng);
    }
}

void Panel_PlayVideoView::UpdateVideoStatus(VideoStatusEnum status) {
    m_videoStatus = status;
    ApplyLook();
}

void Panel_PlayVideoView::ApplyLook() {
    // Example: playIng turns loading off, the video and count-down on and close off; playEnd keeps
    // the video and swaps the count-down for the close button.
    bool waiting = m_videoStatus == VideoStatusEnum::none || m_videoStatus == VideoStatusEnum::prepareIng;
    if (loadingObj) {
        loadingObj->SetActive(waiting);
    }
    if (uicontent) {
        uicontent->SetActive(!waiting);
    }
    if (countDownPanel) {
        countDownPanel->SetActive(m_videoStatus == VideoStatusEnum::playIng);
    }
    if (closeBtn) {
        closeBtn->SetActive(m_videoStatus == VideoStatusEnum::playEnd);
    }
}

void Panel_PlayVideoView::OnCloseClick() {
    if (m_videoStatus != VideoStatusEnum::playEnd) {
        return;
    }
    // Hide leads to OnHide, which clears viewData. This copy keeps the record alive, so onfinish
    // can still be called after the hide.
    std::shared_ptr<PlayVideoViewData> data = viewData;
    if (data && data->onClickClose) {
        data->onClickClose();
    }
    Hide(true);
    if (data && data->onfinish) {
        data->onfinish(data->videoName, true);
    }
}

void Panel_PlayVideoView::OnAdClick() {
    // The link only decides whether the tap counts; opening it is left to onClickAD, which gets no
    // argument.
    if (viewData && !viewData->jumpUrl.empty() && viewData->onClickAD) {
        viewData->onClickAD();
    }
}

void Panel_PlayVideoView::SetTexture(Engine::Texture* texture) {
    KavoFramWork::CacheExtension::SetTexture(rawImage.Get(), texture);
    if (rawImage) {
        // A null texture, as passed by OnHide, also switches the image object off.
        rawImage->GetSceneObject()->SetActive(texture != nullptr);
    }
}

void Panel_PlayVideoView::AdaptTexture(int width, int height) {
    if (width <= 0 || height <= 0 || !rawImage) {
        return;
    }
    Engine::Vector2 canvas = KavoFramWork::GameHelper::GetCanvasSize();
    // The smaller ratio keeps the aspect and fits the whole frame on the canvas: 1920x1080 on a
    // 1080x1920 canvas gives min(0.5625, 1.78), so the image becomes 1080x607.5.
    float scale = std::min(canvas.x / static_cast<float>(width), canvas.y / static_cast<float>(height));
    static_cast<Engine::RectTransform*>(rawImage->GetSceneObject()->GetTransform())
        ->SetSizeDelta({static_cast<float>(width) * scale, static_cast<float>(height) * scale});
}

void Panel_PlayVideoView::OnHide(const KavoFramWork::UIWindowContextPtr&) {
    SetTexture(nullptr);
    viewData = nullptr;
    videoTotalTime = -1.0;
    UpdateVideoStatus(VideoStatusEnum::none);
}

}  // namespace PelkoParade::UI
