#pragma once

#include <functional>
#include <istream>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/tools/MathUtil.h"

namespace Engine {
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace Engine

namespace KavoFramWork {

// Operations called as if they were members of engine and standard types: null-safe position
// setters, re-parenting with a reset, component look-up, dictionary walks, formats and integer
// list copies and shuffles. Main thread only.
class BaseExtensions {
public:
    // Set the anchored x of a UI rectangle; nothing for null.
    static void ChangeAnchorPositionX(Engine::RectTransform* r, float value);
    static void SetAnchoredPositionX(Engine::RectTransform* t, float x);
    // Set the anchored y of a UI rectangle; nothing for null.
    static void ChangeAnchorPositionY(Engine::RectTransform* r, float value);
    static void SetAnchoredPositionY(Engine::RectTransform* t, float y);
    // Sets the local scale y of a UI rectangle; nothing for null.
    static void ChangeScaleY(Engine::RectTransform* r, float value);
    // Sets the alpha of the image's colour.
    static void ChangeColorAlpha(Engine::Image& c, float value);
    // Sets the alpha of the sprite's colour.
    static void ChangeColorAlpha(Engine::SpriteRenderer& c, float value);
    // Sets the alpha of a graphic's colour, kept within 0..1; nothing for null.
    static void SetAlpha(Engine::Graphic* g, float alpha);
    // The alpha of a graphic's colour; 0 for null.
    static float GetAlpha(const Engine::Graphic* g);

    // Set one world coordinate; nothing for null.
    static void ChangePositionX(Engine::Transform* r, float value);
    static void ChangePositionY(Engine::Transform* r, float value);
    static void ChangePositionZ(Engine::Transform* r, float value);
    // Set one local coordinate; nothing for null.
    static void ChangeLocalPositionX(Engine::Transform* r, float value);
    static void ChangeLocalPositionY(Engine::Transform* r, float value);
    // Makes trans a child of parent, then local position 0, local scale 1 and no world rotation.
    static void SetParentIdentity(Engine::Transform& trans, Engine::Transform* parent);
    // The same for a UI rectangle, with the anchored position 0 in place of the local position.
    static void SetParentIdentity(Engine::RectTransform& trans, Engine::Transform* parent);

    // (The localisation setters of labels are LocalizationAgent's, in the UI framework.)

    // The T on the component's object, added when missing; null for null.
    template <class T>
    static T* GetOrAddComponent(const Engine::Component* c) {
        return c != nullptr ? GetOrAddComponent<T>(c->GetSceneObject()) : nullptr;
    }
    // The T on the object, added when missing; null for null.
    template <class T>
    static T* GetOrAddComponent(Engine::SceneObject* go) {
        return go != nullptr ? go->GetOrAddComponent<T>() : nullptr;
    }
    // Calls act with every entry in the map's order; nothing for a null act.
    template <class Map, class Act>
    static void Foreach(const Map& dic, const Act& act) {
        if constexpr (std::is_constructible_v<bool, const Act&>) {
            if (!act) {
                return;
            }
        }
        for (const auto& [key, value] : dic) {
            act(key, value);
        }
    }
    // The composite format of the text with the texts as its arguments ({0}, {1}, ...); the
    // format text itself (logged) when an argument is missing.
    static std::string Format(const std::string& str, const std::vector<std::string>& parameters);
    // Whether the reader's position is at the end of its stream. (Named Eof: EOF is a macro.)
    static bool Eof(std::istream& binaryReader);
    // MathUtil's quick sort over the whole list.
    template <class T>
    static void QuickSort(std::vector<T>& list, const std::function<int(const T&, const T&)>& compareFunc) {
        MathUtil::QuickSort(list, 0, static_cast<int>(list.size()) - 1, compareFunc);
    }

    // A new list with the same integers.
    static std::vector<int> ListCopy(const std::vector<int>& t) { return t; }
    // The elements from start to end, both included, stopping at the list's end; empty when
    // end < start.
    static std::vector<int> SubList(const std::vector<int>& t, int start, int end);
    // Swaps two elements when a != b and both are below the count.
    static void ListSwap(std::vector<int>* list, int a, int b);
    // Shuffles with Fisher-Yates from a generator seeded with the seed: a seed gives one order.
    static void DisruptList(std::vector<int>& t, unsigned seed);
    // DisruptList that keeps the old last value at the end; nothing for an empty list.
    static void DisruptList_Special(std::vector<int>& t, unsigned seed);
};

}  // namespace KavoFramWork
