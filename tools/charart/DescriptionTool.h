#pragma once
// The frame of the drawing tools that turn one description into files: `TOOL DESCRIPTION.json
// OUT_DIR`, the description read as a JSON object, failures printed as "<tool>: <description>: why".
#include <nlohmann/json.hpp>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

namespace charart {

/// Runs `draw` on the description; the exit code (0 done, 1 failed, 2 wrong arguments).
inline int RunDescriptionTool(const char* tool, int argc, char** argv,
                              const std::function<bool(const nlohmann::json&, const std::string&, const std::filesystem::path&)>& draw) {
    if (argc != 3) {
        std::cerr << "usage: " << tool << " DESCRIPTION.json OUT_DIR\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        nlohmann::json desc = nlohmann::json::parse(in, nullptr, false);
        if (desc.is_discarded() || !desc.is_object()) {
            std::cerr << tool << ": " << argv[1] << " is not a JSON object\n";
            return 1;
        }
        return draw(desc, argv[1], argv[2]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << tool << ": " << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace charart
