/*
 * Turns SIGINT and SIGTERM into a flag that the run polls. The handler does nothing but set the
 * flag, and TakeCaught reads and clears it. g_Installed pairs Catch with Release, so a second
 * Catch cannot overwrite the saved dispositions.
 */
#include "engine/sdl/QuitSignals.h"

#include <csignal>

namespace Engine {

namespace {

volatile std::sig_atomic_t g_Caught = 0;
bool g_Installed = false;
struct sigaction g_PreviousInt {};
struct sigaction g_PreviousTerm {};

void OnSignal(int) {
    g_Caught = 1;
}

// Catches the signal unless it is ignored (as a shell leaves SIGINT for a job in the background).
void CatchUnlessIgnored(int signal, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The signal gets its default action back as its handler is entered, so a second one of the
    // same kind ends the process.
    action.sa_flags = SA_RESETHAND;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void QuitSignals::Catch() {
    if (g_Installed) {
        return;
    }
    g_Caught = 0;
    CatchUnlessIgnored(SIGINT, g_PreviousInt);
    CatchUnlessIgnored(SIGTERM, g_PreviousTerm);
    g_Installed = true;
}

bool QuitSignals::TakeCaught() {
    if (g_Caught == 0) {
        return false;
    }
    g_Caught = 0;
    return true;
}

void QuitSignals::Release() {
    if (!g_Installed) {
        return;
    }
    sigaction(SIGINT, &g_PreviousInt, nullptr);
    sigaction(SIGTERM, &g_PreviousTerm, nullptr);
    g_Installed = false;
}

}  // namespace Engine
