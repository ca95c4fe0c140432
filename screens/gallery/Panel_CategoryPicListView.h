/*
 * Declares the window that shows a single picture class, reached through the static ShowView and
 * m_instance instead of a pointer that callers keep. The window acts as its own animation, and as
 * a picture window it answers where a picture sits on screen. The class on show and its list are
 * kept as members, and both can still be unset when a caller asks.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/globals/PictureClass.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/IPictureWindowAgent.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "screens/gallery/GallerySinglePicList.h"

namespace PelkoParade::UI {

// The popup of one picture class, sliding in from the right: a header ("Content/Top", title
// "Title", close button "Close") over the class's paged picture list ("Content/Gallery").
class Panel_CategoryPicListView final : public KavoFramWork::BaseWindow,
                                        public KavoFramWork::IWindowAnimation,
                                        public IPictureWindowAgent {
public:
    static constexpr const char* kDataKey = "data";
    static constexpr const char* kToTopKey = "toTop";

    static void ShowView(bool ani, const QD::PictureClass& pictureClass, bool toTop);
    // The reference starts out unset, so test the result before using it.
    static Panel_CategoryPicListView* m_instance() { return s_instance.Get(); }

    Engine::RectTransform* GetPictureRectTransform(const std::string& picNameID) override;
    PicViewType GetPicViewType() const override { return PicViewType::Category; }
    void HideView() { Hide(true); }
    void RefreshSubList();
    GallerySinglePicList* singlePicList() const { return m_singlePicList.Get(); }
    // Holds no value until a class has been set; check it before dereferencing.
    const std::optional<QD::PictureClass>& pictureClass() const { return m_pictureClass; }

    // Both animations report their end through onComplete, not by returning.
    void EnterAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr&, std::function<void()> onComplete) override;

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    // The back key takes the same route as OnCloseClick, so a change made there covers both.
    void OnAndroidBackDown() override { OnCloseClick(); }

private:
    // The shown cell of the picture, or null.
    GalleryMainListItem* GetShownListPictureItem(const std::string& picName) const;
    void OnCloseClick();

    // An inline static is one object for the whole program, so only one window at a time can be
    // reached through it.
    static inline Engine::Ref<Panel_CategoryPicListView> s_instance;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<GallerySinglePicList> m_singlePicList;
    std::optional<QD::PictureClass> m_pictureClass;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace PelkoParade::UI
