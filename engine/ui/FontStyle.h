#pragma once

namespace Engine {

// Bold and italic switches of a text; the values combine as bits.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

}  // namespace Engine
