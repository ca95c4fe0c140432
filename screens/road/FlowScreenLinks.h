#pragma once

#include <functional>

#include "data/globals/PictureClass.h"

namespace PelkoParade::UI {

// The windows of the game and of the picture lists that the flow controller opens and closes,
// set by the start-up wiring; an unset one does nothing.
struct FlowScreenLinks {
    // The game view over the loaded board, and its animated hide.
    std::function<void()> showGameView;
    std::function<void()> hideGameView;
    // The finish view of a completed puzzle.
    std::function<void()> showGameFinish;
    // Hides the category, theme list and theme detail popups without animation.
    std::function<void()> hidePictureListPopups;
    // Reopens the theme list and the theme shown last, without animation.
    std::function<void()> showLastTheme;
    // Reopens a category's list, without animation, scrolled to its top.
    std::function<void(const QD::PictureClass&)> showCategory;
};

}  // namespace PelkoParade::UI
