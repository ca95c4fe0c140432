/*
 * Forwards both directions to one codec object, which is built on the first call and reused by
 * every later one.
 */
#include "framework/loading/StaticToolBytes.h"

#include "framework/loading/Decode_Bytes.h"

namespace KavoFramWork {

namespace {
Decode_Bytes& SharedCodec() {
    static Decode_Bytes codec;
    return codec;
}
}  // namespace

Bytes StaticToolBytes::EnCode_BF(const Bytes& bytes) {
    return SharedCodec().Encode(bytes);
}

std::optional<Bytes> StaticToolBytes::DeCode_BF(const Bytes& bytes) {
    return SharedCodec().Decode(bytes);
}

}  // namespace KavoFramWork
