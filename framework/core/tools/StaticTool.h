#pragma once

#include <algorithm>
#include <any>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenRef.h"
#include "framework/core/events/IEventData.h"
#include "framework/core/events/TEventData.h"
#include "framework/core/kernel/EnumTraits.h"
#include "framework/core/persistence/LocalTime.h"

namespace Engine {
class Camera;
class Font;
class RectTransform;
struct PointerEventData;
}  // namespace Engine

namespace KavoFramWork {

// The framework's static toolbox: texts and patterns, remaps, waits, dates, components, camera
// fits and conversions between world, viewport and screen points, enumerations, copies and
// built-in assets. Main thread only.
class StaticTool {
public:
    using TimePoint = LocalTime::TimePoint;

    // The elements joined in order, built in the shared text builder.
    static std::string StrAppend(const std::vector<std::string>& strArray);
    // The composite format ("{0} and {1}") of the values; the format text itself (logged) when
    // it does not fit the values.
    template <class... Args>
    static std::string StrAppendFormat(std::string_view str, const Args&... values) {
        try {
            return fmt::vformat(str, fmt::make_format_args(values...));
        } catch (const fmt::format_error& error) {
            Engine::Log::Error(std::string("StrAppendFormat error: ") + error.what());
            return std::string(str);
        }
    }
    // Whether the pattern "(tStr)+" matches anywhere in oStr (tStr is a pattern, not escaped);
    // false for an empty source or a pattern that does not compile (logged).
    static bool IsStringInclude(const std::string& oStr, const std::string& tStr);
    // The text of the first match of the pattern; empty when there is none.
    static std::string RegexCatchTest(const std::string& str, const std::regex& rgx);
    // The last path component without its extension.
    static std::string GetFileNameWithoutExtension(const std::string& str);
    // dir1 without one leading slash and then one leading backslash, joined to dir0; a dir1 that
    // is still rooted is returned alone.
    static std::string Combine(const std::string& dir0, const std::string& dir1);
    // The sum of the glyphs' horizontal advances of the text at that size in the normal style, in
    // pixels; 0 for a null font.
    static float GetStringHorizontal(const std::string& text, Engine::Font* font, int fontSize);

    // (outputMax - outputMin) * (inputValue - inputMin) / (inputMax - inputMin) + outputMin.
    static float Remap(float inputMin, float inputMax, float outputMin, float outputMax, float inputValue);
    // Remap kept within outputMin..outputMax.
    static float Remap_Clamp(float inputMin, float inputMax, float outputMin, float outputMax,
                             float inputValue);
    // putMin + (putMax - putMin) * inputValue per component.
    static Engine::Vector3 Lerp_Vector3(Engine::Vector3 putMin, Engine::Vector3 putMax, float inputValue);
    // begin + (end - begin) * t per component.
    static Engine::Vector2 Vector2Lerp(Engine::Vector2 begin, Engine::Vector2 end, float t);
    // (end - begin) * t + begin.
    static float FloatLerp(float begin, float end, float t);
    // (x, y, 0).
    static Engine::Vector3 V2ToV3(Engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    // (x, y).
    static Engine::Vector2 V3ToV2(Engine::Vector3 v) { return {v.x, v.y}; }

    // The colour of an HTML colour text ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name);
    // the default when the text is not a colour.
    static Engine::Color StringToColor(const std::string& str, Engine::Color defaultColor);
    // Kills a live tween, completing it first when asked.
    static void KillTweener(Engine::TweenRef<> tweener, bool complete);

    // The shared wait of that many scaled seconds, one per distinct value, kept for the process.
    static const Engine::WaitForSeconds& GetYieldInstruction(float seconds);
    // Whether both instants fall on the same local date.
    static bool IsSameDay(TimePoint time1, TimePoint time2);

    // The object's component T, added when missing; null for a null object.
    template <class T>
    static T* GetOrAddComponent(Engine::SceneObject* go) {
        return go != nullptr ? go->GetOrAddComponent<T>() : nullptr;
    }
    // Appends, from t's parent up to the root, each ancestor's component T that the list does
    // not hold yet; nothing for a null t or list, or a t without a parent.
    template <class T>
    static void GetAllComponentsInParent(const Engine::Transform* t, std::vector<T*>* resultList);

    // Fits an orthographic camera so that gameSize_world shows between UI bars of the given
    // canvas heights at the top and bottom, centred in the free band.
    static void CameraAdapt_Ori(Engine::Vector2 gameSize_world, float topUIHeight, float bottomUIHeight,
                                Engine::Camera* ca);
    // Stretches t over its parent with a margin of outValue on the left and on the right (for a
    // horizontally centred pivot); the vertical placement is kept.
    static void FullCanvasAndSetLeftRight(Engine::RectTransform& t, float outValue);

    // The root canvas's size in canvas units; (0, 0) without a UI manager or root canvas.
    static Engine::Vector2 GetCanvasSize();
    // The UI manager's canvas design resolution; (0, 0) without a UI manager.
    static Engine::Vector2 GetDesignCanvasSize();
    // Canvas width over design width; 0 when there is no design width.
    static float GetCanvasScaleRatioX();

    // The x and y of the camera's viewport point of a world point.
    static Engine::Vector2 WorldToView(const Engine::Camera& camera, Engine::Vector3 worldPos);
    // A viewport point times the screen size.
    static Engine::Vector2 ViewToScreen(Engine::Vector2 viewPos);
    // The screen point of a world point through the camera.
    static Engine::Vector2 WorldToScreen(const Engine::Camera& camera, Engine::Vector3 worldPos);
    // The camera's world point at a screen point, on the camera's own plane (depth 0).
    static Engine::Vector3 ScreenToWorld(const Engine::Camera& camera, Engine::Vector2 screenPos);
    // The x and y of the camera's world point at a viewport point and depth 0.
    static Engine::Vector2 ViewToWorld_Orth(Engine::Vector2 viewPos, const Engine::Camera& camera);
    // The canvas point under a screen point seen through the camera; (0, 0) when it misses the
    // canvas plane, the input unchanged without a root canvas.
    static Engine::Vector2 ScreenToCanvas(Engine::Vector2 screenPos, const Engine::Camera* _uiCamera);
    // The point under a screen point in the rectangle's local space; (0, 0) when it misses the plane.
    static Engine::Vector2 ScreenToLocalPos(const Engine::RectTransform& targetRect,
                                            Engine::Vector2 screenPos, const Engine::Camera* camera);
    // The same for the event's position and the camera of its press.
    static Engine::Vector2 ScreenToLocalPos(const Engine::RectTransform& targetRect,
                                            const Engine::PointerEventData& eventData);
    // The x and y of the UI camera's world point at a viewport point and depth 0; the input
    // unchanged without a UI camera.
    static Engine::Vector2 ViewToWorld(Engine::Vector2 viewPos);
    // The UI camera's world point at a screen point and depth 0; (x, y, 0) without a UI camera.
    static Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPos);
    // ((x + w/2) / w, (y + h/2) / h) of a canvas point, (w, h) the active canvas size.
    static Engine::Vector2 CanvasToViewPos(Engine::Vector2 canvasPos);
    // The UI camera's world point of a canvas point, at depth 0.
    static Engine::Vector3 CanvasToWorld(Engine::Vector2 canvasPos);
    // The canvas point of a world point seen through the screen camera.
    static Engine::Vector2 WorldToCanvas(const Engine::Camera& camera, Engine::Vector3 worldPos);
    // A UI world position in the root canvas's local space; the input unchanged without one.
    static Engine::Vector3 UIWorldPos_To_UICanvasLocalPos(Engine::Vector3 uiWorldPos);
    // The world position of a root-canvas-local position; the input unchanged without one.
    static Engine::Vector3 UICanvasLocalPos_To_UIWorldPos(Engine::Vector3 canvasLocalPos);
    // The world x of the root canvas's local point (1, 0, 0); 1 without a root canvas.
    static float GetUICanvasLengthToWorldLengthRatio();

    // The world length that a screen length covers through the camera; 0 for a null camera.
    static float ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera, float cameraViewZ);
    // The same at the depth of a world point.
    static float ScreenSizeToWorldSize(float sizeInScreen, const Engine::Camera* camera,
                                       Engine::Vector3 worldPos);
    // The same at the world point (0, 0, -1).
    static float ScreenLengthToWorldLength(float sizeInScreen, const Engine::Camera* camera);
    // The canvas length that a screen length covers: canvas width / screen width * the length.
    static float ScreenLengthToCanvasLength(float sizeInScreen);

    // Whether the event system reports a pointer over a UI element.
    static bool IsPointerInUI();
    // Whether a UI raycast at the screen point hits anything; false without an event system.
    static bool IsPointInUI(Engine::Vector2 screenPos);
    // Whether a world corner of the rectangle lies in the UI camera's view (bounds included);
    // false without a UI camera.
    static bool IsRectTransformInView(const Engine::RectTransform& rectTransform);
    // Whether a world corner of the rectangle lies outside the UI camera's view; false without one.
    static bool IsRectTransformHavePointOutOfView(const Engine::RectTransform& rectTransform);

    // Calls eachCall with every value of E in ascending order.
    template <class E>
    static void ForeachEnum(const std::function<void(E)>& eachCall);
    // The number of values of E.
    template <class E>
    static int GetEnumCount() {
        return static_cast<int>(EnumTraits<E>::Values().size());
    }
    // Whether a value of E has this number.
    template <class E>
    static bool IsIntCanParseToEnum(int value);
    // Whether the text is a value's name or number (case-sensitive); logs the failure.
    template <class E>
    static bool IsStringCanParseToEnum(const std::string& str) {
        return ParseEnumLogged<E>(str).has_value();
    }
    // The parsed value; E's zero value (logged) when the text is no value of E.
    template <class E>
    static E StrToEnum(const std::string& str) {
        return ParseEnumLogged<E>(str).value_or(E{});
    }
    // The value of E named (or numbered) by the text; none when there is none.
    template <class E>
    static std::optional<E> ParseEnum(std::string_view str, bool ignoreCase);

    // A copy made by writing the object to JSON and reading it back; none (logged) when the
    // object does not serialize or read back.
    template <class T>
    static std::optional<T> BinaryDeepCopy(const T& t);

    // The built-in resource T at the path; null for an empty path or a missing asset.
    template <class T>
    static T* LoadResourceAsset(const std::string& path) {
        return path.empty() ? nullptr : Engine::Resources::Load<T>(path);
    }
    // The built-in resource T at the folder joined with the path; null for an empty path.
    template <class T>
    static T* LoadResourceAsset(const std::string& directory, const std::string& path) {
        return path.empty() ? nullptr : Engine::Resources::Load<T>(Combine(directory, path));
    }

    // The value boxed in a bus payload as T; none when the payload is none, holds nothing or
    // holds another type.
    template <class T>
    static std::optional<T> Translate(IEventData* data) {
        auto* boxed = dynamic_cast<TEventData*>(data);
        if (boxed == nullptr) {
            return std::nullopt;
        }
        if (const T* value = std::any_cast<T>(&boxed->Data)) {
            return *value;
        }
        return std::nullopt;
    }

    // The text encrypted with the framework key text (AES-128-CBC, Base64), as the save files use it.
    static std::string Encrypt_AES(const std::string& text);
    // The text decrypted with the framework key text; none (logged) when it does not decrypt.
    static std::optional<std::string> Decrypt_AES(const std::string& text);
    // The Base64 text of the text's UTF-8 bytes; the empty text stays empty.
    static std::string Encrypt_Base64(const std::string& text);
    // The UTF-8 text of Base64-decoded bytes; the empty text stays empty; none (logged) for text
    // that is not Base64.
    static std::optional<std::string> Decrypt_Base64(const std::string& text);

private:
    static bool RegexMatchTest(const std::string& source, const std::regex* rgx);
    static bool EqualNames(std::string_view a, std::string_view b, bool ignoreCase);
    static std::optional<int> ParseInt(std::string_view text);
    template <class E>
    static std::optional<E> ParseEnumLogged(const std::string& str);

    static inline std::map<float, Engine::WaitForSeconds>* dic_yi = nullptr;
};

template <class T>
void StaticTool::GetAllComponentsInParent(const Engine::Transform* t, std::vector<T*>* resultList) {
    if (t == nullptr || resultList == nullptr) {
        return;
    }
    for (const Engine::Transform* up = t->GetParent(); up != nullptr; up = up->GetParent()) {
        T* found = up->GetSceneObject()->GetComponent<T>();
        if (found != nullptr &&
            std::find(resultList->begin(), resultList->end(), found) == resultList->end()) {
            resultList->push_back(found);
        }
    }
}

template <class E>
void StaticTool::ForeachEnum(const std::function<void(E)>& eachCall) {
    if (!eachCall) {
        return;
    }
    std::vector<EnumEntry<E>> values = EnumTraits<E>::Values();
    std::stable_sort(values.begin(), values.end(),
                     [](const EnumEntry<E>& a, const EnumEntry<E>& b) { return a.first < b.first; });
    for (const EnumEntry<E>& entry : values) {
        eachCall(entry.first);
    }
}

template <class E>
bool StaticTool::IsIntCanParseToEnum(int value) {
    bool found = false;
    ForeachEnum<E>([&found, value](E each) { found = found || static_cast<int>(each) == value; });
    return found;
}

template <class E>
std::optional<E> StaticTool::ParseEnum(std::string_view str, bool ignoreCase) {
    while (!str.empty() && std::isspace(static_cast<unsigned char>(str.front()))) {
        str.remove_prefix(1);
    }
    while (!str.empty() && std::isspace(static_cast<unsigned char>(str.back()))) {
        str.remove_suffix(1);
    }
    std::optional<int> number = ParseInt(str);
    for (const EnumEntry<E>& entry : EnumTraits<E>::Values()) {
        if (number ? static_cast<int>(entry.first) == *number : EqualNames(entry.second, str, ignoreCase)) {
            return entry.first;
        }
    }
    return std::nullopt;
}

template <class E>
std::optional<E> StaticTool::ParseEnumLogged(const std::string& str) {
    std::optional<E> value = ParseEnum<E>(str, false);
    if (!value) {
        Engine::Log::Error("Enum try parse error Requested value '" + str + "' was not found.");
    }
    return value;
}

template <class T>
std::optional<T> StaticTool::BinaryDeepCopy(const T& t) {
    try {
        nlohmann::json written = t;
        return written.get<T>();
    } catch (const nlohmann::json::exception& error) {
        Engine::Log::Error(std::string("BinaryDeepCopy error: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace KavoFramWork
