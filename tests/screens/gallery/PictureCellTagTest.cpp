/*
 * Checks which tags a gallery cell shows for a given picture, record, view and entry type. The
 * constructor builds one real cell from its template, and the tests feed it table rows through the
 * two setters and read back the tag nodes. All rows of a test share that cell, so each row also
 * proves that the tag of the row before was taken down.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/gallery/GalleryPicTagComp.h"
#include "tests/data/DataFixture.h"
#include "tests/screens/gallery/FakePicture.h"
#include "tests/screens/support/ScreenFixture.h"

namespace {

using PelkoParade::QD::DateTime;
using PelkoParade::QD::MyPictureInfo;
using PelkoParade::QD::PicUnlockType;
using PelkoParade::UI::GalleryMixinType;
using PelkoParade::UI::GalleryPicTagComp;
using PelkoParade::UI::PicViewType;
using ScreenTests::FakePicture;

// The tags of a picture cell made from its template, on a game clock at noon on 2024-05-09.
class PictureCellTagTest : public ScreenTests::ScreenFixture<DataTests::DataFixture> {
protected:
    // The fixture base is constructed first, so the engine is there when the template is loaded.
    // Init has to run before a setter is used.
    PictureCellTagTest() {
        Engine::SceneObject* cell = Engine::Instantiate(
            Engine::Resources::Load<Engine::Template>("UI/Prefabs/GameMainView/Items/GalleryMainListItem"));
        tags = cell->FindChild("Root/Tags")->GetComponent<GalleryPicTagComp>();
        tags->Init();
    }
    // Reads the node's own flag, so the answer does not depend on whether its parents are active.
    bool Shows(const char* tag) { return tags->GetSceneObject()->FindChild(tag)->GetActiveSelf(); }
    std::string ProgressText() {
        return tags->GetSceneObject()->FindChild("Progress/Text")->GetComponent<Engine::Text>()->GetText();
    }
    float Fill() {
        return tags->GetSceneObject()
            ->FindChild("Progress/Fill")
            ->GetComponent<Engine::Image>()
            ->GetFillAmount();
    }
    // Progress and the finished flag are set separately, as the tag logic receives both.
    static MyPictureInfo Record(float progress, bool finished) {
        MyPictureInfo record;
        record.picNameID = "p";
        record.progress = progress;
        record.isFinished = finished;
        return record;
    }

    GalleryPicTagComp* tags = nullptr;
    // today has to be the day of the fixture's game clock, or the New tag would not appear;
    // lastWeek is a day that must not count as new.
    const DateTime today = *DateTime::Make(2024, 5, 9);
    const DateTime lastWeek = *DateTime::Make(2024, 5, 2);
};

TEST_F(PictureCellTagTest, TheRightTagShowsProgressCompleteOrTheVideoLockOfAnUnstartedPicture) {
    struct Case {
        PicUnlockType unlock;
        std::optional<MyPictureInfo> record;
        const char* shown;  // the one right-down tag on screen, or none
        const char* text;
        float fill;
    };
    // The edges of the progress tag: 0.004 is lifted to "1%" with a fill of 0.05 so that a start
    // is visible, and 0.999 is cut to "99%" while the fill keeps its value, so 100% is not claimed
    // early. A video picture loses its lock as soon as it has a record, as 0.3 shows.
    const Case cases[] = {
        {PicUnlockType::None, Record(0.004f, false), "Progress", "1%", 0.05f},
        {PicUnlockType::None, Record(0.5f, false), "Progress", "50%", 0.5f},
        {PicUnlockType::None, Record(0.999f, false), "Progress", "99%", 0.999f},
        {PicUnlockType::None, Record(1.0f, true), "Complete", "", 0.0f},
        {PicUnlockType::Video, std::nullopt, "Video", "", 0.0f},
        {PicUnlockType::Video, Record(0.3f, false), "Progress", "30%", 0.3f},
        {PicUnlockType::None, std::nullopt, nullptr, "", 0.0f},
    };
    for (const Case& c : cases) {
        FakePicture picture("p", c.unlock, lastWeek);
        tags->SetRightDownTag(&picture, c.record);
        for (const char* tag : {"Progress", "Complete", "Video"}) {
            // All three tags are compared, not only the expected one, so a second tag left on is
            // caught. A null name means that none may show.
            EXPECT_EQ(Shows(tag), c.shown != nullptr && std::string(c.shown) == tag)
                << tag << " for " << c.text;
        }
        // Text and fill are read for the progress tag alone; in the other rows they are
        // placeholders.
        if (c.shown != nullptr && std::string(c.shown) == "Progress") {
            EXPECT_EQ(ProgressText(), c.text);
            EXPECT_NEAR(Fill(), c.fill, 1e-5f);
        }
    }
    // The last row left no tag on, so a Progress tag seen here could only come from this call. A
    // null picture wins over a record that would give 50%.
    tags->SetRightDownTag(nullptr, Record(0.5f, false));
    EXPECT_FALSE(Shows("Progress")) << "a placeholder shows no tag";
}

TEST_F(PictureCellTagTest, TheLeftTagIsHotForAGroupEntryElseNewForTodaysPictureInTheGalleryOnly) {
    struct Case {
        PicViewType view;
        GalleryMixinType mixin;
        bool offeredToday;
        bool hot;
        bool isNew;
    };
    // The mixed entry offered today would qualify for both tags and shows Hot alone. The same
    // entries in the category view show neither.
    const Case cases[] = {
        {PicViewType::Gallery, GalleryMixinType::normalPic, true, false, true},
        {PicViewType::Gallery, GalleryMixinType::normalPic, false, false, false},
        {PicViewType::Gallery, GalleryMixinType::mixinPic, true, true, false},
        {PicViewType::Category, GalleryMixinType::normalPic, true, false, false},
        {PicViewType::Category, GalleryMixinType::mixinPic, true, false, false},
    };
    for (const Case& c : cases) {
        // Only the date differs between the pictures, so the New tag can depend on nothing else in
        // them.
        FakePicture picture("p", PicUnlockType::None, c.offeredToday ? today : lastWeek);
        tags->SetLeftTopTag(&picture, c.view, c.mixin);
        EXPECT_EQ(Shows("Hot"), c.hot) << static_cast<int>(c.view) << "/" << static_cast<int>(c.mixin);
        EXPECT_EQ(Shows("New"), c.isNew) << static_cast<int>(c.view) << "/" << static_cast<int>(c.mixin);
    }
}

}  // namespace
