#include "engine/sdl/SdlBackends.h"

namespace {

// Runs before main: the tests draw and speak through the SDL backends.
const bool kInstalled = [] {
    Engine::SdlBackends::Install();
    return true;
}();

}  // namespace
