// scenery: draws the assets of scenery and item descriptions (README.md has the format).
//   scenery OUT_FOLDER DESCRIPTION.json... [--preview FOLDER]
// Each asset's template and pictures go into OUT_FOLDER; --preview also writes what the screen first
// shows of each. A description that cannot be drawn stops the run with a message naming its file.
#include "scenery/Scenery.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string preview;
    std::vector<std::string> descriptions;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--preview" && i + 1 < args.size()) {
            preview = args[++i];
        } else {
            descriptions.push_back(args[i]);
        }
    }
    if (descriptions.size() < 2) {
        std::cerr << "usage: scenery OUT_FOLDER DESCRIPTION.json... [--preview FOLDER]\n";
        return 2;
    }
    const std::string out = descriptions.front();
    descriptions.erase(descriptions.begin());
    try {
        for (const std::string& description : descriptions) scenery::DrawAsset(description, out, preview);
    } catch (const scenery::DescriptionError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
