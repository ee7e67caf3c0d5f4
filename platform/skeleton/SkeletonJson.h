#pragma once
// Reads skeleton data and atlases from the project's JSON formats (see README.md in this folder).
// Bad input never throws: the reader returns nullptr and `error` says what was wrong.
#include "skeleton/SkeletonData.h"

#include <functional>
#include <memory>
#include <string>

namespace skeleton {

class SkeletonJson {
public:
    /// Parses an atlas; `folder` is where its page files are.
    static std::shared_ptr<Atlas> ReadAtlas(const std::string& jsonText, const std::string& folder, std::string& error);
    /// Parses skeleton data whose attachments resolve their regions in `atlases` (may be empty).
    static std::shared_ptr<SkeletonData> ReadSkeleton(const std::string& jsonText,
                                                      const std::vector<std::shared_ptr<Atlas>>& atlases,
                                                      std::string& error);
    /// Reads "<name>.skeleton.json" and the atlases it names from files.
    static std::shared_ptr<SkeletonData> ReadSkeletonFile(const std::string& path, std::string& error);

    /// Gives the text of a file the skeleton names (an atlas); false and `error` when it cannot.
    using FileReader = std::function<bool(const std::string& file, std::string& text, std::string& error)>;
    /// Parses skeleton data and the atlases it names, read through `readAtlas`; `folder` becomes each
    /// atlas's page folder.
    static std::shared_ptr<SkeletonData> ReadSkeleton(const std::string& jsonText, const FileReader& readAtlas,
                                                      const std::string& folder, std::string& error);
};

} // namespace skeleton
