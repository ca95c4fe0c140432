#pragma once

#include <string>
#include <vector>

namespace SoundMaker {

// A finished sound: the clip name the game plays it by and its samples.
struct Sound {
    std::string name;
    std::vector<float> samples;
};

// The game's interface and puzzle sounds, synthesised.
class SoundBook {
public:
    static std::vector<Sound> MakeAll();

private:
    static Sound ClickButton();
    static Sound ClickDifficulty();
    static Sound ClickTools();
    static Sound GemsCollect();
    static Sound TilesMerge();
    static Sound TileDown();
    static Sound EdgeDone();
    static Sound AllDone();
};

}  // namespace SoundMaker
