/*
 * Declares the star-rating popup, whose whole state is one chosen count; the star images and the
 * rate button are redrawn from it after every change.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/flow/GrayBgBtn.h"
#include "screens/flow/StarItem.h"

namespace PelkoParade::UI {

// Rate the app with stars: full marks open the store's rating page, fewer the contact-by-mail
// step; the chosen count is kept under "CommentStarCount".
class Panel_Comment final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    // The count is saved under this key, so renaming it would orphan values already stored.
    static constexpr const char* kStarCountKey = "CommentStarCount";

    void OnStarClick(StarItem* star);
    void OnRateClick();
    void OnCloseClick();
    int StarCount() const { return _starCount; }
    const std::vector<Engine::Ref<StarItem>>& Stars() const { return _starItems; }
    // False also when the rate button was not found.
    bool RateGray() const { return rateBtn && rateBtn->IsGray(); }

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnAndroidBackDown() override { Hide(true); }

private:
    // Must run after each change of _starCount, since nothing else updates the stars or the
    // button.
    void ShowStars();

    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<GrayBgBtn> rateBtn;
    Engine::Ref<Engine::Sprite> sprite_star;
    Engine::Ref<Engine::Sprite> sprite_emptyStar;
    // Ranges from 0, meaning no choice yet, to the number of stars.
    int _starCount = 0;
    // Kept in child order, so the star at index i has the id i + 1.
    std::vector<Engine::Ref<StarItem>> _starItems;
};

}  // namespace PelkoParade::UI
