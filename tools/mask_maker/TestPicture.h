#pragma once

#include "engine/render/ImageCodec.h"

namespace MaskMaker {

// A colourful square picture for trying masks on: a rainbow field with discs and rings, so that
// every tile shows something of its own.
class TestPicture {
public:
    static Engine::DecodedImage Make(int size);
};

}  // namespace MaskMaker
