/*
 * Lends out flying icons for a prop counter and bumps the counter when a unit lands. PopIcon hands
 * out an icon and PushIcon takes it back, so the pool grows only when more icons are out at once
 * than before. Icons in flight are not tracked here: the borrower has to return each one for it to
 * be reused.
 */
#include "screens/flow/RewardPropComp.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void RewardPropComp::OnInit() {
    PopBaseComponent::OnInit();
    propIcon = UIChild::Optional<Engine::Image>(*this, "Fly/Icon");
    pool = UIChild::Optional<Engine::RectTransform>(*this, "Fly/Pool");
    sharkRoot = UIChild::Optional<Engine::RectTransform>(*this, "Shake");
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(GetSceneObject()->GetTransform())) {
        orgin_pos = rect->GetAnchoredPosition();
    }
    // The template itself never flies; it stays hidden and serves only as the source of copies.
    if (propIcon) {
        propIcon->GetSceneObject()->SetActive(false);
    }
}

Engine::Image* RewardPropComp::PopIcon() {
    while (!coinIconObjQueue.empty()) {
        Engine::Ref<Engine::Image> idle = coinIconObjQueue.front();
        coinIconObjQueue.pop_front();
        // Entries whose icon has been destroyed are dropped here, and the search goes on with the
        // next.
        if (idle) {
            idle->GetSceneObject()->SetActive(true);
            return idle.Get();
        }
    }
    if (!propIcon) {
        return nullptr;
    }
    // Without a pool node the copies go beside the template.
    Engine::SceneObject* parent =
        pool ? pool->GetSceneObject()
             : propIcon->GetSceneObject()->GetTransform()->GetParent()->GetSceneObject();
    Engine::SceneObject* copy = Engine::Instantiate(propIcon->GetSceneObject(), parent);
    // The template is inactive, and so is a fresh copy of it until this call.
    copy->SetActive(true);
    return copy->GetComponent<Engine::Image>();
}

void RewardPropComp::PushIcon(Engine::Image* icon) {
    if (icon == nullptr) {
        return;
    }
    icon->GetSceneObject()->SetActive(false);
    coinIconObjQueue.emplace_back(icon);
}

void RewardPropComp::PlayPropShakeAni() {
    if (!sharkRoot) {
        return;
    }
    // Passing true finishes the old bump, so that units landing less than 0.05 s apart do not
    // leave the part partly raised.
    tween.Kill(true);
    Engine::RectTransform* root = sharkRoot.Get();
    auto setY = [root](float y) { root->SetAnchoredPosition({root->GetAnchoredPosition().x, y}); };
    Engine::Sequence& bump = Engine::Tweens::NewSequence();
    bump.Append(Engine::Tweens::Virtual(orgin_pos.y, orgin_pos.y + kBumpHeight, kBumpUpSeconds, setY));
    bump.Append(Engine::Tweens::Virtual(orgin_pos.y + kBumpHeight, orgin_pos.y, kBumpDownSeconds, setY));
    bump.SetTarget(root);
    Engine::Ref<RewardPropComp> self(this);
    bump.OnComplete([self] {
        if (self) {
            self->tween.Reset();
        }
    });
    tween = bump;
}

void RewardPropComp::OnRelease() {
    // Stops the bump before the base class releases the component.
    tween.Kill();
    PopBaseComponent::OnRelease();
}

}  // namespace PelkoParade::UI
