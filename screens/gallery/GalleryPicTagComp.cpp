/*
 * Switches the small marks of a picture cell on and off. SetStatus decides the two corners
 * independently: hot wins over new at the left top, and the player's record wins over the video
 * lock at the right bottom. Each setter first hides what it owns, so a reused cell shows nothing
 * from its previous picture.
 */
#include "screens/gallery/GalleryPicTagComp.h"

#include <algorithm>
#include <string>

#include "data/manager/DataHelper.h"
#include "data/picture/DateTime.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void GalleryPicTagComp::OnInit() {
    newObj = UIChild::OptionalObject(*this, "New");
    hotObj = UIChild::OptionalObject(*this, "Hot");
    completeObj = UIChild::Object(*this, "Complete");
    progressObj = UIChild::Object(*this, "Progress");
    progressImage = UIChild::Get<Engine::Image>(*this, "Progress/Fill");
    progressTxt = UIChild::Get<Engine::Text>(*this, "Progress/Text");
    videoObj = UIChild::OptionalObject(*this, "Video");
}

// Lets the optional tags be absent from a template without a check at every call.
void GalleryPicTagComp::SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void GalleryPicTagComp::SetStatus(const QD::IPicData* picData, const std::optional<QD::MyPictureInfo>& record,
                                  PicViewType picViewType, GalleryMixinType mixinType) {
    SetLeftTopTag(picData, picViewType, mixinType);
    SetRightDownTag(picData, record);
}

void GalleryPicTagComp::SetLeftTopTag(const QD::IPicData* picData, PicViewType picViewType,
                                      GalleryMixinType mixinType) {
    // SetHotTag's answer keeps the corner to one tag: the new tag is considered only when hot does
    // not show.
    if (SetHotTag(mixinType, picViewType)) {
        HideNewTag();
    } else {
        SetNewTag(picData, picViewType);
    }
}

bool GalleryPicTagComp::SetHotTag(GalleryMixinType mixinType, PicViewType picViewType) {
    if (!hotObj) {
        return false;
    }
    SetShown(hotObj, false);
    if (picViewType != PicViewType::Gallery) {
        return false;
    }
    const bool hot = mixinType != GalleryMixinType::normalPic;
    SetShown(hotObj, hot);
    return hot;
}

void GalleryPicTagComp::SetNewTag(const QD::IPicData* picData, PicViewType picViewType) {
    if (!newObj) {
        return;
    }
    SetShown(newObj, false);
    if (picData != nullptr && picViewType == PicViewType::Gallery) {
        // Only the calendar day counts, so a picture unlocked yesterday is no longer new.
        const QD::DateTime today = QD::DateTime::FromTimePoint(QD::DataHelper::GetDate());
        SetShown(newObj, picData->GetUnlockDate().IsSameDay(today));
    }
}

void GalleryPicTagComp::HideNewTag() {
    SetShown(newObj, false);
}

std::string GalleryPicTagComp::ProgressText(float progress) {
    // The cast cuts off the fraction: 0.255 gives "25%", while 0.004 would give 0 and is raised to
    // "1%".
    return std::to_string(std::max(1, static_cast<int>(progress * 100.0f))) + "%";
}

void GalleryPicTagComp::SetRightDownTag(const QD::IPicData* picData,
                                        const std::optional<QD::MyPictureInfo>& record) {
    SetShown(videoObj, false);
    SetShown(completeObj, false);
    SetShown(progressObj, false);
    if (picData == nullptr) {
        return;
    }
    if (record) {
        if (record->isFinished) {
            SetShown(completeObj, true);
            return;
        }
        SetShown(progressObj, true);
        if (progressTxt) {
            progressTxt->SetText(ProgressText(record->progress));
        }
        if (progressImage) {
            // The bar has its own floor: at 0.025 the text reads "2%" but the fill is 0.05.
            progressImage->SetFillAmount(std::max(kMinFill, record->progress));
        }
        return;
    }
    // Reached only without a record, so a picture already started never shows the lock.
    if (!QD::DataHelper::GetPicUnlokData(picData, true)) {
        SetShown(videoObj, true);
    }
}

}  // namespace PelkoParade::UI
