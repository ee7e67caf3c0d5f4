// bundles <source folder> <output folder>
// Packs every sub-folder of the source into "<name>.bundle" and writes "catalogue.json".
#include "bundles/BundleBuilder.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bundles <source folder> <output folder>\n");
        return 2;
    }
    try {
        auto catalogue = bundletool::BuildBundles(argv[1], argv[2]);
        std::printf("%zu bundles, %zu addresses -> %s\n", catalogue.bundles().size(), catalogue.assets().size(), argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bundles: %s\n", e.what());
        return 1;
    }
}
