#pragma once

namespace KestinGame {

// The platform's system language; its values come with the language support.
enum class SystemLanguage : int;

}  // namespace KestinGame
