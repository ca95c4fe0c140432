/*
 * Implements the non-template helpers, mostly as read-modify-write steps: fetch a whole position,
 * scale or colour, change one component and write it back. The transform setters share SetWorld
 * and SetLocal, which hold the null checks, while helpers that take references have no such check.
 * The list helpers build on each other: DisruptList_Special shuffles with DisruptList and repairs
 * the order with ListSwap.
 */
#include "framework/core/tools/BaseExtensions.h"

#include <algorithm>

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

namespace {

// Axis 0 is x and 1 is y; any other value writes z. The other two coordinates go back as they were
// read.
void SetWorld(Engine::Transform* r, int axis, float value) {
    if (r == nullptr) {
        return;
    }
    Engine::Vector3 position = r->GetPosition();
    (axis == 0 ? position.x : axis == 1 ? position.y : position.z) = value;
    r->SetPosition(position);
}

// Only x and y are covered here: any axis other than 0 writes y.
void SetLocal(Engine::Transform* r, int axis, float value) {
    if (r == nullptr) {
        return;
    }
    Engine::Vector3 position = r->GetLocalPosition();
    (axis == 0 ? position.x : position.y) = value;
    r->SetLocalPosition(position);
}

}  // namespace

void BaseExtensions::ChangePositionX(Engine::Transform* r, float value) {
    SetWorld(r, 0, value);
}

void BaseExtensions::ChangePositionY(Engine::Transform* r, float value) {
    SetWorld(r, 1, value);
}

void BaseExtensions::ChangePositionZ(Engine::Transform* r, float value) {
    SetWorld(r, 2, value);
}

void BaseExtensions::ChangeLocalPositionX(Engine::Transform* r, float value) {
    SetLocal(r, 0, value);
}

void BaseExtensions::ChangeLocalPositionY(Engine::Transform* r, float value) {
    SetLocal(r, 1, value);
}

void BaseExtensions::SetParentIdentity(Engine::Transform& trans, Engine::Transform* parent) {
    trans.GetSceneObject()->SetParent(parent != nullptr ? parent->GetSceneObject() : nullptr, true);
    // Position and scale are relative to the parent, so they are set after the re-parenting; set
    // earlier, they would describe a place under the old parent.
    trans.SetLocalPosition({0.0f, 0.0f, 0.0f});
    trans.SetLocalScale({1.0f, 1.0f, 1.0f});
    trans.SetRotation(Engine::Quaternion::Identity());
}

void BaseExtensions::ChangeAnchorPositionX(Engine::RectTransform* r, float value) {
    if (r != nullptr) {
        r->SetAnchoredPosition({value, r->GetAnchoredPosition().y});
    }
}

void BaseExtensions::SetAnchoredPositionX(Engine::RectTransform* t, float x) {
    ChangeAnchorPositionX(t, x);
}

void BaseExtensions::ChangeAnchorPositionY(Engine::RectTransform* r, float value) {
    if (r != nullptr) {
        r->SetAnchoredPosition({r->GetAnchoredPosition().x, value});
    }
}

void BaseExtensions::SetAnchoredPositionY(Engine::RectTransform* t, float y) {
    ChangeAnchorPositionY(t, y);
}

void BaseExtensions::ChangeScaleY(Engine::RectTransform* r, float value) {
    if (r != nullptr) {
        Engine::Vector3 scale = r->GetLocalScale();
        r->SetLocalScale({scale.x, value, scale.z});
    }
}

// The value is stored as given, unlike SetAlpha, which clamps it to 0..1.
void BaseExtensions::ChangeColorAlpha(Engine::Image& c, float value) {
    Engine::Color color = c.GetColor();
    color.a = value;
    c.SetColor(color);
}

void BaseExtensions::ChangeColorAlpha(Engine::SpriteRenderer& c, float value) {
    Engine::Color color = c.GetColor();
    color.a = value;
    c.SetColor(color);
}

void BaseExtensions::SetAlpha(Engine::Graphic* g, float alpha) {
    if (g != nullptr) {
        Engine::Color color = g->GetColor();
        color.a = std::clamp(alpha, 0.0f, 1.0f);
        g->SetColor(color);
    }
}

float BaseExtensions::GetAlpha(const Engine::Graphic* g) {
    return g != nullptr ? g->GetColor().a : 0.0f;
}

void BaseExtensions::SetParentIdentity(Engine::RectTransform& trans, Engine::Transform* parent) {
    trans.GetSceneObject()->SetParent(parent != nullptr ? parent->GetSceneObject() : nullptr, true);
    trans.SetAnchoredPosition({0.0f, 0.0f});
    trans.SetLocalScale({1.0f, 1.0f, 1.0f});
    trans.SetRotation(Engine::Quaternion::Identity());
}

// Measures the end by seeking there and then returns to the saved position, so the stream must be
// seekable. A stream that has already failed gives -1 for both positions and so counts as being at
// its end.
bool BaseExtensions::Eof(std::istream& binaryReader) {
    std::istream::pos_type position = binaryReader.tellg();
    binaryReader.seekg(0, std::ios::end);
    std::istream::pos_type length = binaryReader.tellg();
    binaryReader.seekg(position);
    return position == length;
}

std::string BaseExtensions::Format(const std::string& str, const std::vector<std::string>& parameters) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& parameter : parameters) {
        args.push_back(parameter);
    }
    // Every argument is a string, so a numeric specifier such as {0:d} also throws and ends in the
    // fallback. Surplus arguments are ignored.
    try {
        return fmt::vformat(str, args);
    } catch (const fmt::format_error& error) {
        Engine::Log::Error(std::string("BaseExtensions: Format error: ") + error.what());
        return str;
    }
}

std::vector<int> BaseExtensions::SubList(const std::vector<int>& t, int start, int end) {
    std::vector<int> result;
    // A negative start is raised to 0 and an end past the list is cut off: for {5, 6, 7}, start -2
    // and end 1 give {5, 6}.
    for (int i = std::max(start, 0); i <= end && i < static_cast<int>(t.size()); ++i) {
        result.push_back(t[static_cast<std::size_t>(i)]);
    }
    return result;
}

void BaseExtensions::ListSwap(std::vector<int>* list, int a, int b) {
    if (list == nullptr || a == b || a < 0 || b < 0) {
        return;
    }
    // For an empty list last is -1, so no index that passed the checks above can be swapped.
    auto last = static_cast<int>(list->size()) - 1;
    if (a <= last && b <= last) {
        std::swap((*list)[static_cast<std::size_t>(a)], (*list)[static_cast<std::size_t>(b)]);
    }
}

void BaseExtensions::DisruptList(std::vector<int>& t, unsigned seed) {
    std::mt19937 generator(seed);
    for (std::size_t n = t.size(); n > 1; --n) {
        // k may equal n - 1, which leaves the element in place; without that choice some orders
        // could never come up. Each pass fixes position n - 1, and the loop stops at n = 1, where
        // nothing is left to choose.
        std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
        std::swap(t[k], t[n - 1]);
    }
}

void BaseExtensions::DisruptList_Special(std::vector<int>& t, unsigned seed) {
    if (t.empty()) {
        return;
    }
    // Saved before the shuffle, since afterwards its position is unknown.
    int last = t.back();
    DisruptList(t, seed);
    // The search always succeeds because shuffling keeps the values. For {1, 2, 3} shuffled to {3,
    // 1, 2}, it finds 3 at index 0 and the swap gives {2, 1, 3}. With duplicates the first match
    // is moved, which leaves an equal value at the end. If the match is already last, ListSwap
    // does nothing.
    auto found = std::find(t.begin(), t.end(), last);
    ListSwap(&t, static_cast<int>(found - t.begin()), static_cast<int>(t.size()) - 1);
}

}  // namespace KavoFramWork
