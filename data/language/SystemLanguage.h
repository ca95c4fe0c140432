#pragma once

#include <string>

#include "framework/core/events/SystemLanguage.h"

namespace KestinGame {

// The languages of the language packs; the app runs in English.
enum class SystemLanguage : int {
    English = 0,
};

// The pack name of a language: its English name.
inline std::string LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English:
            return "English";
    }
    return "English";
}

}  // namespace KestinGame
