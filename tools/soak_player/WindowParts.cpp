/*
 * Turns parts of shown windows into tap lines for an input script. Tapping by path and tapping a
 * random button share one position test, which gives a canvas point or nothing, and one place that
 * writes the text. Nothing is sent from here: the caller gets a string, and an empty one means
 * there was nothing to tap.
 */
#include "tools/soak_player/WindowParts.h"

#include <sstream>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UICamera.h"
#include "framework/ui/UIManager.h"
#include "tools/jigsaw_driver/BoardPoints.h"

namespace SoakPlayer {

using Engine::Vector2;

std::optional<Vector2> WindowParts::PointOf(const Engine::SceneObject* object) {
    KavoFramWork::UIManager* manager = KavoFramWork::UIManager::InstanceNotAutoCreate();
    if (object == nullptr || !object->GetActiveInHierarchy() || manager == nullptr ||
        manager->uiCamera() == nullptr || manager->uiCamera()->currentCamera() == nullptr) {
        return std::nullopt;
    }
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(object->GetTransform());
    if (rect == nullptr) {
        return std::nullopt;
    }
    // Corners 0 and 2 are taken as a diagonal, so their midpoint is the centre wherever the pivot
    // lies.
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Vector2 point = JigsawDriver::BoardPoints::ToCanvas(
        manager->uiCamera()->currentCamera()->WorldToScreenPoint(centre).XY());
    // A point exactly on the canvas edge still counts as on it. Only the centre is tested, so a
    // part that is half off the canvas can still be tapped.
    if (point.x < 0.0f || point.y < 0.0f || point.x > Engine::InputScriptRunner::kCanvasWidth ||
        point.y > Engine::InputScriptRunner::kCanvasHeight) {
        return std::nullopt;
    }
    return point;
}

std::string WindowParts::TapAt(Vector2 point) {
    std::ostringstream line;
    line << "tap " << point.x << " " << point.y << "\n";
    return line.str();
}

std::string WindowParts::Tap(const KavoFramWork::BaseWindow* window, const std::string& path) {
    if (window == nullptr || window->GetSceneObject() == nullptr) {
        return {};
    }
    // A path that finds no object needs no test here, because PointOf answers null with no point.
    const std::optional<Vector2> point = PointOf(window->GetSceneObject()->FindChild(path));
    return point ? TapAt(*point) : std::string();
}

std::string WindowParts::TapAnyButton(const KavoFramWork::BaseWindow& window, std::mt19937& random) {
    std::vector<Vector2> points;
    for (const Engine::Button* button : window.GetSceneObject()->GetComponentsInChildren<Engine::Button>()) {
        // Saving or sharing the picture leaves the game's folders: not played.
        const std::string& name = button->GetSceneObject()->GetName();
        // The name test is a case-sensitive substring match, so "SaveButton" is left out but
        // "save" would not be.
        if (button->IsInteractable() && name.find("Save") == std::string::npos &&
            name.find("Share") == std::string::npos) {
            if (const std::optional<Vector2> point = PointOf(button->GetSceneObject())) {
                points.push_back(*point);
            }
        }
    }
    // Returning early keeps size() - 1 below from wrapping round to a huge index, and leaves the
    // generator unadvanced.
    if (points.empty()) {
        return {};
    }
    return TapAt(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random)]);
}

}  // namespace SoakPlayer
