/*
 * Gathers static helpers for screen and canvas measures, layers, digests, dates, text and colours.
 * Most are independent of one another; canvas figures come from CanvasMetrics, world lengths from
 * StaticTool, digests from MD5Helper and calendar work from LocalTime. Parsers report bad input
 * through a default value or a false result. The one piece of state kept here is the message box
 * callback, which has to be set before a message can be shown.
 */
#include "framework/core/GameUtil.h"

#include <charconv>
#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "framework/core/CanvasMetrics.h"
#include "framework/core/MD5Helper.h"
#include "framework/core/TimeManager.h"

namespace KavoFramWork {

namespace {

constexpr Engine::Vector2 kPhoneDesign{1080.0f, 1920.0f};
constexpr Engine::Vector2 kTabletDesign{1536.0f, 1920.0f};
// Lies between the two design aspects: 1080/1920 is 0.5625 and 1536/1920 is 0.8.
constexpr float kTabletAspect = 0.65f;

}  // namespace

Engine::Vector2 GameUtil::GetUICanvasSize() {
    return CanvasMetrics::GetCanvasActiveSize();
}

// Each axis is scaled on its own: a 1170 by 2532 canvas gives about 1.083 and 1.319.
Engine::Vector2 GameUtil::GetCanvasRatio() {
    Engine::Vector2 canvas = GetUICanvasSize();
    return {canvas.x / kPhoneDesign.x, canvas.y / kPhoneDesign.y};
}

Engine::Vector2 GameUtil::GetPadCanvasRatio() {
    Engine::Vector2 canvas = GetUICanvasSize();
    return {canvas.x / kTabletDesign.x, canvas.y / kTabletDesign.y};
}

Engine::Vector2 GameUtil::GetUICanvasDesignResolution() {
    return CanvasMetrics::GetCanvasDesignResolution();
}

float GameUtil::GetProportion_DesignSizeAndCanvasSize() {
    float width = GetUICanvasSize().x;
    // A canvas narrower than one unit gives the neutral factor 1, which also keeps a zero width
    // out of the division.
    return width < 1.0f ? 1.0f : GetUICanvasDesignResolution().x / width;
}

bool GameUtil::IsIPad() {
    return IsIPadByAspect();
}

bool GameUtil::IsIPadByAspect() {
    Engine::Vector2 canvas = GetUICanvasSize();
    // 1536 by 2048 gives 0.75 and counts as a tablet, 1170 by 2532 gives 0.46 and does not. The
    // height test comes first to avoid dividing by zero.
    return canvas.y > 0.0f && canvas.x / canvas.y >= kTabletAspect;
}

GameUtil::CustomIosDevivceType GameUtil::GetCustomIosDevivceType() {
    struct Model {
        int width;
        int height;
        CustomIosDevivceType type;
    };
    static constexpr Model kModels[] = {
        {828, 1792, CustomIosDevivceType::iphone11},
        {1125, 2436, CustomIosDevivceType::iphone11pro},
        {1242, 2688, CustomIosDevivceType::iphone11proMax},
        {750, 1334, CustomIosDevivceType::iphoneSE2020},
        {1080, 2340, CustomIosDevivceType::iphone12mini},
        {1170, 2532, CustomIosDevivceType::iphone12or12Pro},
        {1284, 2778, CustomIosDevivceType::iphone12proMax},
    };
    Engine::Vector2 screen = CanvasMetrics::GetScreenSize();
    for (const Model& model : kModels) {
        // Both sides must match exactly and in portrait order; a rotated screen or any other size
        // ends as unkown.
        if (static_cast<int>(screen.x) == model.width && static_cast<int>(screen.y) == model.height) {
            return model.type;
        }
    }
    return CustomIosDevivceType::unkown;
}

bool GameUtil::IsNetworkAvailable() {
    return Engine::Application::GetInternetReachability() != Engine::NetworkReachability::NotReachable;
}

bool GameUtil::IsWifi() {
    return Engine::Application::GetInternetReachability() ==
           Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

float GameUtil::ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera, float cameraViewZ) {
    return StaticTool::ScreenSizeToWorldSize(sizeInScreen, camera, cameraViewZ);
}

float GameUtil::ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera,
                                      Engine::Vector3 worldPos) {
    return StaticTool::ScreenSizeToWorldSize(sizeInScreen, camera, worldPos);
}

void GameUtil::SetLayerDeep(Engine::SceneObject* target, const std::string& layerName) {
    if (layerName.empty()) {
        return;
    }
    int layer = Engine::LayerMask::NameToLayer(layerName);
    // A negative layer means the name is unknown; the tree is then left untouched.
    if (layer < 0) {
        Engine::Log::Warning("SetLayerDeep: no layer named " + layerName);
        return;
    }
    SetLayerDeep(target, layer);
}

// Sets the node first and then recurses through its children, so the whole subtree ends on the
// layer. A null node ends its branch.
void GameUtil::SetLayerDeep(Engine::SceneObject* target, int layer) {
    if (target == nullptr) {
        return;
    }
    target->SetLayer(layer);
    for (std::size_t i = 0; i < target->GetChildCount(); ++i) {
        SetLayerDeep(target->GetChild(i), layer);
    }
}

std::optional<std::string> GameUtil::ComputeMD5FromBytes(const Bytes& bytes, bool toBase64) {
    return MD5Helper::ComputeMD5FromBytes(bytes, toBase64);
}

std::optional<std::string> GameUtil::ComputeMD5FromFile(const std::string& filePath, bool toBase64) {
    return MD5Helper::ComputeMD5FromFile(filePath, toBase64);
}

// The reference must be in the form that toBase64 selects, as the strings are compared exactly,
// letter case included. Null bytes or a missing digest count as a mismatch.
bool GameUtil::VerifyMD5(const std::string& refMD5, const Bytes* bytes, bool toBase64) {
    if (bytes == nullptr) {
        return false;
    }
    std::optional<std::string> digest = ComputeMD5FromBytes(*bytes, toBase64);
    return digest && *digest == refMD5;
}

std::int64_t GameUtil::GetTimestampFromDateTime(TimePoint dateTime) {
    // The cast drops fractions toward zero: 1.9 seconds after the epoch gives 1.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::int64_t GameUtil::GetCurrentTimestamp() {
    return GetTimestampFromDateTime(TimeManager::Instance()->GetTime());
}

GameUtil::TimePoint GameUtil::GetDateTimeFromTimestamp(std::int64_t timestamp) {
    return TimePoint{} + std::chrono::seconds(timestamp);
}

bool GameUtil::TryGetDateTimeFromTimestamp(const std::string& timestamp, TimePoint& dateTime) {
    // Reset first, so a failed parse leaves the epoch in dateTime and not the caller's old value.
    dateTime = TimePoint{};
    std::int64_t value = 0;
    const char* end = timestamp.data() + timestamp.size();
    auto [stop, error] = std::from_chars(timestamp.data(), end, value);
    // The whole text must be one number: "12a" stops early and fails, as do a leading space, a
    // plus sign and a value beyond 64 bits. A minus sign is accepted.
    if (timestamp.empty() || error != std::errc() || stop != end) {
        return false;
    }
    dateTime = GetDateTimeFromTimestamp(value);
    return true;
}

// Accepts year, month and day split by - or /, with an optional time whose seconds are optional
// too. Text of another shape, or fields LocalTime::Make turns down, give defaultDate.
GameUtil::TimePoint GameUtil::ParseToDateTime(const std::string& str, TimePoint defaultDate) {
    static const std::regex kDate(
        R"(^\s*(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)");
    std::smatch match;
    if (!std::regex_match(str, match, kDate)) {
        return defaultDate;
    }
    // Groups that took no part in the match count as 0, so a date alone means midnight. The
    // pattern limits each group to four digits at most, so stoi cannot overflow.
    auto field = [&match](int index) { return match[index].matched ? std::stoi(match.str(index)) : 0; };
    LocalTime::Fields fields;
    fields.year = field(1);
    fields.month = field(2);
    fields.day = field(3);
    fields.hour = field(4);
    fields.minute = field(5);
    fields.second = field(6);
    return LocalTime::Make(fields).value_or(defaultDate);
}

bool GameUtil::IsSameDay(TimePoint time1, TimePoint time2) {
    return LocalTime::IsSameDate(time1, time2);
}

// The sign follows the second argument: 1 when time2 falls on a later day, -1 when on an earlier
// one. The time of day does not matter within one date.
int GameUtil::CompareDay(TimePoint time1, TimePoint time2) {
    if (IsSameDay(time1, time2)) {
        return 0;
    }
    return time2 > time1 ? 1 : -1;
}

// Counts midnights crossed, not full 24 hours, and ignores the order: 23:50 to 00:10 the next day
// is 1.
int GameUtil::CalculateDayInterval(TimePoint date1, TimePoint date2) {
    // Calendar dates, counted on their fields so that a change of the zone's offset between
    // them does not shorten a day.
    auto dayNumber = [](TimePoint instant) {
        LocalTime::Fields fields = LocalTime::Split(instant);
        std::chrono::year_month_day date{std::chrono::year(fields.year),
                                         std::chrono::month(static_cast<unsigned>(fields.month)),
                                         std::chrono::day(static_cast<unsigned>(fields.day))};
        // Turns the local date into a serial day number, so the difference is right across months
        // and leap years.
        return std::chrono::sys_days(date).time_since_epoch().count();
    };
    return static_cast<int>(std::abs(dayNumber(date2) - dayNumber(date1)));
}

// 3725 gives "01:02:05"; 59 gives "00:59", or "00:00:59" with includeZeroHour. Negative input
// counts as 0, and hours do not wrap into days: 360000 gives "100:00:00".
std::string GameUtil::TimeSecondsToString(int totalSeconds, bool includeZeroHour) {
    int total = totalSeconds < 0 ? 0 : totalSeconds;
    int hours = total / 3600;
    int minutes = (total / 60) % 60;
    int seconds = total % 60;
    if (total >= 3600 || includeZeroHour) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    }
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void GameUtil::GetLevelNumberInfo(int levelId, int& stage, int& subIndex) {
    // Ids count from 10001 with eight to a stage: 10008 is stage 1, sub-index 8; 10009 is stage 2,
    // sub-index 1; 10020 gives n = 19, so stage 3, sub-index 4.
    int n = levelId - 10001;
    stage = static_cast<int>(std::floor(static_cast<float>(n) * 0.125f)) + 1;
    subIndex = n % 8 + 1;
}

bool GameUtil::IsNumber(const std::string& str) {
    // Plain digits alone pass, so a sign, a decimal point or an empty string fails. Length is not
    // limited, so a passing string may still be too large for an int.
    return !str.empty() && std::all_of(str.begin(), str.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool GameUtil::IsEmail(const std::string& inputData) {
    // Blanks around the address are allowed. The last domain label must have 2 to 5 word
    // characters, and a plus sign in the local part is refused.
    static const std::regex kEmail(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
    return std::regex_match(inputData, kEmail);
}

std::string GameUtil::ReplaceBreakingSpaceToNonBreakingSpace(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // These two bytes are U+00A0 in UTF-8. Going byte by byte is fine there, since a space
        // byte never occurs inside a multi-byte character.
        result += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
    }
    return result;
}

// A KB is 1000 bytes here. 1536 with 2 digits becomes 153.6, rounds to 154 and gives 1.54; in the
// default rounding mode exact halves go to the even neighbour, so 2500 with 0 digits gives 2.
float GameUtil::BytesCountToKB(std::int64_t byteCount, int digits) {
    double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(byteCount) / 1000.0 * scale) / scale);
}

std::string GameUtil::GetPackagedAssetsUrl() {
    return "file://" + Engine::Resources::GetRoot() + "/";
}

// Divides without clamping: 51 becomes 0.2, and values above 255 end above 1.
Engine::Color GameUtil::Color255(float r, float g, float b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Engine::Color GameUtil::StringToIntRGBAColor(const std::string& str) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= str.size()) {
        std::size_t comma = str.find(',', start);
        std::string part = str.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty parts are dropped, so later numbers move up: "255,,0,51" is read as the three
        // channels 255, 0 and 51.
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // Fewer than three numbers give opaque white.
    if (parts.size() < 3) {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    auto channel = [&parts](std::size_t index) {
        int value = 0;
        const std::string& part = parts[index];
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A part that is not wholly an integer counts as 1; a space after a comma is enough for
        // that.
        return error == std::errc() && end == part.data() + part.size() ? static_cast<float>(value) / 255.0f
                                                                        : 1.0f;
    };
    return {channel(0), channel(1), channel(2), parts.size() >= 4 ? channel(3) : 1.0f};
}

void GameUtil::ShowSystemMessageBox(const std::string& title, const std::string& content) {
    // Calling an empty std::function would throw, so without a shower the message is dropped.
    if (MessageBoxShower()) {
        MessageBoxShower()(title, content);
    }
}

void GameUtil::SetSystemMessageBoxShower(std::function<void(const std::string&, const std::string&)> shower) {
    MessageBoxShower() = std::move(shower);
}

std::function<void(const std::string&, const std::string&)>& GameUtil::MessageBoxShower() {
    // Created on first use and returned by reference, so the setter and the reader work on the
    // same object.
    static std::function<void(const std::string&, const std::string&)> shower;
    return shower;
}

void GameUtil::ClearMemory(bool unloadUnusedAssets) {
    if (unloadUnusedAssets) {
        Engine::Resources::UnloadUnusedAssets();
    }
}

}  // namespace KavoFramWork
