#pragma once

#include <string>

#include "framework/core/kernel/Subscription.h"
#include "framework/ui/LongPressScaleButton.h"
#include "screens/gallery/GalleryMainListItem.h"

namespace PelkoParade::UI {

// The picture cell of My Puzzles: a picture cell whose button ("Root/Button") also answers a
// long press by offering the picture for deletion, with the delete mark ("Root/Delete") on the
// cell of the offered picture. A picture finished at one size with a board in progress at another
// shows that board's progress on the unfinished page, and a delete there or on the finished page
// takes only what that page lists.
class MyPaintListItem final : public GalleryMainListItem {
public:
    static constexpr const char* kTemplateName = "MyPaintListItem";
    static constexpr const char* kDeleteTitleKey = "Sure to Delete?";
    static constexpr const char* kDeleteOkKey = "Delete";
    static constexpr const char* kDeleteNoKey = "Cancel";

    void OnLongPress();
    void SetDeleteTag(bool show);
    bool DeleteTagShown() const { return deleteTag && deleteTag->GetActiveSelf(); }
    void ReleasePic();
    // The picture offered for deletion; empty when none.
    static const std::string& SelectedName() { return s_selected; }

protected:
    void OnInitCell() override;
    void OnRedrawCell() override;
    std::optional<QD::MyPictureInfo> ShownRecord(const std::string& picName) const override;

private:
    static void SetSelected(const std::string& picName);
    // Whether the cell is on the page of finished pictures.
    bool OnFinishedPage() const;

    static inline std::string s_selected;
    Engine::Ref<Engine::SceneObject> deleteTag;
    KavoFramWork::Subscription m_SelectChanged;
};

}  // namespace PelkoParade::UI
