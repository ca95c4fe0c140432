/*
 * Collects helpers for text, paths, value mapping, cameras, canvas positions, UI hit tests, number
 * parsing and text encodings. Position conversions are short chains: a camera takes world to
 * viewport, the screen size takes viewport to screen, and the root canvas's rectangle takes screen
 * to canvas. CanvasMetrics supplies the canvas, the UI camera and the sizes; a missing canvas or
 * camera mostly yields a neutral result such as the input, zero or false. The joining buffer, the
 * cached waits and the hit list are static, so calls that use them must not overlap on different
 * threads.
 */
#include "framework/core/tools/StaticTool.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/crypto/Base64.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/HtmlColor.h"

namespace KavoFramWork {

namespace {

// Reserves once and is then reused: clearing a string normally keeps its storage, so later joins
// rarely allocate.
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

// The next code point of UTF-8 text; a malformed byte counts as one U+FFFD.
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The top bits of the lead byte give the sequence length: 110 means two bytes, 1110 three and
    // 11110 four. Anything else above 0x7F, such as a stray continuation byte, gets 0.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A sequence cut off by the end of the text is malformed too. Moving on by one byte keeps the
    // reads inside the text and lets the caller's loop end.
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // The shifted mask keeps the payload bits of the lead byte, four of them for length 3. The
    // bytes E4 BD A0 start with 4, become 0x13D after the second byte and 0x4F60 after the third.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(at + static_cast<std::size_t>(i));
        // Only the lead byte is skipped, so the byte that broke the sequence is read next as a
        // possible lead of its own.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return code;
}

// The root canvas's rectangle, or null.
const Engine::RectTransform* RootCanvasRect() {
    Engine::Canvas* canvas = CanvasMetrics::GetRootCanvas();
    return canvas != nullptr ? &canvas->GetRectTransform() : nullptr;
}

// The viewport points of the rectangle's world corners through the UI camera.
std::optional<std::array<Engine::Vector3, 4>> ViewCorners(const Engine::RectTransform& rect) {
    Engine::Camera* camera = CanvasMetrics::GetUICamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    std::array<Engine::Vector3, 4> corners = rect.GetWorldCorners();
    for (Engine::Vector3& corner : corners) {
        corner = camera->WorldToViewportPoint(corner);
    }
    return corners;
}

// The borders count as inside. The depth is not looked at, so only the position across the screen
// matters.
bool InUnitSquare(Engine::Vector3 view) {
    return view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f;
}

}  // namespace

std::string StaticTool::StrAppend(const std::vector<std::string>& strArray) {
    std::string& builder = SharedBuilder();
    builder.clear();
    for (const std::string& part : strArray) {
        builder += part;
    }
    // Returns a copy, so the next join cannot change a text already handed out.
    return builder;
}

bool StaticTool::RegexMatchTest(const std::string& source, const std::regex* rgx) {
    if (source.empty() || rgx == nullptr) {
        return false;
    }
    // A match anywhere in the source is enough; the pattern need not cover all of it.
    return std::regex_search(source, *rgx);
}

bool StaticTool::IsStringInclude(const std::string& oStr, const std::string& tStr) {
    if (oStr.empty()) {
        return false;
    }
    try {
        // The second text is used as a regular expression, not literally: "a.c" is found in
        // "xabcx". A malformed pattern makes the constructor throw, which is logged and answered
        // with false.
        std::regex pattern("(" + tStr + ")+");
        return RegexMatchTest(oStr, &pattern);
    } catch (const std::regex_error& error) {
        Engine::Log::Error(std::string("IsStringInclude: bad pattern: ") + error.what());
        return false;
    }
}

std::string StaticTool::RegexCatchTest(const std::string& str, const std::regex& rgx) {
    std::smatch match;
    // Gives the whole first match without its groups; an empty result can also mean that the
    // pattern matched an empty stretch.
    return std::regex_search(str, match, rgx) ? match.str(0) : std::string();
}

std::string StaticTool::GetFileNameWithoutExtension(const std::string& str) {
    // Drops the directories and the last extension only: "a/b.tar.gz" gives "b.tar".
    return std::filesystem::path(str).stem().string();
}

std::string StaticTool::Combine(const std::string& dir0, const std::string& dir1) {
    std::string rest = dir1;
    // Takes off at most one '/' and then one '\', so that "a" and "/b" join to "a/b" instead of
    // the second part standing as a rooted path.
    if (!rest.empty() && rest.front() == '/') {
        rest.erase(0, 1);
    }
    if (!rest.empty() && rest.front() == '\\') {
        rest.erase(0, 1);
    }
    if (rest.empty()) {
        return dir0;
    }
    // A '/' still in front, as left over from "//b", marks a rooted path, which replaces dir0
    // altogether.
    if (dir0.empty() || rest.front() == '/') {
        return rest;
    }
    return dir0.back() == '/' ? dir0 + rest : dir0 + "/" + rest;
}

float StaticTool::GetStringHorizontal(const std::string& text, Engine::Font* font, int fontSize) {
    if (font == nullptr) {
        return 0.0f;
    }
    float width = 0.0f;
    // The loop has no step of its own: NextCodePoint moves the position by at least one byte. The
    // width is the plain sum of the advances in normal style, so line breaks do not start a new
    // count.
    for (std::size_t at = 0; at < text.size();) {
        width += font->GetGlyph(Engine::FontStyle::Normal, fontSize, NextCodePoint(text, at)).advance;
    }
    return width;
}

float StaticTool::Remap(float inputMin, float inputMax, float outputMin, float outputMax, float inputValue) {
    // Values outside the input range run on past the output range: from 0..10 to 100..200, 5 gives
    // 150 and 15 gives 250. The two input bounds must differ, as their difference is the divisor.
    return (outputMax - outputMin) * (inputValue - inputMin) / (inputMax - inputMin) + outputMin;
}

float StaticTool::Remap_Clamp(float inputMin, float inputMax, float outputMin, float outputMax,
                              float inputValue) {
    // The clamp works on the mapped value, so outputMin must not be above outputMax; the input
    // range may run either way.
    float value = Remap(inputMin, inputMax, outputMin, outputMax, inputValue);
    if (value < outputMin) {
        return outputMin;
    }
    return value > outputMax ? outputMax : value;
}

Engine::Vector3 StaticTool::Lerp_Vector3(Engine::Vector3 putMin, Engine::Vector3 putMax, float inputValue) {
    // The factor is not clamped: 0 gives putMin, 1 gives putMax, and values beyond extend the
    // line. Vector2Lerp and FloatLerp work alike.
    return {putMin.x + (putMax.x - putMin.x) * inputValue, putMin.y + (putMax.y - putMin.y) * inputValue,
            putMin.z + (putMax.z - putMin.z) * inputValue};
}

Engine::Vector2 StaticTool::Vector2Lerp(Engine::Vector2 begin, Engine::Vector2 end, float t) {
    return {begin.x + (end.x - begin.x) * t, begin.y + (end.y - begin.y) * t};
}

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
    // Inserts only when this exact float is not cached yet. Map nodes do not move on later
    // inserts, so the returned reference stays valid as long as its entry is kept.
    return dic_yi->try_emplace(seconds, Engine::WaitForSeconds{seconds}).first->second;
}

bool StaticTool::IsSameDay(TimePoint time1, TimePoint time2) {
    return LocalTime::IsSameDate(time1, time2);
}

void StaticTool::CameraAdapt_Ori(Engine::Vector2 gameSize_world, float topUIHeight, float bottomUIHeight,
                                 Engine::Camera* ca) {
    if (ca == nullptr) {
        return;
    }
    Engine::Vector2 canvas = CanvasMetrics::GetCanvasActiveSize();
    Engine::Vector2 screen = ScreenSize();
    float size = ca->GetOrthographicSize();
    // The share of the canvas height left between the top and bottom UI. Both UI heights are in
    // canvas units, unlike the game size, which is in world units.
    float freeRatio = (canvas.y - (topUIHeight + bottomUIHeight)) / canvas.y;
    // An orthographic camera shows 2 * size units in height. With size 5 on a 1080 x 1920 screen
    // the width is 5.625, so a game 9 wide needs a factor of 1.6.
    float sx = gameSize_world.x / (2.0f * size / screen.y * screen.x);
    float sy = gameSize_world.y / (freeRatio * 2.0f * size);
    // The larger factor wins so that both axes fit. If the UI takes 200 above and 120 below on a
    // canvas 1920 high, a game 12 high needs 1.44, so 1.6 decides and the size becomes 8.
    float newSize = size * (sx > sy ? sx : sy);
    ca->SetOrthographicSize(newSize);
    Engine::Transform* transform = ca->GetTransform();
    Engine::Vector3 position = transform->GetPosition();
    // Moves the camera so that the free band, not the whole screen, is centred on world y 0. In
    // the same example this is 80 / 1920 * 8, about 0.33. It has to use the new size; x and z
    // stay.
    position.y = (topUIHeight - bottomUIHeight) / canvas.y * newSize;
    transform->SetPosition(position);
}

void StaticTool::FullCanvasAndSetLeftRight(Engine::RectTransform& t, float outValue) {
    // Inset outValue from the left edge at width -2 * outValue, then anchored at both corners.
    Engine::Vector2 size = t.GetSizeDelta();
    // Size and position are read before the anchors change, so their y parts can be written back
    // as they were.
    Engine::Vector2 position = t.GetAnchoredPosition();
    t.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    t.SetSizeDelta({-2.0f * outValue, size.y});
    // The pivot term cancels the pivot's share of the width, so both sides are inset equally. For
    // outValue 20 the position is 20 with pivot 0 and 0 with pivot 0.5. A negative value widens
    // the rectangle past its parent.
    t.SetAnchoredPosition({outValue - 2.0f * outValue * t.GetPivot().x, position.y});
}

Engine::Vector2 StaticTool::GetCanvasSize() {
    if (!CanvasMetrics::HasUIManager() || CanvasMetrics::GetRootCanvas() == nullptr) {
        return {0.0f, 0.0f};
    }
    return CanvasMetrics::GetCanvasActiveSize();
}

Engine::Vector2 StaticTool::GetDesignCanvasSize() {
    if (!CanvasMetrics::HasUIManager()) {
        return {0.0f, 0.0f};
    }
    return CanvasMetrics::GetCanvasDesignResolution();
}

float StaticTool::GetCanvasScaleRatioX() {
    float design = GetDesignCanvasSize().x;
    // A design width of 0, as without a UI manager, gives ratio 0 instead of a division by zero.
    return design != 0.0f ? GetCanvasSize().x / design : 0.0f;
}

Engine::Vector2 StaticTool::WorldToView(const Engine::Camera& camera, Engine::Vector3 worldPos) {
    return V3ToV2(camera.WorldToViewportPoint(worldPos));
}

Engine::Vector2 StaticTool::ViewToScreen(Engine::Vector2 viewPos) {
    Engine::Vector2 screen = ScreenSize();
    return {viewPos.x * screen.x, viewPos.y * screen.y};
}

Engine::Vector2 StaticTool::WorldToScreen(const Engine::Camera& camera, Engine::Vector3 worldPos) {
    // Goes through the viewport, so the pixels follow from ScreenSize and the depth is lost.
    return ViewToScreen(WorldToView(camera, worldPos));
}

Engine::Vector3 StaticTool::ScreenToWorld(const Engine::Camera& camera, Engine::Vector2 screenPos) {
    return camera.ScreenToWorldPoint({screenPos.x, screenPos.y, 0.0f});
}

Engine::Vector2 StaticTool::ViewToWorld_Orth(Engine::Vector2 viewPos, const Engine::Camera& camera) {
    return V3ToV2(camera.ViewportToWorldPoint({viewPos.x, viewPos.y, 0.0f}));
}

Engine::Vector2 StaticTool::ScreenToCanvas(Engine::Vector2 screenPos, const Engine::Camera* _uiCamera) {
    const Engine::RectTransform* canvas = RootCanvasRect();
    return canvas != nullptr ? ScreenToLocalPos(*canvas, screenPos, _uiCamera) : screenPos;
}

Engine::Vector2 StaticTool::ScreenToLocalPos(const Engine::RectTransform& targetRect,
                                             Engine::Vector2 screenPos, const Engine::Camera* camera) {
    Engine::Vector2 local;
    if (!Engine::RectTransform::ScreenPointToLocalPointInRectangle(targetRect, screenPos, camera, local)) {
        // A miss looks the same as a hit on the rectangle's local origin; callers cannot tell them
        // apart.
        return {0.0f, 0.0f};
    }
    return local;
}

Engine::Vector2 StaticTool::ScreenToLocalPos(const Engine::RectTransform& targetRect,
                                             const Engine::PointerEventData& eventData) {
    return ScreenToLocalPos(targetRect, eventData.position, eventData.pressEventCamera.Get());
}

Engine::Vector2 StaticTool::ViewToWorld(Engine::Vector2 viewPos) {
    Engine::Camera* camera = CanvasMetrics::GetUICamera();
    // Without a UI camera the viewport position comes back unconverted.
    return camera != nullptr ? ViewToWorld_Orth(viewPos, *camera) : viewPos;
}

Engine::Vector3 StaticTool::ScreenToWorld(Engine::Vector2 screenPos) {
    Engine::Camera* camera = CanvasMetrics::GetUICamera();
    return camera != nullptr ? ScreenToWorld(*camera, screenPos) : V2ToV3(screenPos);
}

Engine::Vector2 StaticTool::CanvasToViewPos(Engine::Vector2 canvasPos) {
    Engine::Vector2 size = CanvasMetrics::GetCanvasActiveSize();
    // Canvas positions count from the canvas's centre, viewport positions from its lower left
    // corner. On a 1080 x 1920 canvas, (270, -480) becomes (0.75, 0.25).
    return {(canvasPos.x + size.x * 0.5f) / size.x, (canvasPos.y + size.y * 0.5f) / size.y};
}

Engine::Vector3 StaticTool::CanvasToWorld(Engine::Vector2 canvasPos) {
    return V2ToV3(ViewToWorld(CanvasToViewPos(canvasPos)));
}

Engine::Vector2 StaticTool::WorldToCanvas(const Engine::Camera& camera, Engine::Vector3 worldPos) {
    // Two cameras take part: the given one projects the world point to the screen, and the UI
    // camera takes that screen point onto the canvas.
    return ScreenToCanvas(ViewToScreen(WorldToView(camera, worldPos)), CanvasMetrics::GetUICamera());
}

Engine::Vector3 StaticTool::UIWorldPos_To_UICanvasLocalPos(Engine::Vector3 uiWorldPos) {
    const Engine::RectTransform* canvas = RootCanvasRect();
    return canvas != nullptr ? canvas->InverseTransformPoint(uiWorldPos) : uiWorldPos;
}

Engine::Vector3 StaticTool::UICanvasLocalPos_To_UIWorldPos(Engine::Vector3 canvasLocalPos) {
    const Engine::RectTransform* canvas = RootCanvasRect();
    return canvas != nullptr ? canvas->TransformPoint(canvasLocalPos) : canvasLocalPos;
}

float StaticTool::GetUICanvasLengthToWorldLengthRatio() {
    const Engine::RectTransform* canvas = RootCanvasRect();
    return canvas != nullptr ? canvas->TransformPoint({1.0f, 0.0f, 0.0f}).x : 1.0f;
}

float StaticTool::ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera, float cameraViewZ) {
    if (camera == nullptr) {
        return 0.0f;
    }
    // The engine's cameras are all orthographic, so the view depth does not change the length.
    (void)cameraViewZ;
    // The orthographic size is half the visible height, so dividing it by half the screen height
    // gives world units per pixel: with size 5 on 1920 pixels, 192 pixels are 1 unit.
    return camera->GetOrthographicSize() / (ScreenSize().y * 0.5f) * sizeInScreen;
}

float StaticTool::ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera,
                                        Engine::Vector3 worldPos) {
    if (camera == nullptr) {
        return 0.0f;
    }
    // The float third argument selects the overload above, which does the computing.
    return ScreenSizeToWorldSize(sizeInScreen, camera, camera->WorldToViewportPoint(worldPos).z);
}

float StaticTool::ScreenLengthToWorldLength(float sizeInScreen, const Engine::Camera* camera) {
    // The point is arbitrary, since the depth taken from it does not affect the result.
    return ScreenSizeToWorldSize(sizeInScreen, camera, Engine::Vector3{0.0f, 0.0f, -1.0f});
}

float StaticTool::ScreenLengthToCanvasLength(float sizeInScreen) {
    // Scales by the widths: canvas 1080 on a screen 540 wide turns 100 pixels into 200 units.
    // Without a canvas the result is 0.
    return GetCanvasSize().x / ScreenSize().x * sizeInScreen;
}

bool StaticTool::IsPointerInUI() {
    return Engine::EventSystem::Get().IsPointerOverGameObject();
}

bool StaticTool::IsPointInUI(Engine::Vector2 screenPos) {
    const Engine::EventSystem* events = Engine::Runtime::Current().FindService<Engine::EventSystem>();
    if (events == nullptr) {
        return false;
    }
    // One list for every call: the preview panel asks each frame.
    static std::vector<Engine::RaycastResult> m_EventSystemRaycastResult;
    m_EventSystemRaycastResult.clear();
    events->RaycastAll(screenPos, m_EventSystemRaycastResult);
    // Read before the second clear, which keeps old hits from staying in the static list between
    // calls.
    bool hit = !m_EventSystemRaycastResult.empty();
    m_EventSystemRaycastResult.clear();
    return hit;
}

bool StaticTool::IsRectTransformInView(const Engine::RectTransform& rectTransform) {
    auto corners = ViewCorners(rectTransform);
    // One corner on the screen is enough. Only corners are tested, so a rectangle with all four
    // outside counts as not in view.
    return corners && std::any_of(corners->begin(), corners->end(), InUnitSquare);
}

bool StaticTool::IsRectTransformHavePointOutOfView(const Engine::RectTransform& rectTransform) {
    auto corners = ViewCorners(rectTransform);
    // Not the opposite of IsRectTransformInView: a partly visible rectangle can satisfy both, and
    // without a UI camera both are false.
    return corners && !std::all_of(corners->begin(), corners->end(), InUnitSquare);
}

bool StaticTool::EqualNames(std::string_view a, std::string_view b, bool ignoreCase) {
    if (!ignoreCase) {
        return a == b;
    }
    // Passing both ends makes texts of different length unequal. The casts matter because
    // std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<int> StaticTool::ParseInt(std::string_view text) {
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' ||
                          text.front() == '+')) {
        return std::nullopt;
    }
    // std::from_chars accepts a minus but no plus, so "+7" needs its sign removed first.
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops early and gives none, as does "3000000000",
    // which does not fit a 32-bit int.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string StaticTool::Encrypt_AES(const std::string& text) {
    return SaveFile::EncryptAES(text);
}

std::optional<std::string> StaticTool::Decrypt_AES(const std::string& text) {
    return SaveFile::DecryptAES(text);
}

std::string StaticTool::Encrypt_Base64(const std::string& text) {
    return Base64::Encode(std::string_view(text));
}

std::optional<std::string> StaticTool::Decrypt_Base64(const std::string& text) {
    // Empty text decodes to empty text without asking the decoder, so none is left to mean
    // malformed input.
    if (text.empty()) {
        return std::string();
    }
    std::optional<Bytes> bytes = Base64::Decode(text);
    if (!bytes) {
        Engine::Log::Error("StaticTool: Decrypt_Base64() the text is not Base64");
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace KavoFramWork
