#pragma once

namespace PelkoParade::UI {

// A page of My Puzzles: unfinished pictures, finished pictures, liked themes.
enum class PaintTagType : int { notFinish = 0, finished = 1, favorite = 2 };

}  // namespace PelkoParade::UI
