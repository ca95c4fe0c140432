/*
 * Switches the local content server into one misbehaving mode after another and checks what the
 * client makes of each: late, cut, stalled, wrongly labelled, unparsable or oversized replies, and
 * ids, dates and certificates that must not be accepted. SetUp starts the server for each test. A
 * test then turns a mode on with SetHostile before it sends its requests through Post and
 * Download. Options left out of a SetHostile call hold their defaults, so each call names just the
 * mode it wants. Collect gathers the values to check from whole replies, whatever their layout.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/core/crypto/MD5Helper.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_common/SafeName.h"

namespace {

using namespace KavoFramWork;
using ContentTests::ContentServerFixture;
using ContentTests::FixtureCatalogue;
using ContentTools::HostileModes;

class HostileModesTest : public ContentServerFixture {
protected:
    void SetUp() override { ASSERT_TRUE(StartServer()); }

    Reply FirstPage() { return Post("content", {{"origin", FixtureCatalogue::kAnchor}}); }
    // Reads the fixture's own records and not a reply, so it gives a URL without a request and
    // whatever mode is on. Entries without "puzzleRes" are passed over; the result is empty when
    // no entry has one.
    std::string FirstPictureUrl() {
        const JsonData& gallery = FixtureCatalogue::Records()["gallery"];
        for (const JsonData& item : gallery) {
            if (item.contains("puzzleRes")) {
                return item["puzzleRes"]["bin"]["url"];
            }
        }
        return {};
    }
    // Every value under the keys anywhere in the JSON.
    static void Collect(const JsonData& json, const std::set<std::string>& keys,
                        std::vector<std::string>& into) {
        // Only strings that are direct members of an object match. A string inside an array under
        // one of the keys is not taken, and repeated values stay in the list.
        if (json.is_object()) {
            for (const auto& [key, value] : json.items()) {
                if (keys.contains(key) && value.is_string()) {
                    into.push_back(value);
                }
            }
        }
        // Objects and arrays are both walked, so matches at any depth are found, also below a
        // member that matched by name but is no string.
        if (json.is_structured()) {
            for (const JsonData& value : json) {
                Collect(value, keys, into);
            }
        }
    }
};

TEST_F(HostileModesTest, SlowRepliesComeLate) {
    Server().SetHostile({.slowMs = 400});
    // The clock starts before the request, so the measured time includes the whole delay.
    auto start = std::chrono::steady_clock::now();
    Reply reply = Post("config");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_TRUE(reply.json.is_object()) << "slow, yet whole";
}

TEST_F(HostileModesTest, StalledAndTruncatedFilesNeverComeWhole) {
    std::string url = FirstPictureUrl();
    Server().SetHostile({.truncate = true});
    auto truncated = Download(url);
    ASSERT_TRUE(truncated);
    EXPECT_FALSE(truncated->IsSuccess()) << "the connection closes before the announced length";

    Server().SetHostile({.stall = true});
    auto stalled = Download(url, NetLoadTimeoutInfo::FromLastReceiveTime(2));
    ASSERT_TRUE(stalled) << "the idle limit of the game's clock ends the download";
    EXPECT_FALSE(stalled->IsSuccess());
    // The reason tells a timeout apart from a connection that was closed, which is how the
    // truncated download above fails.
    EXPECT_EQ(stalled->faileReason(), LoadFailedReason::Timeout);
}

TEST_F(HostileModesTest, WrongMd5ValuesMatchNoFile) {
    Server().SetHostile({.wrongMd5 = true});
    Reply page = FirstPage();
    std::vector<std::string> md5s;
    Collect(page.json, {"md5", "listPicMd5", "detailPicMd5"}, md5s);
    ASSERT_FALSE(md5s.empty());
    const JsonData& first = page.json["gallery"]["puzzles"][0];
    // The download must succeed in the same mode: the file arrives whole and only the sums in the
    // JSON are wrong. Its sum is compared with every collected one, not just with its own entry's.
    auto file = Download(first["puzzleRes"]["bin"]["url"]);
    ASSERT_TRUE(file && file->IsSuccess());
    for (const std::string& md5 : md5s) {
        EXPECT_NE(MD5Helper::ComputeMD5FromBytes(file->bytes()), md5);
        EXPECT_EQ(md5.size(), 32u) << "in the tables' form, only wrong";
    }
}

TEST_F(HostileModesTest, GarbageAndHugeBodies) {
    Server().SetHostile({.garbageJson = true});
    Reply garbage = Post("collection", {{"offset", "0"}});
    // The transfer itself succeeds; only the parsing fails, which leaves the JSON null.
    ASSERT_TRUE(garbage.request && garbage.request->IsSuccess());
    EXPECT_TRUE(garbage.json.is_null()) << Body(*garbage.request);

    const std::size_t huge = 3 * 1024 * 1024;
    Server().SetHostile({.hugeBytes = huge});
    Reply big = Post("config");
    ASSERT_TRUE(big.request && big.request->IsSuccess());
    EXPECT_GE(big.request->bytes().size(), huge);
    // The size applies to the CDN's files as well as to the API's replies.
    auto file = Download(FirstPictureUrl());
    ASSERT_TRUE(file && file->IsSuccess());
    EXPECT_GE(file->bytes().size(), huge);
}

TEST_F(HostileModesTest, InvalidDatesAreNoCalendarDates) {
    Server().SetHostile({.invalidDates = true});
    std::vector<std::string> dates;
    Collect(FirstPage().json, {"picUnlockDate", "unlockDate"}, dates);
    Collect(Post("daily").json, {"picUnlockDate"}, dates);
    ASSERT_GT(dates.size(), 3u);
    // The set folds repeats together, so equality asks for both bad forms and no other date.
    // "20240230" has the right eight digits but names 30 February; "2024/2/3" has separators and
    // single digits.
    std::set<std::string> kinds(dates.begin(), dates.end());
    EXPECT_EQ(kinds, (std::set<std::string>{"20240230", "2024/2/3"}));
}

TEST_F(HostileModesTest, IdsThatTryToLeaveTheirFolder) {
    Server().SetHostile({.badIds = true});
    struct Case {
        const char* method;
        std::set<std::string> keys;
    };
    Case cases[] = {{"content", {"puzzleName", "featureId"}},
                    {"daily", {"picName"}},
                    {"gItem", {"puzzleName"}},
                    {"collection", {"featureId", "picName"}},
                    {"collectionItem", {"featureId"}}};
    for (const Case& test : cases) {
        std::vector<std::string> ids;
        Collect(Post(test.method).json, test.keys, ids);
        // One bad id per method is enough. With no ids collected any_of is false, so a reply that
        // lacks the keys fails too.
        bool unsafe = std::any_of(ids.begin(), ids.end(), [](const std::string& id) {
            return !ContentTools::SafeName::IsSafe(id) &&
                   (id.find("../") != std::string::npos || id.find('/') != std::string::npos);
        });
        EXPECT_TRUE(unsafe) << test.method;
    }
    std::vector<std::string> urls;
    Collect(FirstPage().json, {"url"}, urls);
    auto outside =
        std::find_if(urls.begin(), urls.end(), [](const std::string& url) { return url.starts_with("../"); });
    // Must stop the test here, since the iterator is dereferenced next.
    ASSERT_NE(outside, urls.end());
    auto request = Download(*outside);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->IsSuccess()) << "the CDN serves nothing outside the catalogue";
}

// SetUp has already started a server with the usual certificate. The options are changed first and
// StartServer is called again, so that the new files are the ones in use.
TEST_F(HostileModesTest, AServerCertificateOfAnUnknownCaIsRefused) {
    TestSupport::TestCertificates stranger(m_CertFolder.Path(), "stranger");
    // The certificate names the address the client connects to, so the refusal comes from its
    // issuer and not from a host name that does not match.
    auto files = stranger.IssueServer("stranger-server", {"127.0.0.1"});
    ASSERT_TRUE(files);
    Options().certFile = files->certPath;
    Options().keyFile = files->keyPath;
    ASSERT_TRUE(StartServer());
    Reply refused = Post("config");
    ASSERT_TRUE(refused.request);
    EXPECT_FALSE(refused.request->IsSuccess()) << "certificate checks stay on";
    EXPECT_EQ(Server().RequestCount(), 0u) << "no request got through the handshake";
}

}  // namespace
