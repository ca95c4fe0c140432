/*
 * Drives a header that changes height with a scroll position. OnInit measures the two height
 * limits, and UpdateRectSizeWithContentPos turns each new position into a height, then into an
 * expansion ratio, and through scaleCurve into the alpha that SetTitleAlpha spreads over the
 * parts. Separately, RefreshTopPanel fills in the config's texts and starts the cover load, whose
 * end leads to OnCoverLoaded and a new crop.
 */
#include "screens/gallery/FeatureTopPanel.h"

#include <algorithm>
#include <string>

#include "data/manager/DataHelper.h"
#include "framework/core/tools/BaseExtensions.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/TextWidthCtrl.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

// The component must sit on an object with a RectTransform, since the static_cast does not check
// it.
Engine::Rect RectOf(const Engine::Component& component) {
    return static_cast<const Engine::RectTransform*>(component.GetSceneObject()->GetTransform())->GetRect();
}

}  // namespace

Engine::Rect FeatureTopPanel::AdjustBg(float textureWidth, float textureHeight, float rectWidth,
                                       float rectHeight) {
    // Compares the two aspect ratios and trims the side of the texture that has too much. A
    // 200x100 texture in a 100x100 rectangle has ratios 2 and 1, so width becomes 0.5 and x 0.25:
    // the middle half. A 100x100 texture in a 200x100 rectangle keeps the middle half of its
    // height instead. Equal ratios keep the whole texture.
    Engine::Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    const float ta = textureWidth / textureHeight;
    const float ra = rectWidth / rectHeight;
    if (ta < ra) {
        uv.height = ta / ra;
        uv.y = (1.0f - ta / ra) / 2.0f;
    } else if (ta > ra) {
        uv.width = ra / ta;
        uv.x = (1.0f - ra / ta) / 2.0f;
    }
    return uv;
}

void FeatureTopPanel::OnInit() {
    topPanel = rectTransform();
    coverComp = UIChild::Get<NetIconBaseComp>(*this, "Bg/Cover");
    loadingBg = UIChild::Get<Engine::RawImage>(*this, "Bg/LoadingBg");
    topContent = UIChild::Get<Engine::RectTransform>(*this, "Content");
    titleTxt1 = UIChild::Get<Engine::Text>(*this, "Content/Title1");
    titleTxt2 = UIChild::Get<Engine::Text>(*this, "Content/Title2");
    m_progressTxt = UIChild::Get<Engine::Text>(*this, "Content/Progress");
    likeConvas = UIChild::Get<Engine::CanvasGroup>(*this, "Content/Like");
    m_topBg = UIChild::Get<Engine::RectTransform>(*this, "Bg");
    title2.emplace_back(titleTxt2.Get());
    if (Engine::SceneObject* subtitle = UIChild::OptionalObject(*this, "Content/Subtitle")) {
        title2.emplace_back(subtitle->GetComponent<Engine::Graphic>());
    }
    if (!topPanel) {
        return;
    }
    orgin_topPanel_Height_Min = kCollapsedHeight;
    if (KavoFramWork::GameUtil::IsIPhoneX()) {
        // The header grows by the notch height while its content's top edge moves down by the same
        // amount, so the content keeps clear of the notch. The collapsed height grows too.
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, kNotchGrowth});
        if (topContent) {
            topContent->SetOffsetMax({topContent->GetOffsetMax().x, -kNotchGrowth});
        }
        orgin_topPanel_Height_Min = kCollapsedHeight + kNotchGrowth;
    }
    // Measured after the notch growth, so the expanded height includes it. It is the upper bound
    // of the later clamp and must not be below the collapsed height.
    orgin_topPanel_Height_Max = topPanel->GetRect().height;
    if (loadingBg) {
        const Engine::Rect rect = RectOf(*loadingBg);
        if (rect.width > 0.0f) {
            loadingBg->SetUVRect(
                AdjustBg(kLoadingPictureSize.x, kLoadingPictureSize.y, rect.width, rect.height));
        }
    }
    if (coverComp) {
        // The cover component stores this callback, so it checks a Ref to the panel before using
        // it.
        Engine::Ref<FeatureTopPanel> self(this);
        coverComp->onFinishLoadTexture = [self](bool success) {
            if (self) {
                self->OnCoverLoaded(success);
            }
        };
    }
}

void FeatureTopPanel::OnCoverLoaded(bool success) {
    Engine::RawImage* image = coverComp ? coverComp->rawImage() : nullptr;
    // A failed load leaves the previous crop in place.
    if (!success || image == nullptr || image->GetTexture() == nullptr) {
        return;
    }
    const Engine::Texture* texture = image->GetTexture();
    const Engine::Rect rect = RectOf(*image);
    if (texture->GetWidth() > 0 && rect.width > 0.0f) {
        image->SetUVRect(AdjustBg(static_cast<float>(texture->GetWidth()),
                                  static_cast<float>(texture->GetHeight()), rect.width, rect.height));
    }
}

void FeatureTopPanel::UpdateRectSizeWithContentPos(Engine::Vector2 contentPos) {
    // The stored position starts at -1, so a first call with y 0 still goes through and sets the
    // titles.
    if (contentPos.y == lastContentPosY || !topPanel) {
        return;
    }
    lastContentPosY = contentPos.y;
    const float expanded = orgin_topPanel_Height_Max;
    const float collapsed = orgin_topPanel_Height_Min;
    // With limits 240 and 640, y 100 gives height 540 and ratio 300/400 = 0.75; y 500 stops at 240
    // with ratio 0. A negative y, from pulling past the top, keeps the full height.
    const float height = std::clamp(expanded - std::max(0.0f, contentPos.y), collapsed, expanded);
    topPanel->SetSizeDelta({topPanel->GetSizeDelta().x, height});
    // Equal limits would divide by zero; they count as collapsed.
    const float ratio =
        expanded == collapsed ? 0.0f : std::clamp((height - collapsed) / (expanded - collapsed), 0.0f, 1.0f);
    SetTitleAlpha(scaleCurve.Evaluate(ratio));
}

// Alpha 1 is the collapsed look and 0 the expanded one. The background scale follows it: 0 gives
// 1.1, 0.5 gives 1.05, 1 gives 1.0.
void FeatureTopPanel::SetTitleAlpha(float alpha) {
    KavoFramWork::BaseExtensions::SetAlpha(titleTxt1.Get(), alpha);
    for (const Engine::Ref<Engine::Graphic>& graphic : title2) {
        KavoFramWork::BaseExtensions::SetAlpha(graphic.Get(), 1.0f - alpha);
    }
    if (likeConvas) {
        likeConvas->SetAlpha(std::clamp(1.0f - alpha, 0.0f, 1.0f));
    }
    if (m_topBg) {
        const float scale = 1.1f - 0.1f * std::clamp(alpha, 0.0f, 1.0f);
        m_topBg->SetLocalScale({scale, scale, 1.0f});
    }
}

void FeatureTopPanel::RefreshTopPanel() {
    if (!config) {
        return;
    }
    KavoFramWork::LocalizationAgent::SetLocalizationText(titleTxt1.Get(), config->title);
    KavoFramWork::LocalizationAgent::SetLocalizationText(titleTxt2.Get(), config->title);
    if (auto* width =
            titleTxt2 ? titleTxt2->GetSceneObject()->GetComponent<KavoFramWork::TextWidthCtrl>() : nullptr) {
        // Must follow the text change, as the width depends on the new title.
        width->RefreshWidth();
    }
    if (coverComp) {
        coverComp->LoadNetImage(config->detailPic);
    }
    if (!m_progressTxt) {
        return;
    }
    // Hidden first, so a theme with no pictures does not keep the count of an earlier one.
    m_progressTxt->GetSceneObject()->SetActive(false);
    if (!config->picList.empty()) {
        const auto [finished, total] = QD::DataHelper::GetFeatureFinishProgress(config.get(), true);
        m_progressTxt->SetText(std::to_string(finished) + "/" + std::to_string(total));
        m_progressTxt->GetSceneObject()->SetActive(true);
    }
}

void FeatureTopPanel::ReleseTexture() {
    if (coverComp) {
        coverComp->ReleaseTexture(false);
    }
}

}  // namespace PelkoParade::UI
