/*
 * Converts between UI, screen and world coordinates, arranges and scrolls UI rectangles, and
 * handles dates, digests, number text and colours. The screen conversions take the UI camera and
 * root canvas from CanvasMetrics and have a fallback when these are absent. A scene position
 * reaches the UI in two steps, through screen pixels. Layout requests pass through
 * LayoutAllChildPos to a horizontal or vertical pass, which measures the children before it moves
 * them. The timestamp and colour parsers share TrimNumber and accept a number only when its whole
 * text is used. The message box callback is state that callers can replace.
 */
#include "framework/core/tools/GameUtil.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "framework/core/crypto/MD5Helper.h"
#include "framework/core/persistence/FileUtil.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/TimeManager.h"

namespace KavoFramWork {

namespace {

// A number's text as an integer parse takes it: blanks around it and a leading "+" dropped.
std::string_view TrimNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts no plus sign, so "+5" has to become "5". A lone "+" stays and then
    // fails to parse.
    if (text.size() > 1 && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

constexpr Engine::Vector2 kPhoneDesign{1080.0f, 1920.0f};
constexpr Engine::Vector2 kTabletDesign{1536.0f, 1920.0f};
// Lies between the two design aspects, 1080 / 1920 = 0.5625 and 1536 / 1920 = 0.8, so a
// width-to-height ratio can tell them apart.
constexpr float kTabletAspect = 0.65f;

// The direct children that are rectangles and whose own active flag is on, in child order.
std::vector<Engine::RectTransform*> LaidOutChildren(const Engine::RectTransform& parent) {
    std::vector<Engine::RectTransform*> children;
    const Engine::SceneObject* object = parent.GetSceneObject();
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) {
        Engine::SceneObject* child = object->GetChild(i);
        auto* rect = dynamic_cast<Engine::RectTransform*>(child->GetTransform());
        // Only the child's own flag is tested, so the children of a hidden panel can be laid out
        // before the panel is shown.
        if (rect != nullptr && child->GetActiveSelf()) {
            children.push_back(rect);
        }
    }
    return children;
}

// A child's length along the axis: its text's preferred length when asked and it has a text.
float ChildLength(const Engine::RectTransform& child, bool horizontal, bool isUseTextSize) {
    // The preferred length serves for measuring only; the layout passes move the child but do not
    // resize its rectangle.
    const Engine::Text* text = isUseTextSize ? child.GetSceneObject()->GetComponent<Engine::Text>() : nullptr;
    if (text != nullptr) {
        return horizontal ? text->GetPreferredWidth() : text->GetPreferredHeight();
    }
    Engine::Rect rect = child.GetRect();
    return horizontal ? rect.width : rect.height;
}

float TotalLength(const std::vector<float>& lengths, float space) {
    if (lengths.empty()) {
        return 0.0f;
    }
    // n lengths have n - 1 gaps: 100, 50 and 50 with a space of 10 give 2 * 10 + 200 = 220. The
    // empty case returns earlier because it would count -1 gaps.
    float total = (static_cast<float>(lengths.size()) - 1.0f) * space;
    for (float length : lengths) {
        total += length;
    }
    return total;
}

}  // namespace

Engine::Camera* GameUtil::GetUICamera() {
    return CanvasMetrics::GetUICamera();
}

Engine::Vector3 GameUtil::UIWorldPos_To_UICanvasLocalPos(Engine::Vector3 uiWorldPos) {
    return StaticTool::UIWorldPos_To_UICanvasLocalPos(uiWorldPos);
}

Engine::Vector3 GameUtil::UICanvasLocalPos_To_UIWorldPos(Engine::Vector3 canvasLocalPos) {
    return StaticTool::UICanvasLocalPos_To_UIWorldPos(canvasLocalPos);
}

Engine::Vector2 GameUtil::TransformUIWorldPos_To_ScreenPos(Engine::Vector3 uiWorldPos) {
    Engine::Camera* camera = GetUICamera();
    // Without a UI camera the x and y of the world position pass through as if they were screen
    // pixels already.
    return StaticTool::V3ToV2(camera != nullptr ? camera->WorldToScreenPoint(uiWorldPos) : uiWorldPos);
}

Engine::Vector3 GameUtil::TransformScreenPos_To_UIWorldPos(Engine::Vector2 screenPos) {
    Engine::Camera* camera = GetUICamera();
    Engine::Canvas* canvas = CanvasMetrics::GetRootCanvas();
    Engine::Vector3 world;
    // A missing camera, a missing canvas and a failed projection all give the zero vector, the
    // same value as a real hit at the origin.
    if (camera == nullptr || canvas == nullptr ||
        !Engine::RectTransform::ScreenPointToWorldPointInRectangle(canvas->GetRectTransform(), screenPos,
                                                                   camera, world)) {
        return {0.0f, 0.0f, 0.0f};
    }
    return world;
}

Engine::Vector3 GameUtil::TransformWorldPos_To_UIWorldPos(Engine::Vector3 worldPos,
                                                          const Engine::Camera* worldCamera) {
    // Null selects the main camera. This camera takes the point to the screen and the UI camera
    // takes it from there, so both need to share the same screen pixel space.
    const Engine::Camera* camera = worldCamera != nullptr ? worldCamera : Engine::Camera::GetMain();
    if (camera == nullptr) {
        return {0.0f, 0.0f, 0.0f};
    }
    return TransformScreenPos_To_UIWorldPos(StaticTool::V3ToV2(camera->WorldToScreenPoint(worldPos)));
}

Engine::Bounds GameUtil::WorldBounds_To_ScreenBounds(const Engine::Bounds& worldBounds,
                                                     const Engine::Camera* camera) {
    if (camera == nullptr) {
        return {};
    }
    // The centre is projected by itself because under perspective it need not fall midway between
    // the projected corners. The size comes from the two opposite corners: (100, 200) and (300,
    // 260) give 200 by 60. Depth is dropped.
    Engine::Vector3 centre = camera->WorldToScreenPoint(worldBounds.center);
    Engine::Vector3 min = camera->WorldToScreenPoint(worldBounds.GetMin());
    Engine::Vector3 max = camera->WorldToScreenPoint(worldBounds.GetMax());
    return Engine::Bounds({centre.x, centre.y, 0.0f}, {max.x - min.x, max.y - min.y, 0.0f});
}

float GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(const Engine::RectTransform& parent) {
    Engine::Camera* camera = GetUICamera();
    if (camera == nullptr) {
        return 0.0f;
    }
    Engine::Rect safe = Engine::UISystem::Get().GetSafeArea();
    Engine::Vector2 local;
    // Only the local y is used afterwards, so the x of 0 merely picks a point on the safe area's
    // top edge.
    if (!Engine::RectTransform::ScreenPointToLocalPointInRectangle(parent, {0.0f, safe.YMax()}, camera,
                                                                   local)) {
        return 0.0f;
    }
    // Local y counts from the pivot, so half the height is the top edge only for a parent with a
    // centred pivot. With a height of 1920 and the safe top at 900, the result is 960 - 900 = 60.
    return parent.GetRect().height * 0.5f - local.y;
}

bool GameUtil::CalcHorizontalNormalizedPositionToShowTarget(Engine::ScrollRect* scrollRect,
                                                            const Engine::RectTransform* target,
                                                            float& targetHorizontalNormalizedPosition) {
    targetHorizontalNormalizedPosition = 0.0f;
    if (scrollRect == nullptr || target == nullptr) {
        return false;
    }
    const Engine::RectTransform* viewport = scrollRect->GetViewport();
    const Engine::RectTransform* content = scrollRect->GetContent();
    // Content no wider than the viewport cannot scroll and would make the divisor below zero or
    // negative. The output then holds the current position, so that applying it moves nothing.
    if (viewport == nullptr || content == nullptr || content->GetRect().width <= viewport->GetRect().width) {
        targetHorizontalNormalizedPosition = scrollRect->GetHorizontalNormalizedPosition();
        return false;
    }
    float vw = viewport->GetRect().width;
    float cx = content->GetLocalPosition().x;
    float tx = target->GetLocalPosition().x;
    float tw = target->GetRect().width;
    float position = 0.0f;
    // The sums take the viewport's origin at its centre and the origins of content and target at
    // their left edges, with target placed directly in content. cx + tx is then the target's left
    // edge in the viewport. The 0.1 is a tolerance that keeps rounding from causing a scroll.
    if (-0.5f * vw - (cx + tx) > 0.1f) {
        position = tx;
    } else if (cx + tx + tw - 0.5f * vw > 0.1f) {
        // Puts the target's right edge on the viewport's right edge; the branch above does the
        // same for the left edges.
        position = tx + tw - vw;
    } else {
        targetHorizontalNormalizedPosition = scrollRect->GetHorizontalNormalizedPosition();
        return false;
    }
    // The divisor is the scrollable width. With vw 400, content width 1000, cx -200, tx 500 and tw
    // 100, the target ends 200 too far right, so position is 500 + 100 - 400 = 200 and the result
    // is 200 / 600, about 0.33.
    targetHorizontalNormalizedPosition = position / (content->GetRect().width - vw);
    return true;
}

float GameUtil::LayoutAllChildPos(Engine::Transform* transform, bool isHorizontal, bool isUseTextSize,
                                  float x, float y) {
    return LayoutAllChildPos(transform, isHorizontal, isUseTextSize, Engine::Vector2{x, y});
}

float GameUtil::LayoutAllChildPos(Engine::Transform* transform, bool isHorizontal, bool isUseTextSize,
                                  Engine::Vector2 space) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform);
    if (rect == nullptr) {
        return 0.0f;
    }
    // Only the space component along the chosen axis is used. The return value is the total length
    // laid out, or 0 when the transform is no rectangle.
    return isHorizontal ? LayoutAllChildWithHorizontal(*rect, space.x, isUseTextSize)
                        : LayoutAllChildWithVertical(*rect, space.y, isUseTextSize);
}

float GameUtil::LayoutAllChildWithHorizontal(Engine::RectTransform& transform, float spaceX,
                                             bool isUseTextSize) {
    std::vector<Engine::RectTransform*> children = LaidOutChildren(transform);
    std::vector<float> widths;
    for (const Engine::RectTransform* child : children) {
        widths.push_back(ChildLength(*child, true, isUseTextSize));
    }
    float total = TotalLength(widths, spaceX);
    // Starting at minus half the total centres the row on the anchors, if the children share one.
    // Widths 100 and 50 with a space of 10 total 160, so a starts at -80, and centred pivots land
    // at -30 and 55.
    float a = -total / 2.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Engine::Vector2 position = children[i]->GetAnchoredPosition();
        // The anchored position refers to the pivot, so the pivot's share of the width is added to
        // the left edge a. The y value is kept.
        children[i]->SetAnchoredPosition({a + widths[i] * children[i]->GetPivot().x, position.y});
        a += widths[i] + spaceX;
    }
    return total;
}

float GameUtil::LayoutAllChildWithVertical(Engine::RectTransform& transform, float spaceY,
                                           bool isUseTextSize) {
    std::vector<Engine::RectTransform*> children = LaidOutChildren(transform);
    std::vector<float> heights;
    for (const Engine::RectTransform* child : children) {
        heights.push_back(ChildLength(*child, false, isUseTextSize));
    }
    float total = TotalLength(heights, spaceY);
    // The column starts at the top and runs down, so the first child is the highest. Heights 100
    // and 50 with a space of 10 start at 80, and centred pivots land at 30 and -55.
    float a = total / 2.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Engine::Vector2 position = children[i]->GetAnchoredPosition();
        // Pivot y counts from the bottom edge while a is the top edge, hence 1 minus the pivot.
        children[i]->SetAnchoredPosition({position.x, a - heights[i] * (1.0f - children[i]->GetPivot().y)});
        a -= heights[i] + spaceY;
    }
    return total;
}

Engine::Vector2 GameUtil::GetUICanvasSize() {
    return CanvasMetrics::GetCanvasActiveSize();
}

Engine::Vector2 GameUtil::GetCanvasRatio() {
    Engine::Vector2 canvas = GetUICanvasSize();
    // A ratio of 1 means the phone design size; a canvas of 1080 by 2340 gives 1 and 1.21875.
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
    // A width below 1 gives the neutral factor 1 and avoids dividing by zero. A design width of
    // 1080 on a canvas of 1200 gives 0.9.
    return width < 1.0f ? 1.0f : GetUICanvasDesignResolution().x / width;
}

bool GameUtil::IsIPad() {
    return IsIPadByAspect();
}

bool GameUtil::IsIPadByAspect() {
    Engine::Vector2 canvas = GetUICanvasSize();
    // The height is tested first to keep the division defined, so a canvas without height does not
    // count as a tablet.
    return canvas.y > 0.0f && canvas.x / canvas.y >= kTabletAspect;
}

GameUtil::CustomIosDevivceType GameUtil::GetCustomIosDevivceType() {
    struct Model {
        int width;
        int height;
        CustomIosDevivceType type;
    };
    // Sizes are in portrait order and have to match exactly, so a screen of 1792 by 828 finds no
    // row and gives unkown. The first match wins, so a second row with the same size would not be
    // reached.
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
        if (static_cast<int>(screen.x) == model.width && static_cast<int>(screen.y) == model.height) {
            return model.type;
        }
    }
    return CustomIosDevivceType::unkown;
}

bool GameUtil::IsNetworkAvailable() {
    // Every state other than NotReachable counts as available; no request is sent to find out
    // whether a server answers.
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
    // The name is resolved once here, and the overload that takes a number then walks the tree. A
    // negative index means that the name is unknown, and the objects keep their layers.
    int layer = Engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        Engine::Log::Warning("SetLayerDeep: no layer named " + layerName);
        return;
    }
    SetLayerDeep(target, layer);
}

void GameUtil::SetLayerDeep(Engine::SceneObject* target, int layer) {
    if (target == nullptr) {
        return;
    }
    target->SetLayer(layer);
    for (std::size_t i = 0; i < target->GetChildCount(); ++i) {
        // No active flag is tested, so hidden children change layer too.
        SetLayerDeep(target->GetChild(i), layer);
    }
}

std::optional<std::string> GameUtil::ComputeMD5FromBytes(const Bytes& bytes, bool toBase64) {
    return MD5Helper::ComputeMD5FromBytes(bytes, toBase64);
}

std::optional<std::string> GameUtil::ComputeMD5FromFile(const std::string& filePath, bool toBase64) {
    return MD5Helper::ComputeMD5FromFile(filePath, toBase64);
}

bool GameUtil::VerifyMD5(const std::string& refMD5, const Bytes* bytes, bool toBase64) {
    if (bytes == nullptr) {
        return false;
    }
    std::optional<std::string> digest = ComputeMD5FromBytes(*bytes, toBase64);
    // The texts have to be equal character for character, so refMD5 needs the same encoding and
    // letter case as the computed digest. A digest that could not be computed gives false.
    return digest && *digest == refMD5;
}

std::int64_t GameUtil::GetTimestampFromDateTime(TimePoint dateTime) {
    return ParseHelper::DateTimeToLong(dateTime);
}

std::int64_t GameUtil::GetCurrentTimestamp() {
    // Now is the time TimeManager gives, not a direct read of the system clock.
    return GetTimestampFromDateTime(TimeManager::Instance()->GetTime());
}

GameUtil::TimePoint GameUtil::GetDateTimeFromTimestamp(std::int64_t timestamp) {
    // The timestamp counts whole seconds from BeginingDt, and a negative one gives an earlier
    // time.
    return ParseHelper::BeginingDt + std::chrono::seconds(timestamp);
}

bool GameUtil::TryGetDateTimeFromTimestamp(const std::string& timestamp, TimePoint& dateTime) {
    // Set before parsing, so that a failed call leaves BeginingDt in dateTime and not the caller's
    // old value.
    dateTime = ParseHelper::BeginingDt;
    std::int64_t value = 0;
    std::string_view text = TrimNumber(timestamp);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // " 60 " is accepted as 60 seconds, while "60s", blank text and a number beyond 64 bits give
    // false.
    if (text.empty() || error != std::errc() || stop != end) {
        return false;
    }
    dateTime = GetDateTimeFromTimestamp(value);
    return true;
}

GameUtil::TimePoint GameUtil::ParseToDateTime(const std::string& str, TimePoint defaultDate) {
    // Accepts forms such as "2024-3-5", "2024/03/05 7:08" and "2024-03-05T07:08:09". The time is
    // optional as a whole and its seconds are optional within it, but minutes and seconds need two
    // digits. Being static, the pattern is compiled once.
    static const std::regex kDate(
        R"(^\s*(\d{4})[-/](\d{1,2})[-/](\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)");
    std::smatch match;
    if (!std::regex_match(str, match, kDate)) {
        return defaultDate;
    }
    // A group that did not take part counts as 0, so a date alone means midnight. The pattern
    // allows at most four digits per field, so std::stoi cannot overflow.
    auto field = [&match](int index) { return match[index].matched ? std::stoi(match.str(index)) : 0; };
    LocalTime::Fields fields;
    fields.year = field(1);
    fields.month = field(2);
    fields.day = field(3);
    fields.hour = field(4);
    fields.minute = field(5);
    fields.second = field(6);
    // The pattern checks digit counts and not ranges, so "2024-13-40" gets this far; defaultDate
    // is returned when Make yields no value.
    return LocalTime::Make(fields).value_or(defaultDate);
}

bool GameUtil::IsSameDay(TimePoint time1, TimePoint time2) {
    return LocalTime::IsSameDate(time1, time2);
}

int GameUtil::CompareDay(TimePoint time1, TimePoint time2) {
    if (IsSameDay(time1, time2)) {
        return 0;
    }
    // The sign follows time2: a later day there gives 1, an earlier one -1. Two times on the same
    // local date have already given 0.
    return time2 > time1 ? 1 : -1;
}

int GameUtil::CalculateDayInterval(TimePoint date1, TimePoint date2) {
    // Calendar dates, counted on their fields so that a change of the zone's offset between
    // them does not shorten a day.
    auto dayNumber = [](TimePoint instant) {
        LocalTime::Fields fields = LocalTime::Split(instant);
        std::chrono::year_month_day date{std::chrono::year(fields.year),
                                         std::chrono::month(static_cast<unsigned>(fields.month)),
                                         std::chrono::day(static_cast<unsigned>(fields.day))};
        // Whole days since the epoch, without the time of day: 23:59 on one date and 00:01 on the
        // next are 1 day apart.
        return std::chrono::sys_days(date).time_since_epoch().count();
    };
    return static_cast<int>(std::abs(dayNumber(date2) - dayNumber(date1)));
}

std::string GameUtil::TimeSecondsToString(int totalSeconds, bool includeZeroHour) {
    int total = totalSeconds < 0 ? 0 : totalSeconds;
    int hours = total / 3600;
    int minutes = (total / 60) % 60;
    int seconds = total % 60;
    // 125 gives "02:05", or "00:02:05" with includeZeroHour, and 3725 gives "01:02:05". Two digits
    // are a minimum width, so 360000 gives "100:00:00".
    if (total >= 3600 || includeZeroHour) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    }
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

void GameUtil::GetLevelNumberInfo(int levelId, int& stage, int& subIndex) {
    // Ids count from 10001 in stages of eight levels: 10001 gives stage 1 and index 1, 10008 gives
    // 1 and 8, and 10009 gives 2 and 1.
    int n = levelId - 10001;
    stage = static_cast<int>(std::floor(static_cast<float>(n) * 0.125f)) + 1;
    subIndex = n % 8 + 1;
}

bool GameUtil::IsNumber(const std::string& str) {
    // A sign, a decimal point or a blank makes the result false. Length is not limited, so
    // accepted text can still be too large for an int.
    return !str.empty() && std::all_of(str.begin(), str.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool GameUtil::IsEmail(const std::string& inputData) {
    // Blanks around the address are accepted. The part after the last dot needs two to five word
    // characters, and a hyphen is allowed only before the @ and ahead of any dot there.
    static const std::regex kEmail(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
    return std::regex_match(inputData, kEmail);
}

std::string GameUtil::ReplaceBreakingSpaceToNonBreakingSpace(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // C2 A0 is the UTF-8 form of U+00A0, so each replaced blank grows the text by one byte.
        // Working by bytes keeps multi-byte characters whole, because UTF-8 never uses the byte of
        // a blank inside one.
        result += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
    }
    return result;
}

float GameUtil::BytesCountToKB(std::int64_t byteCount, int digits) {
    double scale = std::pow(10.0, digits);
    // A KB is 1000 bytes here. 1536 with one digit becomes 15.36, rounds to 15 and gives 1.5. In
    // the default rounding mode halves go to the even neighbour, so 2500 with no digits gives 2.
    return static_cast<float>(std::nearbyint(static_cast<double>(byteCount) / 1000.0 * scale) / scale);
}

std::string GameUtil::GetPackagedAssetsUrl() {
    std::string root = FileUtil::GetPackagedAssetsFolder();
    switch (Engine::Application::GetPlatform()) {
        case Engine::RuntimePlatform::IPhonePlayer:
            return "file://" + root + "/Raw/";
        case Engine::RuntimePlatform::Android:
            // Android keeps packaged assets inside the APK, which is a zip archive, so the URL
            // needs the jar scheme and an entry path after the "!".
            return "jar:file://" + root + "!/assets/";
        default:
            return "file://" + root + "/";
    }
}

Engine::Color GameUtil::Color255(float r, float g, float b, float a) {
    // Values are not clamped, so 510 gives 2.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Engine::Color GameUtil::StringToIntRGBAColor(const std::string& str) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // After a trailing comma start equals the size; substr then returns empty text and the loop
    // ends at the missing comma.
    while (start <= str.size()) {
        std::size_t comma = str.find(',', start);
        std::string part = str.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty parts are dropped and later ones move up, so "255,,0,0" reads as 255, 0, 0.
        if (!part.empty()) {
            parts.push_back(part);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // Fewer than three channels give opaque white.
    if (parts.size() < 3) {
        return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    auto channel = [&parts](std::size_t index) {
        int value = 0;
        std::string_view part = TrimNumber(parts[index]);
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A channel that is not a whole int becomes 1 without spoiling the others: "255,x,0" gives
        // 1, 1, 0. Alpha is 1 when there is no fourth part.
        return error == std::errc() && end == part.data() + part.size() ? static_cast<float>(value) / 255.0f
                                                                        : 1.0f;
    };
    return {channel(0), channel(1), channel(2), parts.size() >= 4 ? channel(3) : 1.0f};
}

void GameUtil::ShowSystemMessageBox(const std::string& title, const std::string& content) {
    // Until a callback has been set the request is dropped silently.
    if (MessageBoxShower()) {
        MessageBoxShower()(title, content);
    }
}

void GameUtil::SetSystemMessageBoxShower(std::function<void(const std::string&, const std::string&)> shower) {
    // Passing an empty function switches the message box off again.
    MessageBoxShower() = std::move(shower);
}

std::function<void(const std::string&, const std::string&)>& GameUtil::MessageBoxShower() {
    // A local static is built on first use, so the setter also works during static initialisation
    // elsewhere. Returning a reference lets the setter and ShowSystemMessageBox share this one
    // object.
    static std::function<void(const std::string&, const std::string&)> shower;
    return shower;
}

void GameUtil::ClearMemory(bool unloadUnusedAssets) {
    if (unloadUnusedAssets) {
        Engine::Resources::UnloadUnusedAssets();
    }
}

}  // namespace KavoFramWork
