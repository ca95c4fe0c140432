#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/BaseWindow.h"

namespace PelkoParade::UI {

// A full-screen video view with a count-down, an ad click over the video and a close button
// offered once the video has ended. No video player drives it here: it waits in its preparing
// look until something moves its status on.
class Panel_PlayVideoView final : public KavoFramWork::BaseWindow {
public:
    enum class VideoStatusEnum : int { none = 0, prepareIng = 1, playIng = 2, playEnd = 3 };

    struct PlayVideoViewData {
        PlayVideoViewData(std::string name, std::string url,
                          std::function<void(const std::string&, bool)> finish)
            : videoName(std::move(name)), jumpUrl(std::move(url)), onfinish(std::move(finish)) {}
        std::string videoName;
        std::string jumpUrl;
        std::function<void(const std::string&, bool)> onfinish;
        std::function<void()> onClickAD;
        std::function<void()> onClickClose;
    };

    // Shows the view for a named video; without a name the finish callback hears false at once.
    static void ShowView(const std::string& videoName, const std::string& jumpUrl,
                         std::function<void(const std::string&, bool)> onfinish,
                         std::function<void()> onClickAD, std::function<void()> onClickClose);

    void UpdateVideoStatus(VideoStatusEnum status);
    void TryToPrepareVideo();
    VideoStatusEnum videoStatus() const { return m_videoStatus; }
    void OnCloseClick();
    void OnAdClick();
    void SetTexture(Engine::Texture* texture);
    void AdaptTexture(int width, int height);

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

private:
    void ApplyLook();

    Engine::Ref<Engine::SceneObject> loadingObj;
    Engine::Ref<Engine::SceneObject> uicontent;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::SceneObject> closeBtn;
    Engine::Ref<Engine::SceneObject> countDownPanel;
    std::shared_ptr<PlayVideoViewData> viewData;
    VideoStatusEnum m_videoStatus = VideoStatusEnum::none;
    double videoTotalTime = -1.0;
};

}  // namespace PelkoParade::UI
