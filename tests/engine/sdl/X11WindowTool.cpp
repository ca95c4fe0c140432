// Acts on another program's window as the window system would: "close TITLE" sends the window
// manager's close request, "destroy TITLE" destroys the window, at once. Waits up to 300 s for a
// top-level window of that title; exits 1 when none comes. "sizes TITLE SECONDS" prints "ready"
// once it listens, then watches the top-level windows for the seconds and prints every size the
// window of that title had from its creation until it is destroyed (at most the seconds), "W H" a
// line.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

bool HasTitle(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    bool same = XFetchName(display, window, &name) != 0 && name != nullptr && title == name;
    XFree(name);
    return same;
}

Window FindWindow(Display* display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && found == 0; ++i) {
            found = HasTitle(display, children[i], title) ? children[i] : 0;
        }
        XFree(children);
    }
    return found;
}

void SendCloseRequest(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

// Blocks until the X server sends an event or the deadline passes.
void WaitForEvent(Display* display, std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
}

// Every size the top-level window of the title had from its creation until it was destroyed, or
// until the seconds ran out; empty when no such window was mapped.
std::vector<std::pair<int, int>> WatchSizes(Display* display, const std::string& title, int seconds) {
    std::map<Window, std::vector<std::pair<int, int>>> sizes;
    std::map<Window, bool> titled;
    auto note = [&sizes](Window window, int width, int height) {
        std::vector<std::pair<int, int>>& seen = sizes[window];
        if (seen.empty() || seen.back() != std::make_pair(width, height)) {
            seen.emplace_back(width, height);
        }
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                note(event.xcreatewindow.window, event.xcreatewindow.width, event.xcreatewindow.height);
            } else if (event.type == ConfigureNotify) {
                note(event.xconfigure.window, event.xconfigure.width, event.xconfigure.height);
            } else if (event.type == MapNotify) {
                titled[event.xmap.window] = HasTitle(display, event.xmap.window, title);
            } else if (event.type == DestroyNotify && titled[event.xdestroywindow.window]) {
                return sizes[event.xdestroywindow.window];
            }
        }
        WaitForEvent(display, deadline);
    }
    for (const auto& [window, isTitled] : titled) {
        if (isTitled) {
            return sizes[window];
        }
    }
    return {};
}

int PrintSizes(Display* display, const std::string& title, int seconds) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    std::vector<std::pair<int, int>> sizes = WatchSizes(display, title, seconds);
    if (sizes.empty()) {
        std::fprintf(stderr, "no window titled %s was made\n", title.c_str());
        return 1;
    }
    for (const auto& [width, height] : sizes) {
        std::printf("%d %d\n", width, height);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool sizes = argc == 4 && std::strcmp(argv[1], "sizes") == 0;
    if (!sizes &&
        (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "destroy") != 0))) {
        std::fprintf(stderr, "usage: %s close|destroy TITLE | sizes TITLE SECONDS\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    if (sizes) {
        int code = PrintSizes(display, argv[2], std::atoi(argv[3]));
        XCloseDisplay(display);
        return code;
    }
    Window window = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while ((window = FindWindow(display, argv[2])) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window == 0) {
        std::fprintf(stderr, "no window titled %s\n", argv[2]);
        XCloseDisplay(display);
        return 1;
    }
    if (std::strcmp(argv[1], "close") == 0) {
        SendCloseRequest(display, window);
    } else {
        XDestroyWindow(display, window);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
