/*
 * Checks the conversions between values and text: JSON records, numbers, dates, enums, colours,
 * sizes and prices, along with a few input, thread and routine helpers. The record tests write a
 * struct, read the text back and compare written texts, so the structs need no equality operator.
 * Much of the attention goes to bad input, where a test pins down whether the whole result fails,
 * one field keeps its default or the caller's fallback is returned. Tests that need frames or
 * input use the engine fixture, the others run without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/EnumTraits.h"
#include "framework/core/kernel/TemplateIEnumerator.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/core/persistence/JsonRecord.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/persistence/MultipleInt.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/core/persistence/TrellTools.h"
#include "framework/core/tools/ColorTools.h"
#include "framework/core/tools/StaticTools_input.h"
#include "framework/core/tools/StaticTools_parse.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace KavoFramWork;
using Engine::LogLevel;

struct Inner {
    int level = 0;
    KAVO_JSON_RECORD(Inner, level)
};

// The initial values matter: a field missing from the text keeps what construction gave it.
struct Sample {
    int count = 3;
    std::string name = "default";
    std::vector<Inner> items;
    MultipleInt actions;
    KAVO_JSON_RECORD(Sample, count, name, items, actions)
};

struct DerivedSample : Sample {
    bool extra = false;
    // The fields of Sample are written first and extra comes last, as the expected text below
    // shows.
    KAVO_JSON_RECORD_DERIVED(DerivedSample, Sample, extra)
};

TEST(JsonHelperTest, WritesDeclaredFieldsInOrder) {
    DerivedSample sample;
    sample.items.push_back(Inner{4});
    sample.actions.AddTarget(2);
    EXPECT_EQ(
        JsonHelper::ToJson(sample),
        R"({"count":3,"name":"default","items":[{"level":4}],"actions":{"MultipleIntValue":4},"extra":false})");
    std::string indented = JsonHelper::ToJson(sample, JsonHelper::JsonLib::FullLibrary);
    EXPECT_NE(indented.find('\n'), std::string::npos);
    // The cast gives the null pointer a type, from which the record type is known. No object gives
    // no text rather than the word null.
    EXPECT_EQ(JsonHelper::ToJson(static_cast<const Sample*>(nullptr)), std::nullopt);
}

TEST(JsonHelperTest, ReadingKeepsConstructedValuesOfMissingFields) {
    std::unique_ptr<DerivedSample> read = JsonHelper::ToObject<DerivedSample>(R"({"name":"x","extra":true})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, 3);
    EXPECT_EQ(read->name, "x");
    EXPECT_TRUE(read->extra);
    EXPECT_EQ(JsonHelper::ToObject<Sample>(""), nullptr);
    // Cut-off text, a value of the wrong type, an array in place of the object, and no JSON at
    // all. These reject the whole record, unlike the null and out-of-range numbers further down,
    // which cost a single field its value.
    for (const char* bad : {"{\"count\":", "{\"count\":\"three\"}", "[1,2]", "nonsense"}) {
        EXPECT_EQ(JsonHelper::ToObject<Sample>(bad), nullptr) << bad;
    }
}

// A record with a field of each numeric kind, next to a text that must survive a bad number.
struct Reading {
    float ratio = 0.5f;
    KAVO_JSON_RECORD(Reading, ratio)
};

// The defaults are neither zero nor empty, so a field that was reset cannot pass for one that kept
// its default. The nested ratio of 0.5 also differs from the outer 0.25.
struct Measures {
    int gems = 30;
    std::int64_t total = 7;
    unsigned count = 2;
    float speed = 1.5f;
    double ratio = 0.25;
    std::vector<int> levels{1};
    std::vector<float> marks{0.5f};
    std::map<std::string, int> scores{{"a", 1}};
    std::map<int, float> times{{1, 0.5f}};  // written as [key, value] pairs
    Reading reading;
    std::string name = "default";
    KAVO_JSON_RECORD(Measures, gems, total, count, speed, ratio, levels, marks, scores, times, reading, name)
};

// The written text of the default record with the given name.
std::string DefaultMeasuresText(const std::string& name) {
    Measures measures;
    measures.name = name;
    return JsonHelper::ToJson(measures);
}

TEST(JsonRecordTest, NonFiniteNumbersAreWrittenAsTheFieldDefault) {
    // Being constexpr and used just for its value, it can be read in the lambdas below without a
    // capture.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* field;
        std::function<void(Measures&)> spoil;
    };
    const Case cases[] = {
        {"speed", [](Measures& m) { m.speed = kInf; }},
        {"speed", [](Measures& m) { m.speed = -kInf; }},
        {"ratio", [](Measures& m) { m.ratio = std::nan(""); }},
        {"marks",
         [](Measures& m) {
             // The valid 2 is lost too: the default replaces the whole list, not the one bad
             // element.
             m.marks = {2.0f, std::nanf("")};
         }},
        {"ratio", [](Measures& m) { m.reading.ratio = kInf; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Measures measures;
        measures.name = "kept";
        c.spoil(measures);
        TestSupport::LogCapture log;
        std::string text = JsonHelper::ToJson(measures);
        // JSON has no notation for infinity or NaN. The spoilt field is written with its default,
        // so the text equals that of an untouched record with the same name.
        EXPECT_EQ(text, DefaultMeasuresText("kept"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("the field ") + c.field + " is not finite"));
        std::unique_ptr<Measures> read = JsonHelper::ToObject<Measures>(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(JsonHelper::ToJson(*read), text);
    }
}

TEST(JsonRecordTest, NullOrOutOfRangeNumbersKeepTheFieldDefaultAndTheRestOfTheRecord) {
    // Each entry is one field that can't be taken over. 3000000000 exceeds the int maximum of
    // 2147483647, 1e19 the 64-bit maximum of about 9.2e18, and 1e39 the float maximum of about
    // 3.4e38 although a double could hold it. An unsigned field refuses -1. One bad element gives
    // up its whole list or map, and two of the times entries are also not pairs, having one or
    // three elements.
    const char* fields[] = {
        R"("gems":null)",
        R"("speed":null)",
        R"("ratio":null)",
        R"("levels":[1,null])",
        R"("scores":{"a":null})",
        R"("reading":{"ratio":null})",
        R"("gems":3000000000000000000000000000000)",
        R"("gems":-3e30)",
        R"("gems":3000000000)",
        R"("total":1e19)",
        R"("count":-1)",
        R"("speed":1e39)",
        R"("levels":[2,1e30])",
        R"("scores":{"a":1e30})",
        R"("times":[[1e30,1]])",
        R"("times":[[1,1e39]])",
        R"("times":[[11e30]])",
        R"("times":[[1e30,1,2]])",
        R"("reading":{"ratio":-1e300})",
    };
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        TestSupport::LogCapture log;
        // The name follows the bad field, so finding "kept" proves that reading went on after it.
        std::unique_ptr<Measures> read =
            JsonHelper::ToObject<Measures>(std::string("{") + field + R"(,"name":"kept"})");
        ASSERT_TRUE(read);
        EXPECT_EQ(JsonHelper::ToJson(*read), DefaultMeasuresText("kept"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "it keeps its default"));
    }
}

struct WithOptionals {
    std::optional<Inner> inner;
    // Starts with a value, so that a missing field, which leaves [7], can be told from an explicit
    // null, which empties it.
    std::optional<std::vector<int>> ids = std::vector<int>{7};
    KAVO_JSON_RECORD(WithOptionals, inner, ids)
};

TEST(JsonRecordTest, OptionalFieldsAreNullOrTheirValue) {
    WithOptionals record;
    EXPECT_EQ(JsonHelper::ToJson(record), R"({"inner":null,"ids":[7]})");
    record.inner = Inner{3};
    record.ids.reset();
    EXPECT_EQ(JsonHelper::ToJson(record), R"({"inner":{"level":3},"ids":null})");

    struct Case {
        const char* text;
        const char* read;
    };
    // In order: null clears ids, missing fields keep their defaults, a bad element brings the
    // whole default list back, and a bad number inside inner still creates inner, with level at
    // its own default of 0.
    for (const Case& c : {Case{R"({"inner":{"level":2},"ids":null})", R"({"inner":{"level":2},"ids":null})"},
                          Case{R"({})", R"({"inner":null,"ids":[7]})"},
                          Case{R"({"ids":[1,1e30]})", R"({"inner":null,"ids":[7]})"},
                          Case{R"({"inner":{"level":1e30}})", R"({"inner":{"level":0},"ids":[7]})"}}) {
        std::unique_ptr<WithOptionals> read = JsonHelper::ToObject<WithOptionals>(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(JsonHelper::ToJson(*read), c.read) << c.text;
    }
}

TEST(StaticToolsParseTest, ToObjectLogsTheTypeOnFailure) {
    TestSupport::LogCapture log;
    // An array can't become the int count, so the object is null and the log names the type
    // without its namespace.
    EXPECT_EQ(StaticTools_parse::ToObject<Sample>("{\"count\":[]}"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Serialize <Sample> ToObject Error"));
    EXPECT_EQ(StaticTools_parse::ToString(std::map<std::string, std::string>{{"IsNew", "1"}}),
              R"({"IsNew":"1"})");
    // Malformed text gives a null JSON value instead of an exception.
    EXPECT_TRUE(StaticTools_parse::ToJsonData("{oops").is_null());
}

TEST(ParseHelperTest, ParseWithDefaults) {
    // Surrounding spaces are accepted, but the rest must be a whole int: a fraction, no text, or
    // 99999999999, which is beyond the int range, give the default.
    EXPECT_EQ(ParseHelper::TryParseInt(" 42 ", -1), 42);
    EXPECT_EQ(ParseHelper::TryParseInt("4.2", -1), -1);
    EXPECT_EQ(ParseHelper::TryParseInt(std::nullopt, -1), -1);
    EXPECT_EQ(ParseHelper::TryParseInt("99999999999", -1), -1);
    EXPECT_EQ(ParseHelper::TryParseLong("1700000000000", 0), 1700000000000);
    // C's strtoull would accept the minus sign and wrap to a huge number; here it counts as a
    // failure and the default 7 is returned.
    EXPECT_EQ(ParseHelper::TryParseUlong("-1", 7u), 7u);
    EXPECT_FLOAT_EQ(ParseHelper::TryParseFloat("0.25", 0), 0.25f);
    EXPECT_DOUBLE_EQ(ParseHelper::TryParseDouble("x", 1.5), 1.5);
    // The defaults here and on the next line are the opposite of the text, so the results must
    // come from parsing. The true for "yes" is the default.
    EXPECT_TRUE(ParseHelper::TryParseBool(" TRUE ", false));
    EXPECT_FALSE(ParseHelper::TryParseBool("False", true));
    EXPECT_TRUE(ParseHelper::TryParseBool("yes", true));
}

TEST(ParseHelperTest, TextsOfParametersListsAndBytes) {
    EXPECT_EQ(ParseHelper::ParseDicToUrlStr({{"a", "1"}, {"b", std::nullopt}}), "a=1&b=");
    EXPECT_EQ(ParseHelper::ParseDicToUrlStr({}), "");
    // An empty first entry leaves no separator behind, while an empty one in the middle keeps its
    // place and gives two commas.
    EXPECT_EQ(ParseHelper::ParseListToString({"", "x", "y"}, ","), "x,y");
    EXPECT_EQ(ParseHelper::ParseListToString({"x", "", "y"}, ","), "x,,y");
    // The lowest byte comes first.
    EXPECT_EQ(ParseHelper::IntToBytes(0x01020304), (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(ParseHelper::ParseBytesToString(Bytes{}), std::nullopt);
    EXPECT_TRUE(ParseHelper::TryParseStringToJsonData(" {\"utc\": 5} "));
    // A bare string is valid JSON, yet it is refused here.
    EXPECT_FALSE(ParseHelper::TryParseStringToJsonData("\"text\""));
}

TEST(ParseHelperTest, DateTexts) {
    // Single-digit month and day tell the two styles apart: yyyyMMdd pads to 0307, the dashed
    // forms do not.
    auto march7 = *LocalTime::Make({2021, 3, 7, 9, 5, 0, 0});
    EXPECT_EQ(ParseHelper::GetDateTimeString(march7, "yyyyMMdd"), "20210307");
    EXPECT_EQ(ParseHelper::ParseDateTimeToString(march7), "2021-3-7");
    EXPECT_EQ(ParseHelper::ParseLongDateTimeToString(march7), "2021-3-7-9-5-0");
    // The fallback {} is the epoch, so a failed parse could not equal march7.
    EXPECT_EQ(ParseHelper::ParseStringToLongDateTime("2021-3-7-9-5-0", {}), march7);
    EXPECT_EQ(ParseHelper::ParseStringToDateTime("2021-3-7", {}), LocalTime::DateOf(march7));

    auto fallback = std::chrono::system_clock::time_point(std::chrono::seconds(12345));
    {
        TestSupport::LogCapture log;
        // Has three parts but no month 13: the fallback comes back and the error is logged. With
        // two parts, as in "2021-3" below, the fallback is returned without a log entry.
        EXPECT_EQ(ParseHelper::ParseStringToDateTime("2021-13-01", fallback), fallback);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "ParseStringToDateTime => 无法解析, str = 2021-13-01"));
    }
    TestSupport::LogCapture log;
    EXPECT_EQ(ParseHelper::ParseStringToDateTime("2021-3", fallback), fallback);
    EXPECT_TRUE(log.Entries().empty());
    // 86400.999 seconds lose their fraction and are not rounded up to 86401.
    EXPECT_EQ(ParseHelper::DateTimeToLong(
                  std::chrono::system_clock::time_point(std::chrono::milliseconds(86400999))),
              86400);
}

TEST(ParseHelperTest, TryParseDateTimeReadsCommonDateForms) {
    using namespace std::chrono;
    auto fallback = system_clock::time_point(seconds(12345));
    // Counts from calendar days, so the expected values for texts with an offset do not depend on
    // the machine's time zone. Texts without an offset are local time and use LocalTime instead.
    auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return system_clock::time_point(sys_days{year{y} / mo / d} + hours(h) + minutes(mi) + seconds(s));
    };
    struct Case {
        std::optional<std::string> text;
        system_clock::time_point expected;
    };
    // An offset is subtracted to reach UTC: 09:05:30+02:00 is 07:05:30, and 09:05:30 -0130 is
    // 10:35:30. The fraction .25 means 250 milliseconds. The fallback rows hold dates or hours
    // that do not exist, mixed separators, the day in front, or no separators.
    const Case cases[] = {
        {"2021-03-07", *LocalTime::Make({2021, 3, 7})},
        {" 2021/3/7 ", *LocalTime::Make({2021, 3, 7})},
        {"2021-03-07 09:05", *LocalTime::Make({2021, 3, 7, 9, 5})},
        {"2021-03-07T09:05:30.25", *LocalTime::Make({2021, 3, 7, 9, 5, 30, 250})},
        {"2021-03-07T09:05:30Z", utc(2021, 3, 7, 9, 5, 30)},
        {"2021-03-07T09:05:30+02:00", utc(2021, 3, 7, 7, 5, 30)},
        {"2021-03-07 09:05:30 -0130", utc(2021, 3, 7, 10, 35, 30)},
        {std::nullopt, fallback},
        {"", fallback},
        {"2021-02-30", fallback},
        {"2021-03-07 25:00", fallback},
        {"2021-03/07", fallback},
        {"07.03.2021", fallback},
        {"20210307", fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHelper::TryParseDateTime(c.text, fallback), c.expected) << c.text.value_or("(null)");
    }
}

// Apple has the value 0 and is therefore what ParseEnum falls back to below.
enum class Fruit { Apple, Pear, Plum };

}  // namespace

// The template can't be specialized inside the unnamed namespace, which is why that is closed here
// and opened again afterwards. The specialization has to precede the first use with Fruit.
template <>
struct KavoFramWork::EnumTraits<Fruit> {
    static std::vector<EnumEntry<Fruit>> Values() {
        return {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}};
    }
};

namespace {

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(StaticToolsParseTest, ColoursEnumsAndTextForms) {
    Engine::Color color{1.0f, 0.5f, 0.0f, 1.0f};
    std::string text = StaticTools_parse::ColorToStr(color);
    EXPECT_EQ(text, ColorTools::EncodeColor32(color));
    // Compares texts, not colours, so rounding of the 0.5 channel in the first encoding does not
    // matter.
    EXPECT_EQ(StaticTools_parse::ColorToStr(StaticTools_parse::StrToColor(text)), text);

    Fruit fruit = Fruit::Apple;
    EXPECT_TRUE(StaticTools_parse::TryParseEnum("Plum", fruit));
    EXPECT_EQ(fruit, Fruit::Plum);
    // Names match by exact case unless the overload with true is used.
    EXPECT_FALSE(StaticTools_parse::TryParseEnum("plum", fruit));
    EXPECT_TRUE(StaticTools_parse::TryParseEnum("plum", true, fruit));
    EXPECT_EQ(StaticTools_parse::ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(StaticTools_parse::ParseEnum<Fruit>("Cherry"), Fruit::Apple) << "the zero value";

    int number = 42;
    Named named;
    EXPECT_EQ(StaticTools_parse::ToString(&number), "42");
    EXPECT_EQ(StaticTools_parse::ToString(&named), "named");
    EXPECT_EQ(StaticTools_parse::ToString(static_cast<const int*>(nullptr)), "");
}

class StaticToolsInputTest : public TestSupport::EngineFixture {};

TEST_F(StaticToolsInputTest, ModifiersEitherSideAndMouseWithinTheScreen) {
    Engine::InputSystem& input = Engine::Input::System();
    EXPECT_FALSE(StaticTools_input::GetCtrl() || StaticTools_input::GetAlt() ||
                 StaticTools_input::GetShift());
    // Presses one key of each kind, mixing left and right, to show that either side is enough.
    input.OnKey(Engine::KeyCode::RightControl, true);
    input.OnKey(Engine::KeyCode::LeftAlt, true);
    input.OnKey(Engine::KeyCode::RightShift, true);
    // The frame has to advance before the key events show in the state that is queried.
    Step();
    EXPECT_TRUE(StaticTools_input::GetCtrl());
    EXPECT_TRUE(StaticTools_input::GetRealCtrl());
    EXPECT_TRUE(StaticTools_input::GetAlt());
    EXPECT_TRUE(StaticTools_input::GetShift());

    GetPlatform().SetWindowSize(100, 200);
    struct Case {
        Engine::Vector2 mouse;
        bool inside;
    };
    // The borders belong to the screen: in a 100 by 200 window the point (100, 200) is inside,
    // while 201 or -1 is outside.
    for (Case c :
         {Case{{0, 0}, true}, Case{{100, 200}, true}, Case{{50, 201}, false}, Case{{-1, 5}, false}}) {
        input.OnMouseMove(c.mouse);
        Step();
        EXPECT_EQ(StaticTools_input::IsMouseInAppScreen(), c.inside) << c.mouse.x << "," << c.mouse.y;
    }
    EXPECT_FALSE(StaticTools_input::IsPointerInUI()) << "no UI under the pointer";
}

TEST(TrellToolsTest, ReadableSizes) {
    struct Case {
        std::int64_t size;
        const char* text;
    };
    // Units step by 1024, so 1536 is 1.5 KB, and the sign is kept. The 1 for the last case is 64
    // bits wide because an int can't be shifted by 60.
    for (const Case& c : {Case{0, "0 B"}, Case{1023, "1023 B"}, Case{1024, "1 KB"}, Case{1536, "1.5 KB"},
                          Case{-2048, "-2 KB"}, Case{1048576, "1 MB"}, Case{std::int64_t{1} << 60, "1 EB"}}) {
        EXPECT_EQ(TrellTools::GetBytesReadable(c.size), c.text) << c.size;
    }
}

TEST(TrellToolsTest, JsonTextStoresPricesAndTimestamps) {
    EXPECT_TRUE(TrellTools::IsValidJsonString("  {\"a\": 1}  "));
    EXPECT_FALSE(TrellTools::IsValidJsonString("{\"a\": }"));
    EXPECT_FALSE(TrellTools::IsValidJsonString("42"));
    EXPECT_EQ(TrellTools::MD5Counter(Bytes{}), std::nullopt);

    // The starting texts would show an output that was left unset.
    std::string value = "keep";
    std::string symbol = "keep";
    TrellTools::parseStorePrice("US$4.99", value, symbol);
    EXPECT_EQ(symbol, "US$");
    EXPECT_EQ(value, "4.99");
    // A text without a price leaves value as the previous call set it.
    TrellTools::parseStorePrice("free", value, symbol);
    EXPECT_EQ(value, "4.99");

    // This text is read as seconds, the one for TransformTimestampToDate as milliseconds. A
    // negative number gives nullopt.
    EXPECT_EQ(TrellTools::GetUTCDate("86400")->time_since_epoch(), std::chrono::seconds(86400));
    EXPECT_EQ(TrellTools::GetUTCDate("-5"), std::nullopt);
    EXPECT_EQ(TrellTools::TransformTimestampToDate("1500")->time_since_epoch(),
              std::chrono::milliseconds(1500));
}

// The virtual destructor makes the type polymorphic, so that the real type of an object can be
// found through a Base pointer.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(TrellToolsTest, MainThreadAndExactType) {
    Derived derived;
    EXPECT_TRUE(TrellTools::IsSameType<Derived>(static_cast<Base*>(&derived)));
    // The object's own type counts, not the pointer's: a Derived is not the same type as Base,
    // although it inherits from it.
    EXPECT_FALSE(TrellTools::IsSameType<Base>(static_cast<Base*>(&derived)));
    EXPECT_FALSE(TrellTools::IsSameType<Base>(static_cast<Base*>(nullptr)));

    TrellTools::Init();
    EXPECT_TRUE(TrellTools::IsMainThread());
    // Starts as true so that the worker has to clear it. join() makes the result visible before it
    // is checked.
    bool onWorker = true;
    std::thread([&] { onWorker = TrellTools::IsMainThread(); }).join();
    EXPECT_FALSE(onWorker);
}

class TemplateIEnumeratorTest : public TestSupport::EngineFixture {};
class Host : public Engine::Behaviour {};

// The pointer is taken by value, so the suspended routine shares ownership of what it waits for.
// resumed is a reference, so the caller's variable must outlive the routine.
Engine::Routine WaitFor(std::shared_ptr<TemplateIEnumerator> wait, bool& resumed) {
    co_await wait;
    resumed = true;
}

TEST_F(TemplateIEnumeratorTest, RoutineWaitsUntilFinished) {
    Host* host = Engine::SceneObject::Create("host")->AddComponent<Host>();
    std::shared_ptr<TemplateIEnumerator> kept;
    // The callback gets the enumerator itself and keeps it, as an operation would that calls
    // Finished() some frames later.
    auto pending =
        TemplateIEnumerator::Create([&](const std::shared_ptr<TemplateIEnumerator>& self) { kept = self; });
    bool resumed = false;
    host->StartRoutine(WaitFor(pending, resumed));
    Step(3);
    EXPECT_FALSE(resumed);
    kept->Finished();
    Step();
    EXPECT_TRUE(resumed);

    bool at = false;
    // With no callback nobody could call Finished(), so the wait counts as done and the routine
    // does not hang.
    host->StartRoutine(WaitFor(TemplateIEnumerator::Create(nullptr), at));
    Step();
    EXPECT_TRUE(at);
}

}  // namespace
