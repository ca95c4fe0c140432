// Writes the game's sounds as WAV files into a folder: sound_maker OUT_DIR
#include <filesystem>
#include <iostream>

#include "tools/sound_maker/SoundBook.h"
#include "tools/sound_maker/Synth.h"
#include "tools/sound_maker/WaveFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_maker OUT_DIR\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const SoundMaker::Sound& sound : SoundMaker::SoundBook::MakeAll()) {
        std::filesystem::path file = folder / (sound.name + ".wav");
        if (!SoundMaker::WaveFile::Write(file, sound.samples, SoundMaker::Synth::kSampleRate)) {
            std::cerr << "sound_maker: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
