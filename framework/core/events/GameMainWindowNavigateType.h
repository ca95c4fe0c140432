#pragma once

namespace PelkoParade::UI {

// A page of the main window.
enum class GameMainWindowNavigateType : int {
    Gallery = 0,
    Mine = 1,
};

}  // namespace PelkoParade::UI
