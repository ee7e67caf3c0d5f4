// soundsynth DESCRIPTION.json FOLDER: renders every sound of the description into FOLDER/NAME.wav (format
// in Synth.h); a broken description fails naming the file.
#include "synth/Synth.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundsynth DESCRIPTION.json FOLDER\n";
        return 2;
    }
    try {
        Quorvane::Talewind::Synth::RenderFile(argv[1], argv[2]);
    } catch (const Quorvane::Talewind::Synth::SynthError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
