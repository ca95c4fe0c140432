/*
 * Formats each alsa-lib error callback into one log line and installs that formatter as the
 * library's handler.
 */
#include "engine/sdl/AlsaMessages.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

namespace {

void ToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    (void)file;
    (void)line;
    (void)error;
    // Longer messages are cut to 511 characters; vsnprintf ends the text with a null either way.
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info(std::string("ALSA: ") + (function != nullptr ? function : "") + ": " + text);
}

}  // namespace

void AlsaMessages::RouteToLog() {
    snd_lib_error_set_handler(&ToLog);
}

}  // namespace Engine
