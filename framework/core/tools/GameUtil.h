#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/core/tools/TypeAttributeRegistry.h"

namespace Engine {
class Camera;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace KavoFramWork {

// The framework's second static toolbox, for the app's screens and data: canvas ratios and
// device tests, MD5 texts, timestamps, day compares, time texts, random picks. Main thread only.
class GameUtil {
public:
    using TimePoint = LocalTime::TimePoint;

    enum class CustomIosDevivceType : std::int32_t {
        iphone11 = 0,
        iphone11pro = 1,
        iphone11proMax = 2,
        iphoneSE2020 = 3,
        iphone12mini = 4,
        iphone12or12Pro = 5,
        iphone12proMax = 6,
        unkown = 7,
    };

    // The UI manager's active canvas size; the screen size in pixels without one.
    static Engine::Vector2 GetUICanvasSize();
    // The canvas size over the 1080 x 1920 phone design size, per axis.
    static Engine::Vector2 GetCanvasRatio();
    // The canvas size over the 1536 x 1920 tablet design size, per axis.
    static Engine::Vector2 GetPadCanvasRatio();
    // The root canvas scaler's reference resolution; the screen size without one.
    static Engine::Vector2 GetUICanvasDesignResolution();
    // Design width over canvas width; 1 for a canvas narrower than 1.
    static float GetProportion_DesignSizeAndCanvasSize();
    // The tablet layout test: canvas width / height >= 0.65.
    static bool IsIPad();
    // The same test by aspect alone.
    static bool IsIPadByAspect();
    // No device here has a notch.
    static bool IsIPhoneX() { return false; }
    // No device here lacks a home button.
    static bool IsIPadWithoutPhysicalHomeButton() { return false; }
    // The device's point size: unknown here.
    static Engine::Vector2 GetIOSDevicePT() { return {0.0f, 0.0f}; }
    // The phone model of a screen pixel size; unkown for any other size.
    static CustomIosDevivceType GetCustomIosDevivceType();
    // Whether the device reports any internet reachability.
    static bool IsNetworkAvailable();
    // Whether the device reaches the internet through a local network.
    static bool IsWifi();

    // The UI manager's UI camera; null without one.
    static Engine::Camera* GetUICamera();
    // A UI world position in the root canvas's local space; the input unchanged without one.
    static Engine::Vector3 UIWorldPos_To_UICanvasLocalPos(Engine::Vector3 uiWorldPos);
    // The world position of a root-canvas-local position; the input unchanged without one.
    static Engine::Vector3 UICanvasLocalPos_To_UIWorldPos(Engine::Vector3 canvasLocalPos);
    // The screen point of a UI world position through the UI camera; the input's x and y without one.
    static Engine::Vector2 TransformUIWorldPos_To_ScreenPos(Engine::Vector3 uiWorldPos);
    // Where the screen point, seen through the UI camera, meets the root canvas's plane; (0, 0, 0)
    // without a UI camera or root canvas, or when it misses the plane.
    static Engine::Vector3 TransformScreenPos_To_UIWorldPos(Engine::Vector2 screenPos);
    // The UI world position over a world point seen through the camera (the main camera for
    // null); (0, 0, 0) without a camera.
    static Engine::Vector3 TransformWorldPos_To_UIWorldPos(Engine::Vector3 worldPos,
                                                           const Engine::Camera* worldCamera);
    // The screen box of a world box: centre and size from the screen points of its centre and
    // corners, z 0; all zero for a null camera.
    static Engine::Bounds WorldBounds_To_ScreenBounds(const Engine::Bounds& worldBounds,
                                                      const Engine::Camera* camera);
    // How far below the top of a full-screen, centre-pivoted parent the safe area begins, in the
    // parent's units.
    static float GetSafeAreaToUIMoveLow_FullCanvasSize(const Engine::RectTransform& parent);
    // The horizontal normalised position that scrolls the target fully into view; false (with the
    // current position, or 0 for a null argument) when no scroll is needed or possible.
    static bool CalcHorizontalNormalizedPositionToShowTarget(Engine::ScrollRect* scrollRect,
                                                             const Engine::RectTransform* target,
                                                             float& targetHorizontalNormalizedPosition);
    // LayoutAllChildPos with the spacing (x, y).
    static float LayoutAllChildPos(Engine::Transform* transform, bool isHorizontal, bool isUseTextSize,
                                   float x, float y);
    // Centres the active rectangle children in a row (spacing space.x) or a column (space.y) on the
    // parent's origin and returns their total length; 0 for a transform that is no rectangle.
    static float LayoutAllChildPos(Engine::Transform* transform, bool isHorizontal, bool isUseTextSize,
                                   Engine::Vector2 space);
    // The row layout of LayoutAllChildPos.
    static float LayoutAllChildWithHorizontal(Engine::RectTransform& transform, float spaceX,
                                              bool isUseTextSize);
    // The column layout of LayoutAllChildPos.
    static float LayoutAllChildWithVertical(Engine::RectTransform& transform, float spaceY,
                                            bool isUseTextSize);

    // Screen lengths to world lengths, as StaticTool computes them.
    static float ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera, float cameraViewZ);
    static float ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera,
                                       Engine::Vector3 worldPos);
    // Sets the named layer on the target and all its descendants; nothing for an unknown or
    // empty name.
    static void SetLayerDeep(Engine::SceneObject* target, const std::string& layerName);
    // Sets the layer on the target and all its descendants, depth first; nothing for null.
    static void SetLayerDeep(Engine::SceneObject* target, int layer);

    // The MD5 digest of the bytes as Base64 or 32 lower-case hex digits; none for no bytes.
    static std::optional<std::string> ComputeMD5FromBytes(const Bytes& bytes, bool toBase64);
    // The same of a whole file; none for an empty path or a missing or unreadable file (logged).
    static std::optional<std::string> ComputeMD5FromFile(const std::string& filePath, bool toBase64);
    // Whether the digest of the bytes equals refMD5 exactly.
    static bool VerifyMD5(const std::string& refMD5, const Bytes* bytes, bool toBase64);

    // Whole seconds since ParseHelper::BeginingDt, truncated toward zero.
    static std::int64_t GetTimestampFromDateTime(TimePoint dateTime);
    // The timestamp of the game clock's current time.
    static std::int64_t GetCurrentTimestamp();
    // The instant of a timestamp.
    static TimePoint GetDateTimeFromTimestamp(std::int64_t timestamp);
    // The instant of a timestamp text; BeginingDt and false unless it is a signed 64-bit integer.
    static bool TryGetDateTimeFromTimestamp(const std::string& timestamp, TimePoint& dateTime);
    // A local date ("yyyy-MM-dd", "yyyy/MM/dd", optionally with " HH:mm[:ss]" or "T"); the default
    // for an empty or unparsable text.
    static TimePoint ParseToDateTime(const std::string& str, TimePoint defaultDate);
    // Whether both instants fall on the same local date.
    static bool IsSameDay(TimePoint time1, TimePoint time2);
    // 0 on the same date; +1 when time2 is on a later date, -1 when on an earlier one.
    static int CompareDay(TimePoint time1, TimePoint time2);
    // The absolute number of whole days between the two local dates.
    static int CalculateDayInterval(TimePoint date1, TimePoint date2);
    // "mm:ss", or "hh:mm:ss" from an hour on or when asked; a negative input counts as 0.
    static std::string TimeSecondsToString(int totalSeconds, bool includeZeroHour);
    // Stage and sub-level of a level id (eight sub-levels a stage from 10001).
    static void GetLevelNumberInfo(int levelId, int& stage, int& subIndex);
    // Whether the text is made of digits 0 to 9 only; false for empty.
    static bool IsNumber(const std::string& str);
    // Whether the text looks like an e-mail address.
    static bool IsEmail(const std::string& inputData);
    // Every space replaced by a no-break space.
    static std::string ReplaceBreakingSpaceToNonBreakingSpace(const std::string& text);
    // byteCount / 1000 rounded to the digits, ties to even.
    static float BytesCountToKB(std::int64_t byteCount, int digits);
    // The URL of the app's read-only packaged files, ending in "/".
    static std::string GetPackagedAssetsUrl();

    // The colour of 0..255 channels.
    static Engine::Color Color255(float r, float g, float b, float a);
    // "r,g,b[,a]" of 0..255 integers; opaque white for fewer than three parts.
    static Engine::Color StringToIntRGBAColor(const std::string& str);

    // Hands the native message box to the platform bridge when one registered a shower.
    static void ShowSystemMessageBox(const std::string& title, const std::string& content);
    // Where ShowSystemMessageBox goes (the platform bridge sets it; null: nowhere).
    static void SetSystemMessageBoxShower(std::function<void(const std::string&, const std::string&)> shower);
    // Frees the assets nothing holds when asked.
    static void ClearMemory(bool unloadUnusedAssets);
    // Does nothing.
    static void DebugDrawSquare() {}

    // Every registered class that carries an attribute of kind T, with its first such attribute.
    template <class T>
    static std::map<std::type_index, std::shared_ptr<const T>> GetAllTypeWithAttribute() {
        return TypeAttributeRegistry::FindAll<T>();
    }

    // randomCount picks drawn by the engine's random; without includeSame each pick leaves the
    // working list (the caller's own list unless cloned). None for a null list or one shorter
    // than randomCount.
    template <class T>
    static std::optional<std::vector<T>> RandomFromList(std::vector<T>* totalForRandom, int randomCount,
                                                        bool cloneListForRamdom, bool includeSame);
    // The same from an array, which is never changed.
    template <class T>
    static std::optional<std::vector<T>> RandomFromList(const std::vector<T>* totalForRandom, int randomCount,
                                                        bool includeSame) {
        if (totalForRandom == nullptr) {
            return std::nullopt;
        }
        std::vector<T> copy = *totalForRandom;
        return RandomFromList(&copy, randomCount, false, includeSame);
    }
    // The value of E named by the text (or its number); false with E's zero value otherwise.
    template <class E>
    static bool TryParseEnum(const std::string& value, bool ignoreCase, E& result);
    template <class E>
    static bool TryParseEnum(const std::string& value, E& result) {
        return TryParseEnum(value, false, result);
    }

private:
    static std::function<void(const std::string&, const std::string&)>& MessageBoxShower();
};

template <class T>
std::optional<std::vector<T>> GameUtil::RandomFromList(std::vector<T>* totalForRandom, int randomCount,
                                                       bool cloneListForRamdom, bool includeSame) {
    if (totalForRandom == nullptr || randomCount < 0 ||
        totalForRandom->size() < static_cast<std::size_t>(randomCount)) {
        return std::nullopt;
    }
    std::vector<T> clone;
    if (cloneListForRamdom) {
        clone = *totalForRandom;
    }
    std::vector<T>& working = cloneListForRamdom ? clone : *totalForRandom;
    std::vector<T> picks;
    picks.reserve(static_cast<std::size_t>(randomCount));
    for (int slot = 0; slot < randomCount; ++slot) {
        auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(working.size())));
        picks.push_back(working[index]);
        if (!includeSame) {
            working.erase(working.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return picks;
}

template <class E>
bool GameUtil::TryParseEnum(const std::string& value, bool ignoreCase, E& result) {
    result = E{};
    if (value.empty()) {
        return false;
    }
    std::optional<E> parsed = StaticTool::ParseEnum<E>(value, ignoreCase);
    if (!parsed) {
        return false;
    }
    result = *parsed;
    return true;
}

}  // namespace KavoFramWork
