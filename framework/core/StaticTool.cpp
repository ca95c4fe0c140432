/*
 * Provides stateless helpers for text, paths, interpolation and camera conversions, plus two
 * stores that live as long as the process: a string buffer and a map of waits. Neither store is
 * locked, so the methods using them must stay on one thread. Camera conversions pass through
 * viewport coordinates, fractions of the screen that are multiplied by the pixel size from
 * CanvasMetrics.
 */
#include "framework/core/StaticTool.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/render/Camera.h"
#include "framework/core/CanvasMetrics.h"
#include "framework/core/HtmlColor.h"

namespace KavoFramWork {

namespace {

std::string& SharedBuilder() {
    static std::string builder = [] {
        std::string text;
        text.reserve(500);
        return text;
    }();
    return builder;
}

Engine::Vector2 ScreenSize() {
    return CanvasMetrics::GetScreenSize();
}

}  // namespace

std::string StaticTool::StrAppend(const std::vector<std::string>& strArray) {
    std::string& builder = SharedBuilder();
    // Clearing keeps the buffer's capacity, so later joins seldom allocate for it. The caller gets
    // a copy, which the next call cannot change.
    builder.clear();
    for (const std::string& part : strArray) {
        builder += part;
    }
    return builder;
}

// Looks for a match anywhere in the text, not for a match of the whole. Empty text is false even
// for a pattern that could match nothing.
bool StaticTool::RegexMatchTest(const std::string& source, const std::regex* rgx) {
    if (source.empty() || rgx == nullptr) {
        return false;
    }
    return std::regex_search(source, *rgx);
}

bool StaticTool::IsStringInclude(const std::string& oStr, const std::string& tStr) {
    if (oStr.empty()) {
        return false;
    }
    try {
        // tStr is used as a regular expression, so "a.c" is found in "abc" and literal special
        // characters need escaping. A pattern that does not compile is logged and counts as not
        // found.
        std::regex pattern("(" + tStr + ")+");
        return RegexMatchTest(oStr, &pattern);
    } catch (const std::regex_error& error) {
        Engine::Log::Error(std::string("IsStringInclude: bad pattern: ") + error.what());
        return false;
    }
}

// Returns the first match in full, ignoring groups; an empty result can mean no match or an empty
// one.
std::string StaticTool::RegexCatchTest(const std::string& str, const std::regex& rgx) {
    std::smatch match;
    return std::regex_search(str, match, rgx) ? match.str(0) : std::string();
}

std::string StaticTool::GetFileNameWithoutExtension(const std::string& str) {
    // Removes the last extension only: "ui/main.prefab.bytes" gives "main.prefab".
    return std::filesystem::path(str).stem().string();
}

// Strips one leading slash and then one leading backslash from dir1, so "a" and "/b" give "a/b".
// If a slash still leads, as with "//b", the rest is returned alone without dir0.
std::string StaticTool::Combine(const std::string& dir0, const std::string& dir1) {
    std::string rest = dir1;
    if (!rest.empty() && rest.front() == '/') {
        rest.erase(0, 1);
    }
    if (!rest.empty() && rest.front() == '\\') {
        rest.erase(0, 1);
    }
    if (rest.empty()) {
        return dir0;
    }
    if (dir0.empty() || rest.front() == '/') {
        return rest;
    }
    return dir0.back() == '/' ? dir0 + rest : dir0 + "/" + rest;
}

// Maps linearly: 2.5 from 0..10 to 100..200 gives 125. Values outside the input range are
// extrapolated, and inputMin and inputMax must differ.
float StaticTool::Remap(float inputMin, float inputMax, float outputMin, float outputMax, float inputValue) {
    return (outputMax - outputMin) * (inputValue - inputMin) / (inputMax - inputMin) + outputMin;
}

// Needs outputMin no greater than outputMax, since the two bounds are tested in that order.
float StaticTool::Remap_Clamp(float inputMin, float inputMax, float outputMin, float outputMax,
                              float inputValue) {
    float value = Remap(inputMin, inputMax, outputMin, outputMax, inputValue);
    if (value < outputMin) {
        return outputMin;
    }
    return value > outputMax ? outputMax : value;
}

Engine::Vector3 StaticTool::Lerp_Vector3(Engine::Vector3 putMin, Engine::Vector3 putMax, float inputValue) {
    return {putMin.x + (putMax.x - putMin.x) * inputValue, putMin.y + (putMax.y - putMin.y) * inputValue,
            putMin.z + (putMax.z - putMin.z) * inputValue};
}

Engine::Vector2 StaticTool::Vector2Lerp(Engine::Vector2 begin, Engine::Vector2 end, float t) {
    return {begin.x + (end.x - begin.x) * t, begin.y + (end.y - begin.y) * t};
}

// Not clamped, like the vector versions: t = 1.5 goes half the distance past end.
float StaticTool::FloatLerp(float begin, float end, float t) {
    return (end - begin) * t + begin;
}

Engine::Color StaticTool::StringToColor(const std::string& str, Engine::Color defaultColor) {
    return HtmlColor::Parse(str).value_or(defaultColor);
}

void StaticTool::KillTweener(Engine::TweenRef<> tweener, bool complete) {
    tweener.Kill(complete);
}

const Engine::WaitForSeconds& StaticTool::GetYieldInstruction(float seconds) {
    if (dic_yi == nullptr) {
        // Kept for the life of the process, as every cached wait is.
        dic_yi = new std::map<float, Engine::WaitForSeconds>();
    }
    // try_emplace keeps an existing entry, and map nodes do not move on insertion, so references
    // handed out earlier stay valid.
    return dic_yi->try_emplace(seconds, Engine::WaitForSeconds{seconds}).first->second;
}

bool StaticTool::IsSameDay(TimePoint time1, TimePoint time2) {
    return LocalTime::IsSameDate(time1, time2);
}

// Resizes and shifts the camera so the game area fits between the top and bottom UI bars. Bar
// heights are in canvas units, and together they must be less than the canvas height.
void StaticTool::CameraAdapt_Ori(Engine::Vector2 gameSize_world, float topUIHeight, float bottomUIHeight,
                                 Engine::Camera* ca) {
    if (ca == nullptr) {
        return;
    }
    Engine::Vector2 canvas = CanvasMetrics::GetCanvasActiveSize();
    Engine::Vector2 screen = ScreenSize();
    float size = ca->GetOrthographicSize();
    // Share of the height left free: bars of 288 and 192 on a canvas of 1920 leave 0.75.
    float freeRatio = (canvas.y - (topUIHeight + bottomUIHeight)) / canvas.y;
    float sx = gameSize_world.x / (2.0f * size / screen.y * screen.x);
    float sy = gameSize_world.y / (freeRatio * 2.0f * size);
    // The orthographic size is half the view height. At size 5 on a 1080 by 1920 screen the view
    // is 5.625 wide and 7.5 of its height is free, so a 9 by 15 area needs factors 1.6 and 2. The
    // larger one makes both sides fit: size 10.
    float newSize = size * (sx > sy ? sx : sy);
    ca->SetOrthographicSize(newSize);
    Engine::Transform* transform = ca->GetTransform();
    Engine::Vector3 position = transform->GetPosition();
    // Uses the new size, so it has to follow the resize. With the same numbers y = 96 / 1920 * 10
    // = 0.5, which centres the free band on world y 0, from -7.5 to 7.5.
    position.y = (topUIHeight - bottomUIHeight) / canvas.y * newSize;
    transform->SetPosition(position);
}

Engine::Vector2 StaticTool::WorldToView(const Engine::Camera& camera, Engine::Vector3 worldPos) {
    return V3ToV2(camera.WorldToViewportPoint(worldPos));
}

Engine::Vector2 StaticTool::ViewToScreen(Engine::Vector2 viewPos) {
    Engine::Vector2 screen = ScreenSize();
    // View (0.25, 0.5) on a 1080 by 1920 screen is pixel (270, 960).
    return {viewPos.x * screen.x, viewPos.y * screen.y};
}

Engine::Vector2 StaticTool::WorldToScreen(const Engine::Camera& camera, Engine::Vector3 worldPos) {
    return ViewToScreen(WorldToView(camera, worldPos));
}

Engine::Vector3 StaticTool::ScreenToWorld(const Engine::Camera& camera, Engine::Vector2 screenPos) {
    return camera.ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f});
}

Engine::Vector2 StaticTool::ViewToWorld_Orth(Engine::Vector2 viewPos, const Engine::Camera& camera) {
    // Depth 0 is enough for an orthographic camera, where depth moves the point only along the
    // view direction.
    return V3ToV2(camera.ViewportToWorldPoint({viewPos.x, viewPos.y, 0.0f}));
}

float StaticTool::ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera, float cameraViewZ) {
    if (camera == nullptr) {
        return 0.0f;
    }
    // The engine's cameras are all orthographic, so the view depth does not change the length.
    (void)cameraViewZ;
    // Half the view height over half the pixel height gives world units per pixel: at size 5 and
    // 1920 pixels, 192 pixels make 1 unit.
    return camera->GetOrthographicSize() / (ScreenSize().y * 0.5f) * sizeInScreen;
}

float StaticTool::ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera,
                                        Engine::Vector3 worldPos) {
    if (camera == nullptr) {
        return 0.0f;
    }
    return ScreenSizeToWorldSize(sizeInScreen, camera, camera->WorldToViewportPoint(worldPos).z);
}

float StaticTool::ScreenLengthToWorldLength(float sizeInScreen, const Engine::Camera* camera) {
    // The fixed point only supplies a depth, which the length does not depend on.
    return ScreenSizeToWorldSize(sizeInScreen, camera, Engine::Vector3{0.0f, 0.0f, -1.0f});
}

bool StaticTool::EqualNames(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) {
        return a == b;
    }
    // The four-iterator form also compares lengths, so a prefix is not equal. The casts are needed
    // because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<int> StaticTool::ParseInt(std::string_view text) {
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' ||
                          text.front() == '+')) {
        return std::nullopt;
    }
    if (text.front() == '+') {
        // from_chars does not accept a plus sign, so it is removed first; "+5" gives 5 and a lone
        // "+" fails.
        text.remove_prefix(1);
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "5a", and values outside int give none.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace KavoFramWork
