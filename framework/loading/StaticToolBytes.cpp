// The byte-codec front ends of StaticTool live with the codec, which the core cannot reach.
#include "framework/core/tools/StaticTool.h"
#include "framework/loading/Decode_Bytes.h"

namespace KavoFramWork {

namespace {
Decode_Bytes& SharedCodec() {
    static Decode_Bytes codec;
    return codec;
}
}  // namespace

Bytes StaticTool::EnCode_BF(const Bytes& bytes) {
    return SharedCodec().Encode(bytes);
}

std::optional<Bytes> StaticTool::DeCode_BF(const Bytes& bytes) {
    return SharedCodec().Decode(bytes);
}

}  // namespace KavoFramWork
