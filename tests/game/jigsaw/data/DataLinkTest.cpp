/*
 * Checks both directions between the jigsaw and the data layer: what the PelkoDataHelper facade
 * answers with an empty data source, and what a PelkoJigsawLink does to stored records and reports
 * about the enter state. The enter state is a static setting shared by all tests, so the fixture
 * puts it back to Normal.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/loading/PicTextureType.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoPathDefine.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/registry/PelkoJigsawLink.h"
#include "tests/support/EngineFixture.h"

namespace JigsawTests {
namespace {

using namespace KestinGame;
using namespace KestinGame::Pelko;

class DataLinkTest : public TestSupport::EngineFixture {
protected:
    // Static state outlives the test object; the destructor also runs when an ASSERT leaves the
    // test body early.
    ~DataLinkTest() override { KGameSettings::jigsawEnterParam = PelkoEnterParam::Normal; }
};

TEST_F(DataLinkTest, WithoutADataManagerTheFacadeAnswersSafely) {
    PelkoDataHelper::SetDataSource({});
    EXPECT_FALSE(PelkoDataHelper::CheckDataInDirtyData("pic"));
    EXPECT_FALSE(PelkoDataHelper::CheckPicUpdate("pic"));
    EXPECT_FALSE(PelkoDataHelper::GetNetPicMD5("pic"));
    int answers = 0;
    bool succeeded = true;
    // The callback has to run before the call returns: both locals are captured by reference and
    // read right after it, with no frame stepped.
    PelkoDataHelper::RequestMultiPictureConfig({"pic"}, [&](bool success) {
        ++answers;
        succeeded = success;
    });
    EXPECT_EQ(answers, 1) << "at once";
    EXPECT_FALSE(succeeded);
    EXPECT_FLOAT_EQ(PelkoDataHelper::GetBannerHeight(), 150.0f) << "0.0625 x 1920 + 30 on the phone";
}

TEST_F(DataLinkTest, TheDataLayersLinkDeletesRecordsAndTellsTheGuideEntry) {
    PelkoJigsawLink link;
    EXPECT_FALSE(link.IsNewGuideEnter());
    KGameSettings::jigsawEnterParam = PelkoEnterParam::NewGuide;
    EXPECT_TRUE(link.IsNewGuideEnter());
    KGameSettings::jigsawEnterParam = PelkoEnterParam::Normal;

    PelkoRecordData record;
    record.picNameID = "pic_linked";
    // Without a record that was really written, the missing file checked below would prove
    // nothing.
    ASSERT_TRUE(PelkoUtil::SaveRecordData(&record, PelkoMapSizeType::_36));
    link.DeleteRecordData("pic_linked");
    EXPECT_FALSE(std::filesystem::exists(*PelkoPathDefine::GetJigsawRecordDataPath("pic_linked")));
    EXPECT_FALSE(link.TryAbortEnterProgress()) << "no game is being entered";
}

}  // namespace
}  // namespace JigsawTests
