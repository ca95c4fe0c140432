#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/GlContext.h"

namespace {

std::optional<std::string> VideoDriverHint() {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return hint != nullptr ? std::optional<std::string>(hint) : std::nullopt;
}

// A headless context picks SDL's offscreen driver; once it is gone, a window opened later in the
// same process (a benchmark after a headless one) must be free to pick the display's driver.
TEST(GlContextTest, AHeadlessContextLeavesTheVideoDriverAsItFoundIt) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "SDL's video already runs in this process";
    }
    std::optional<std::string> before = VideoDriverHint();
    std::unique_ptr<Engine::GlContext> context = Engine::GlContext::CreateOffscreen();
    ASSERT_TRUE(context);
    EXPECT_EQ(VideoDriverHint(), std::optional<std::string>("offscreen"));
    context.reset();
    EXPECT_EQ(VideoDriverHint(), before);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
}

}  // namespace
