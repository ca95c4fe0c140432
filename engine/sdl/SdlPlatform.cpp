/*
 * Opens an SDL window for OpenGL and turns its events into calls on the runtime and the input
 * sink. Create brings SDL up in steps and shuts it down again if a later one fails. PumpEvents
 * takes a caught signal first, then drains the queue: quits go to the runtime, input goes to the
 * sink through DeliverInput, and the rest feeds the pause state, the file drop or the window
 * watch. Mouse positions pass through ToScreen, which moves the origin to the bottom left.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/sdl/GlContext.h"
#include "engine/sdl/QuitSignals.h"

namespace Engine {

namespace {

// Letters, digits and F1 to F12 are mapped by their distance from the first of the range, so
// KeyCode must keep each range in unbroken order: SDLK_c is 2 past SDLK_a and gives A + 2. A key
// without a match becomes None.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_ESCAPE:
        // Android's back button arrives as this key and acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const std::string& title, int width, int height) {
    // Has to be set before SDL_Init, which would otherwise install handlers of its own for SIGINT
    // and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SdlPlatform: SDL cannot start: ") + SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing. The host says what follows.
    std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        Log::Info("SdlPlatform: there is no display to open a window on");
        SDL_Quit();
        return nullptr;
    }
    // SDL reads the GL attributes while it creates an OpenGL window, so they are requested first.
    GlContext::RequestAttributes();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error(std::string("SdlPlatform: no window: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // Caught last, so the failure returns above leave the signals as they were.
    QuitSignals::Catch();
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(window));
}

SdlPlatform::~SdlPlatform() {
    QuitSignals::Release();
    SDL_DestroyWindow(m_Window);
    // Reset by hand because members are destroyed after this body, when SDL_Quit would already
    // have run.
    m_WindowWatch.reset();
    SDL_Quit();
}

void SdlPlatform::PumpEvents(Runtime& runtime) {
    if (QuitSignals::TakeCaught()) {
        runtime.RequestQuit();  // SIGINT or SIGTERM: the run ends as if its window was closed
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            runtime.RequestQuit();
        } else if (GetInputSink() != nullptr && DeliverInput(event, *GetInputSink())) {
            // The sink has first call on every event but a quit. Without a sink, input events
            // match none of the branches below and are dropped.
            continue;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:  // also when SDL is told not to quit on the last window
                    runtime.RequestQuit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_Focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    m_Focused = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    m_Minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    m_Minimised = false;
                    break;
                default:
                    break;
            }
            // Worked out from both flags, since either one is enough to pause: a window that is
            // restored without focus stays paused until FOCUS_GAINED arrives.
            SetPaused(runtime, !m_Focused || m_Minimised);
        } else if (event.type == SDL_DROPBEGIN || event.type == SDL_DROPFILE ||
                   event.type == SDL_DROPCOMPLETE) {
            CollectDrop(event);
        } else if (event.type == SDL_SYSWMEVENT && m_WindowWatch) {
            m_WindowWatch->See(event);
        }
    }
    if (m_WindowWatch && m_WindowWatch->IsWindowGone()) {
        runtime.RequestQuit();  // destroyed under us: the run ends as if it was closed
    }
}

void SdlPlatform::CollectDrop(const SDL_Event& event) {
    if (event.type == SDL_DROPBEGIN) {
        m_DroppedFiles.clear();
    } else if (event.type == SDL_DROPFILE) {
        if (event.drop.file != nullptr) {
            // SDL passes ownership of the path to the receiver, so it is copied and then freed.
            m_DroppedFiles.emplace_back(event.drop.file);
            SDL_free(event.drop.file);
        }
    } else {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        Vector2 bottomUp = ToScreen(x, y);
        // Drops are reported from the top of the screen, unlike other input: at a screen height of
        // 1000, a bottom-up y of 900 becomes 100.
        Vector2 topDown{bottomUp.x, static_cast<float>(GetScreenSize().y) - bottomUp.y};
        // Taken out before the sink is called, so the list is empty for the next drop even when
        // there is no sink.
        std::vector<std::string> files = std::move(m_DroppedFiles);
        m_DroppedFiles.clear();
        if (GetInputSink() != nullptr && !files.empty()) {
            GetInputSink()->OnFilesDropped(files, topDown);
        }
    }
}

Vector2 SdlPlatform::ToScreen(int x, int y) const {
    // Window points to output pixels, and the origin from the top left to the bottom left.
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    Vector2Int output = GetSurfaceSize();
    // The output has more pixels than the window has points on a high-DPI display. With a 400x800
    // window, an 800x1600 output and no bars, the point (100, 200) scales by 2 and lands at (200,
    // 1600 - 400 = 1200). The lower limit of 1 avoids dividing by zero.
    float scaleX = static_cast<float>(output.x) / static_cast<float>(std::max(windowWidth, 1));
    float scaleY = static_cast<float>(output.y) / static_cast<float>(std::max(windowHeight, 1));
    return {static_cast<float>(x) * scaleX - static_cast<float>(GetScreenArea().left),
            static_cast<float>(output.y) - static_cast<float>(y) * scaleY};
}

bool SdlPlatform::DeliverInput(const SDL_Event& event, IInputSink& sink) const {
    Vector2Int output = GetSurfaceSize();
    // SDL gives finger positions as fractions of the window from its top left, so they scale
    // straight to output pixels: y 0.25 of 1600 gives 1200 from the bottom.
    auto fingerPosition = [&](const SDL_TouchFingerEvent& finger) {
        return Vector2{finger.x * static_cast<float>(output.x) - static_cast<float>(GetScreenArea().left),
                       (1.0f - finger.y) * static_cast<float>(output.y)};
    };
    // Left is 0 and right is 1; the middle button and any extra ones share 2.
    auto button = [](Uint8 sdlButton) {
        return sdlButton == SDL_BUTTON_LEFT ? 0 : sdlButton == SDL_BUTTON_RIGHT ? 1 : 2;
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {  // touches come as finger events
                sink.OnMouseMove(ToScreen(event.motion.x, event.motion.y));
            }
            // Answers true even for a mouse event made from a touch, which counts as handled
            // though the sink does not see it.
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                sink.OnMouseButton(button(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                   ToScreen(event.button.x, event.button.y));
            }
            return true;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            float notches = static_cast<float>(event.wheel.y);
            // A flipped wheel, as with natural scrolling, reports the opposite sign, so it is
            // negated to give one meaning to both.
            sink.OnMouseWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches,
                              ToScreen(x, y));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is swallowed: a held key gives one down and one up.
            if (event.key.repeat == 0) {
                sink.OnKey(ToKeyCode(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            }
            return true;
        case SDL_FINGERDOWN:
            sink.OnTouch(event.tfinger.fingerId, TouchEventKind::Down, fingerPosition(event.tfinger));
            return true;
        case SDL_FINGERMOTION:
            sink.OnTouch(event.tfinger.fingerId, TouchEventKind::Move, fingerPosition(event.tfinger));
            return true;
        case SDL_FINGERUP:
            sink.OnTouch(event.tfinger.fingerId, TouchEventKind::Up, fingerPosition(event.tfinger));
            return true;
        default:
            return false;
    }
}

void SdlPlatform::SetPaused(Runtime& runtime, bool paused) {
    // The runtime holds the paused state, and it is notified on a change alone, although this runs
    // after each window event.
    if (paused != runtime.IsPaused()) {
        runtime.NotifyPause(paused);
    }
}

void SdlPlatform::Present() {
    SDL_GL_SwapWindow(m_Window);
}

Vector2Int SdlPlatform::GetSurfaceSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return {width, height};
}

void SdlPlatform::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(m_Window, width, height);
}

void SdlPlatform::SetVSyncCount(int count) {
    // Any positive count waits for one refresh: 2 acts like 1.
    SDL_GL_SetSwapInterval(count > 0 ? 1 : 0);
}

}  // namespace Engine
