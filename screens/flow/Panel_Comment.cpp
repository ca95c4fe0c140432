/*
 * Lets the player pick a number of stars and sends them to one of two places by that number.
 * OnInit turns the children of "Content/Stars" into numbered StarItems, a tap on one stores its id
 * in _starCount, and ShowStars redraws the stars and the rate button from that count. OnRateClick
 * then saves the count, opens the rating page or the mail step, and hides the window.
 */
#include "screens/flow/Panel_Comment.h"

#include "framework/core/persistence/GamePrefs.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_Comment>("UI/Prefabs/Panel_Comment/Panel_Comment");

}  // namespace

void Panel_Comment::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_Comment::OnInit() {
    content = BindField<Engine::RectTransform>("Content");
    rateBtn = BindField<GrayBgBtn>("Content/Rate");
    // These nodes serve as sprite sources: only their sprites are kept, for ShowStars to put on
    // the tappable stars.
    if (Engine::Image* full = UIChild::Optional<Engine::Image>(*this, "Content/Sprites/Star")) {
        sprite_star = full->GetSprite();
    }
    if (Engine::Image* empty = UIChild::Optional<Engine::Image>(*this, "Content/Sprites/Empty")) {
        sprite_emptyStar = empty->GetSprite();
    }
    if (Engine::SceneObject* group = UIChild::Object(*this, "Content/Stars")) {
        for (std::size_t i = 0; i < group->GetChildCount(); ++i) {
            Engine::SceneObject* node = group->GetChild(i);
            StarItem* star = node->GetOrAddComponent<StarItem>();
            // Ids count from 1 and suffixes from 0, both taken from the list size before the star
            // is added: the third child finds 2 items and gets id 3 and suffix 2. The id can
            // therefore be used directly as a star count.
            star->SetId(static_cast<int>(_starItems.size()) + 1);
            star->SetSuffix(static_cast<int>(_starItems.size()));
            Engine::Ref<Panel_Comment> self(this);
            star->BtnHandler = [self](StarItem* tapped) {
                if (Panel_Comment* view = self.Get()) {
                    view->OnStarClick(tapped);
                }
            };
            star->Bind();
            _starItems.emplace_back(star);
        }
    }
    UIChild::OnClick(rateBtn.Get(), this, &Panel_Comment::OnRateClick);
    UIChild::OnClick(BindField<Engine::Button>("Content/Close"), this, &Panel_Comment::OnCloseClick);
    // Has to come last, as it needs the sprites, the stars and the rate button; it draws the
    // initial state with no star chosen.
    ShowStars();
}

void Panel_Comment::OnStarClick(StarItem* star) {
    if (star == nullptr) {
        return;
    }
    // Tapping the same star again keeps the count, so after the first tap it does not return to 0.
    _starCount = star->Id();
    ShowStars();
}

void Panel_Comment::ShowStars() {
    for (std::size_t i = 0; i < _starItems.size(); ++i) {
        if (Engine::Image* image = _starItems[i] ? _starItems[i]->StarImage() : nullptr) {
            // With a count of 3 and five stars, indexes 0 to 2 get the full sprite and 3 and 4 the
            // empty one.
            image->SetSprite(static_cast<int>(i) < _starCount ? sprite_star.Get() : sprite_emptyStar.Get());
        }
    }
    if (rateBtn) {
        rateBtn->SetGray(_starCount == 0);
        // Without a choice the button is both grey and dead, which keeps a count of 0 from
        // reaching OnRateClick through a tap.
        rateBtn->SetInteractable(_starCount > 0);
    }
}

void Panel_Comment::OnRateClick() {
    if (IsLock()) {
        return;
    }
    KavoFramWork::GamePrefs::SetInt(kStarCountKey, _starCount);
    // Full marks means as many stars as the prefab has: with five, a count of 4 goes to the mail
    // step and 5 to the rating page.
    if (_starCount < static_cast<int>(_starItems.size())) {
        KavoFramWork::GameHelper::GotoEmail_ContactUs();
    } else {
        KavoFramWork::GameHelper::GotoComment();
    }
    Hide(true);
}

void Panel_Comment::OnCloseClick() {
    if (!IsLock()) {
        Hide(true);
    }
}

void Panel_Comment::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                   std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
}

void Panel_Comment::ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
