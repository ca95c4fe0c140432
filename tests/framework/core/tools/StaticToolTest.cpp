/*
 * Covers path, pattern, number, colour, enum, copy, component and camera helpers. The text and
 * number tests use plain values, and the types at the top supply the enum names and JSON
 * conversions that the templates need. Scene tests build small object trees, and camera tests
 * resize the window first, then compare projections with arithmetic done from the view size. Where
 * a helper reports bad input, a log capture is created before the call.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/core/tools/StaticTool.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace KavoFramWork {

// The values are out of order and have gaps, so tests can tell declaration order from value order
// and a declared value from one merely in range.
enum class Fruit { Pear = 2, Apple = 0, Plum = 7 };

template <>
struct EnumTraits<Fruit> {
    static std::vector<EnumEntry<Fruit>> Values() {
        return {{Fruit::Pear, "Pear"}, {Fruit::Apple, "Apple"}, {Fruit::Plum, "Plum"}};
    }
};

struct Record {
    int id = 0;
    std::vector<std::string> tags;
    // Compares id and tags member by member, which the deep copy test relies on.
    bool operator==(const Record&) const = default;
};

// nlohmann::json finds this and from_json by argument-dependent lookup, so both must stay in the
// namespace of Record.
void to_json(nlohmann::json& json, const Record& record) {
    json = {{"id", record.id}, {"tags", record.tags}};
}

void from_json(const nlohmann::json& json, Record& record) {
    json.at("id").get_to(record.id);
    json.at("tags").get_to(record.tags);
}

namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(StaticToolText, CombineStripsOneSlashThenOneBackslash) {
    struct Case {
        std::string dir0, dir1, expected;
    };
    // The slash is tested before the backslash, and each is removed at most once. "/\b" therefore
    // loses both, but "\/b" loses just the backslash; what remains is rooted and replaces "a".
    for (const Case& c : std::vector<Case>{
             {"a", "/\\b", "a/b"},
             {"a", "\\/b", "/b"},
             {"a", "/b", "a/b"},
             {"a/", "b", "a/b"},
             {"a", "", "a"},
         }) {
        EXPECT_EQ(StaticTool::Combine(c.dir0, c.dir1), c.expected) << c.dir0 << " + " << c.dir1;
    }
}

TEST(StaticToolText, PatternsAndNames) {
    EXPECT_TRUE(StaticTool::IsStringInclude("abcabc", "bc"));
    // An empty text includes nothing, even for a pattern that matches the empty string.
    EXPECT_FALSE(StaticTool::IsStringInclude("", ".*"));
    TestSupport::LogCapture log;
    // An unclosed group is an invalid pattern; it is logged and answered with false instead of
    // throwing.
    EXPECT_FALSE(StaticTool::IsStringInclude("abc", "("));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IsStringInclude"));
    EXPECT_EQ(StaticTool::RegexCatchTest("id=42;", std::regex("[0-9]+")), "42");
    EXPECT_EQ(StaticTool::RegexCatchTest("none", std::regex("[0-9]+")), "");
    EXPECT_EQ(StaticTool::GetFileNameWithoutExtension("a/b/c.tar.gz"), "c.tar");
    EXPECT_EQ(StaticTool::StrAppend({"Proxy", "_", "Ver"}), "Proxy_Ver");
    EXPECT_EQ(StaticTool::StrAppendFormat("{0}-{1}", 3, "x"), "3-x");
}

TEST(StaticToolNumbers, RemapIsUnclampedAndClampedOnRequest) {
    // The value comes last: 15 lies 1.5 times along 0 to 10, and the plain form lets that pass the
    // output range.
    EXPECT_FLOAT_EQ(StaticTool::Remap(0, 10, 0, 1, 15), 1.5f);
    EXPECT_FLOAT_EQ(StaticTool::Remap_Clamp(0, 10, 0, 1, 15), 1.0f);
    EXPECT_FLOAT_EQ(StaticTool::Remap_Clamp(0, 10, 0, 1, -5), 0.0f);
    EXPECT_FLOAT_EQ(StaticTool::FloatLerp(2, 4, 0.25f), 2.5f);
}

TEST(StaticToolColour, HtmlTextsAndTheDefault) {
    Engine::Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
    // The digits are read as red, green, blue, alpha, so the final 80 is an alpha of 128 / 255.
    Engine::Color red = StaticTool::StringToColor("#FF000080", fallback);
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(StaticTool::StringToColor("#0f0", fallback).g, 1.0f);
    EXPECT_FLOAT_EQ(StaticTool::StringToColor("White", fallback).b, 1.0f);
    // An alpha of 0.4 identifies the fallback, since a colour parsed without alpha would be
    // opaque.
    for (const char* bad : {"", "nocolour", "#12345", "#GG0000"}) {
        EXPECT_FLOAT_EQ(StaticTool::StringToColor(bad, fallback).a, 0.4f) << bad;
    }
}

TEST(StaticToolWaits, OneSharedWaitPerDuration) {
    const auto& one = StaticTool::GetYieldInstruction(1.0f);
    EXPECT_EQ(&one, &StaticTool::GetYieldInstruction(1.0f));
    EXPECT_NE(&one, &StaticTool::GetYieldInstruction(0.5f));
}

TEST(StaticToolEnums, WalkCountAndParse) {
    std::vector<Fruit> seen;
    StaticTool::ForeachEnum<Fruit>([&seen](Fruit f) { seen.push_back(f); });
    // The walk goes by ascending value, 0, 2, 7, not in the order listed by the trait.
    EXPECT_EQ(seen, (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    StaticTool::ForeachEnum<Fruit>(nullptr);
    EXPECT_EQ(StaticTool::GetEnumCount<Fruit>(), 3);
    EXPECT_TRUE(StaticTool::IsIntCanParseToEnum<Fruit>(7));
    // 3 lies between declared values but is not one itself, so it is refused.
    EXPECT_FALSE(StaticTool::IsIntCanParseToEnum<Fruit>(3));
    EXPECT_EQ(StaticTool::StrToEnum<Fruit>("Plum"), Fruit::Plum);
    // A number in text form is accepted as well as a name.
    EXPECT_EQ(StaticTool::StrToEnum<Fruit>("2"), Fruit::Pear);
    TestSupport::LogCapture log;
    EXPECT_FALSE(StaticTool::IsStringCanParseToEnum<Fruit>("plum"));
    // An unknown name falls back to Apple, the value zero, and logs an error.
    EXPECT_EQ(StaticTool::StrToEnum<Fruit>("Kiwi"), Fruit::Apple);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Enum try parse error"));
}

TEST(StaticToolCopy, DeepCopyIsEqualAndIndependent) {
    Record original{7, {"a", "b"}};
    std::optional<Record> copy = StaticTool::BinaryDeepCopy(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, original);
    // Growing the copy's vector must not reach the original, which would happen if they shared
    // storage.
    copy->tags.push_back("c");
    EXPECT_EQ(original.tags.size(), 2u);
}

class StaticToolScene : public TestSupport::EngineFixture {};

TEST_F(StaticToolScene, ComponentsInParentSkipSelfAndDuplicates) {
    auto* root = Engine::SceneObject::Create("root");
    auto* middle = Engine::SceneObject::Create("middle", root);
    auto* leaf = Engine::SceneObject::Create("leaf", middle);
    auto* rootCam = root->AddComponent<Engine::Camera>();
    auto* middleCam = middle->AddComponent<Engine::Camera>();
    leaf->AddComponent<Engine::Camera>();
    // The list already holds the root's camera, so the walk from the leaf may add just the middle
    // one. The leaf's own camera is left out as well.
    std::vector<Engine::Camera*> found{rootCam};
    StaticTool::GetAllComponentsInParent<Engine::Camera>(leaf->GetTransform(), &found);
    EXPECT_EQ(found, (std::vector<Engine::Camera*>{rootCam, middleCam}));
    std::vector<Engine::Camera*> none;
    // The root has a camera but no parent, so nothing is found.
    StaticTool::GetAllComponentsInParent<Engine::Camera>(root->GetTransform(), &none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(StaticTool::GetOrAddComponent<Engine::Camera>(nullptr), nullptr);
    EXPECT_EQ(StaticTool::GetOrAddComponent<Engine::Camera>(leaf), leaf->GetComponent<Engine::Camera>());
}

// An orthographic camera of size 5 at (0, 0, -10) on screens of three shapes.
class StaticToolCamera : public TestSupport::EngineFixture {
protected:
    // The window is sized before the camera is created, and the orthographic size is left at its
    // initial value, which the expected numbers take to be 5.
    Engine::Camera& MakeCamera(int width, int height) {
        GetPlatform().SetWindowSize(width, height);
        auto* object = Engine::SceneObject::Create("Board Camera");
        object->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
        return *object->AddComponent<Engine::Camera>();
    }
};

TEST_F(StaticToolCamera, PointsAndLengthsOnThreeScreens) {
    struct Case {
        int width, height;
        Vector2 screenOfOneTwo;
        float screenLengthOfOneUnit;
    };
    // Half the view is 5 units high; a unit is height / 10 pixels; x spans 10 * aspect units.
    for (const Case& c : std::vector<Case>{{1080, 1920, {732.0f, 1344.0f}, 192.0f},
                                           {1536, 1920, {960.0f, 1344.0f}, 192.0f},
                                           {1920, 1080, {1068.0f, 756.0f}, 108.0f}}) {
        Engine::Camera& camera = MakeCamera(c.width, c.height);
        Vector2 screen = StaticTool::WorldToScreen(camera, {1.0f, 2.0f, 0.0f});
        EXPECT_NEAR(screen.x, c.screenOfOneTwo.x, 1e-2f) << c.width;
        EXPECT_NEAR(screen.y, c.screenOfOneTwo.y, 1e-2f) << c.width;
        Vector3 back = StaticTool::ScreenToWorld(camera, screen);
        EXPECT_NEAR(back.x, 1.0f, 1e-4f);
        EXPECT_NEAR(back.y, 2.0f, 1e-4f);
        Vector2 view = StaticTool::WorldToView(camera, {0.0f, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(view.x, 0.5f);
        // View coordinates run from 0 to 1, so (1, 1) is the top right corner, 5 units above the
        // centre on any screen shape.
        Vector2 corner = StaticTool::ViewToWorld_Orth({1.0f, 1.0f}, camera);
        EXPECT_NEAR(corner.y, 5.0f, 1e-4f);
        EXPECT_NEAR(StaticTool::ScreenLengthToWorldLength(c.screenLengthOfOneUnit, &camera), 1.0f, 1e-5f);
        EXPECT_NEAR(StaticTool::ScreenSizeToWorldSize(c.screenLengthOfOneUnit, &camera, Vector3{3, 3, 3}),
                    1.0f, 1e-5f);
    }
    EXPECT_EQ(StaticTool::ScreenLengthToWorldLength(100.0f, nullptr), 0.0f);
}

TEST_F(StaticToolCamera, AdaptFitsTheBoardBetweenTheBars) {
    struct Case {
        float top, bottom;
        Vector2 game;
        float size, y;
    };
    // 1080 x 1920, size 5: the view is 5.625 x 10 units; bars leave r = 0.8 of the height.
    for (const Case& c : std::vector<Case>{
             {192, 192, {10, 10}, 5.0f * 10.0f / 5.625f, 0.0f},
             {384, 0, {10, 10}, 5.0f * 10.0f / 5.625f, 384.0f / 1920.0f * 50.0f / 5.625f},
             {0, 384, {2, 16}, 5.0f * 16.0f / 8.0f, -384.0f / 1920.0f * 10.0f},
         }) {
        // Adapting changes both size and position, so each case starts from a new camera.
        Engine::Camera& camera = MakeCamera(1080, 1920);
        StaticTool::CameraAdapt_Ori(c.game, c.top, c.bottom, &camera);
        EXPECT_NEAR(camera.GetOrthographicSize(), c.size, 1e-4f);
        Vector3 position = camera.GetTransform()->GetPosition();
        EXPECT_NEAR(position.y, c.y, 1e-4f);
        EXPECT_FLOAT_EQ(position.z, -10.0f);
    }
    StaticTool::CameraAdapt_Ori({1, 1}, 0, 0, nullptr);
}

}  // namespace
}  // namespace KavoFramWork
