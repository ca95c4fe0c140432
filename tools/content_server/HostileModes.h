#pragma once

#include <cstddef>

namespace ContentTools {

// Ways the server can be made to misbehave, for tests of the clients' handling. All off by
// default; several may be on at once.
struct HostileModes {
    int slowMs = 0;             // every reply waits this long before it starts
    bool stall = false;         // every reply sends half its body, then nothing until the server stops
    bool truncate = false;      // CDN files end at half their length although the header announces all
    bool wrongMd5 = false;      // replies name MD5 values that no file has
    bool garbageJson = false;   // method replies are text that is not JSON
    std::size_t hugeBytes = 0;  // replies and files are padded to at least this many bytes
    bool invalidDates = false;  // every date of a reply is no calendar date or not yyyyMMdd
    bool badIds = false;        // lists carry entries whose ids hold "../" or "/" and whose files lie outside
};

}  // namespace ContentTools
