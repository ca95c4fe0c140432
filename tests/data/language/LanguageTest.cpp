/*
 * Tests the language texts in two ways: by raising the event of a loaded pack, and by letting the
 * proxy request one through a scripted content link. Boot sends the first request, so a test that
 * wants to script or record it has to set its link before that. Packs are merged into the texts
 * already held and survive a restart, and failed requests are repeated after waits measured in
 * game time.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/globals/PathDefine.h"
#include "data/language/LanguageProxy.h"
#include "data/language/TempData_LanguageConfig.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/SaveFile.h"
#include "tests/data/DataFixture.h"
#include "tests/support/LogCapture.h"

namespace DataTests {
namespace {

using KestinGame::SystemLanguage;

// A content link whose language requests answer with scripted codes (or not at all).
class FakeContent : public IContentLink {
public:
    // Answers inside the call when a code is left, and otherwise never calls back, which leaves
    // the request open. The code is taken off the list before the callback runs, so a request made
    // from within it would get the next code.
    void RequestLanguageConfig(SystemLanguage, const std::string& version, bool force,
                               LanguageCallback onFinish) override {
        requests.push_back(version + (force ? " forced" : ""));
        if (!answers.empty()) {
            NetLoadResponseType code = answers.front();
            answers.erase(answers.begin());
            onFinish(code);
        }
    }
    std::vector<std::string> requests;
    std::vector<NetLoadResponseType> answers;
};

class LanguageTest : public DataFixture {
protected:
    LanguageProxy& Language() { return *Get<LanguageProxy>(); }
    // Brings a pack in without a request. The key is English, the language the tests run in.
    void Merge(const std::string& version, std::map<std::string, std::string> texts) {
        auto args = std::make_shared<KestinGame::FinishLoadLanguageConfigArgs>();
        args->languageKey = SystemLanguage::English;
        args->config = std::make_shared<TempData_LanguageConfig>();
        args->config->version = version;
        args->config->dic = std::move(texts);
        KestinGame::GameResponse::NetLoad::onFinishLoadLanguageConfig.Invoke(args);
    }
};

TEST_F(LanguageTest, FreshInstallAnswersEveryKeyWithItself) {
    Boot();
    EXPECT_EQ(DataHelper::GetLocalizationText("btn_ok"), "btn_ok");
    EXPECT_EQ(DataHelper::GetLocalizationText(""), "");
    EXPECT_FALSE(DataHelper::IsKeyContain("btn_ok"));
    EXPECT_FALSE(DataHelper::IsKeyContain(""));
    EXPECT_EQ(DataHelper::GetCurrentLanguage(), SystemLanguage::English);
    // The request never answers here: the routine keeps waiting and a second request starts nothing.
    EXPECT_TRUE(Language().languageNetLoading());
}

TEST_F(LanguageTest, AMergeAddsAndReplacesTextsKeepsTheOldVersionAndIsSaved) {
    Boot();
    // In C++ this text holds a backslash and an n, not a line break; it is turned into a real one
    // before it is read back below.
    Merge("3", {{"btn_ok", "OK"}, {"tip", "Line one\\nLine two"}});
    // An empty version leaves the stored "3" in place while the texts are merged. The next pack
    // has a version but no texts, and it does not move the version to "9" either.
    Merge("", {{"btn_ok", "Okay"}, {"new", "New"}});
    Merge("9", {});
    EXPECT_EQ(DataHelper::GetLocalizationText("btn_ok"), "Okay");
    EXPECT_EQ(DataHelper::GetLocalizationText("tip"), "Line one\nLine two");
    EXPECT_TRUE(DataHelper::IsKeyContain("new"));

    RestartRun();
    auto content = std::make_shared<FakeContent>();
    DataLinks::SetContent(content);
    Boot();
    EXPECT_EQ(DataHelper::GetLocalizationText("new"), "New");
    // The saved pack's version goes with the request.
    EXPECT_EQ(content->requests, (std::vector<std::string>{"3"}));
}

TEST_F(LanguageTest, FailedRequestsAreRepeatedAfterTheirWaits) {
    auto content = std::make_shared<FakeContent>();
    content->answers = {NetLoadResponseType::NoNetwork, NetLoadResponseType::Timeout,
                        NetLoadResponseType::Success};
    DataLinks::SetContent(content);
    TestSupport::LogCapture log;
    Boot();
    // The request sent by Boot is still in its retry wait, so this call adds nothing and the count
    // stays at one.
    Language().RequestNetLanguageData();
    EXPECT_EQ(content->requests, (std::vector<std::string>{"-1 forced"}));
    // Covers the five-second wait after NoNetwork, plus a few steps of margin. The second request
    // then answers Timeout.
    Step(5 * 60 + 5);
    EXPECT_EQ(content->requests.size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Language请求失败，没有网络，5秒后重试"));
    // The wait after a timeout is longer: nothing is sent after 29 seconds, and the third request
    // is out by 31.
    Step(29 * 60);
    EXPECT_EQ(content->requests.size(), 2u);
    Step(2 * 60);
    EXPECT_EQ(content->requests.size(), 3u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "reason = Timeout"));
    Step(2);
    EXPECT_FALSE(Language().languageNetLoading());
    // The success ended the loading, so a new call sends a request again, the fourth.
    Language().RequestNetLanguageData();
    EXPECT_EQ(content->requests.size(), 4u);
}

}  // namespace
}  // namespace DataTests
