#pragma once

#include <memory>
#include <vector>

#include "data/picture/NetFeatureConfig.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUIComponent.h"
#include "screens/gallery/NetIconBaseComp.h"

namespace PelkoParade::UI {

// The collapsing header of a theme: its own rectangle shrinks from the template height to 240 as
// the grid scrolls, cross-fading the expanded title ("Content/Title2") and the like button
// ("Content/Like") into the collapsed title ("Content/Title1") and shrinking the background
// ("Bg", with the cover "Bg/Cover" and the loading picture "Bg/LoadingBg") from 1.1 to 1.0. It
// also shows the "finished/total" count ("Content/Progress"). "Content" keeps the expanded height
// at the top, so the header's mask cuts off what only the expanded header shows.
class FeatureTopPanel final : public Game::UI::BaseUIComponent {
public:
    static constexpr float kCollapsedHeight = 240.0f;
    static constexpr float kNotchGrowth = 88.0f;
    static constexpr Engine::Vector2 kLoadingPictureSize{990.0f, 480.0f};

    std::shared_ptr<const QD::NetFeatureConfig> config;
    // The collapsed-title alpha over the expansion ratio: a smooth fall from 1 to 0.
    Engine::AnimationCurve scaleCurve{{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};

    // A centred crop of the texture that fills the rectangle without distortion.
    static Engine::Rect AdjustBg(float textureWidth, float textureHeight, float rectWidth, float rectHeight);

    void SetConfigData(std::shared_ptr<const QD::NetFeatureConfig> record) { config = std::move(record); }
    float TopPanel_Max_Height() const { return orgin_topPanel_Height_Max; }
    float TopPanel_Min_Height() const { return orgin_topPanel_Height_Min; }
    // Titles, cover and count of config.
    void RefreshTopPanel();
    // Follows the grid's content position; nothing when its y has not changed.
    void UpdateRectSizeWithContentPos(Engine::Vector2 contentPos);
    void ReleseTexture();
    Engine::Text* progressTxt() const { return m_progressTxt.Get(); }
    Engine::RectTransform* topBg() const { return m_topBg.Get(); }

protected:
    void OnInit() override;

private:
    void OnCoverLoaded(bool success);
    void SetTitleAlpha(float alpha);

    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<NetIconBaseComp> coverComp;
    Engine::Ref<Engine::RawImage> loadingBg;
    Engine::Ref<Engine::RectTransform> topContent;
    Engine::Ref<Engine::Text> titleTxt1;
    Engine::Ref<Engine::Text> titleTxt2;
    Engine::Ref<Engine::Text> m_progressTxt;
    std::vector<Engine::Ref<Engine::Graphic>> title2;
    Engine::Ref<Engine::CanvasGroup> likeConvas;
    Engine::Ref<Engine::RectTransform> m_topBg;
    float orgin_topPanel_Height_Max = 0.0f;
    float orgin_topPanel_Height_Min = kCollapsedHeight;
    float lastContentPosY = -1.0f;
};

}  // namespace PelkoParade::UI
