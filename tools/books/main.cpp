// booktool: content build steps of the ink books.
//   booktool tags CHAPTER.json [--as NAME]   fails, naming the chapter, on a tag outside the command table
//   booktool library BOOK.json BASE_PACKAGE.json RESOURCES
//       writes the book's library files into RESOURCES/Configs and the localisation package with the
//       book's texts into RESOURCES/LocalizationPackage.json
//   booktool bundles LAYOUT.json CHARACTERS ART SOUNDS SOURCE OUT
//       lays the book's bundles out under SOURCE from the drawn characters, art and sounds, and packs
//       them with their catalogue into OUT
//   booktool check BOOK.json RESOURCES BUNDLES
//       fails, naming each file, on an address the catalogue lacks, a localisation key without a text
//       in each language, a speaker, item, dress set or dress of the ink that the library lacks, or a
//       graphic choice's answer that names no item
#include "books/BookBundles.h"
#include "books/BookCheck.h"
#include "books/BookLibrary.h"
#include "books/BookTags.h"
#include "ink/library/LibraryLoader.h"

#include <iostream>
#include <string>
#include <vector>

using namespace Quorvane::Talewind;

namespace {

constexpr const char* Usage =
    "usage: booktool tags CHAPTER.json [--as NAME]\n"
    "       booktool library BOOK.json BASE_PACKAGE.json RESOURCES\n"
    "       booktool bundles LAYOUT.json CHARACTERS ART SOUNDS SOURCE OUT\n"
    "       booktool check BOOK.json RESOURCES BUNDLES\n";

int Tags(const std::vector<std::string>& args) {
    if (args.empty() || (args.size() != 1 && args.size() != 3) || (args.size() == 3 && args[1] != "--as")) {
        std::cerr << Usage;
        return 2;
    }
    const auto faults = BookTools::CheckChapterTags(args[0], args.size() == 3 ? args[2] : "");
    for (const auto& fault : faults) std::cerr << fault << "\n";
    return faults.empty() ? 0 : 1;
}

int Library(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::cerr << Usage;
        return 2;
    }
    try {
        BookTools::WriteBookContent(BookTools::ReadBookDescription(args[0]), args[1], args[2]);
    } catch (const BookTools::DescriptionError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const LibraryLoadError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Bundles(const std::vector<std::string>& args) {
    if (args.size() != 6) {
        std::cerr << Usage;
        return 2;
    }
    try {
        BookTools::PackBookBundles(args[0], {args[1], args[2], args[3]}, args[4], args[5]);
    } catch (const BookTools::DescriptionError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Check(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::cerr << Usage;
        return 2;
    }
    std::vector<std::string> faults;
    try {
        faults = BookTools::CheckBook(BookTools::ReadBuiltBook(args[0], args[1], args[2]));
    } catch (const BookTools::DescriptionError& e) {
        faults.push_back(e.what());
    }
    for (const auto& fault : faults) std::cerr << fault << "\n";
    return faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::cerr << Usage;
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "tags") return Tags(args);
    if (command == "library") return Library(args);
    if (command == "bundles") return Bundles(args);
    if (command == "check") return Check(args);
    std::cerr << "booktool: unknown command " << command << "\n" << Usage;
    return 2;
}
