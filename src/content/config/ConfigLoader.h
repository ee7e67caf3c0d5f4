#pragma once
// Reads the content configuration from the app's resources: the root asset and every asset it refers
// to (books, chapters, characters, shelves, text-block tables), each a JSON resource named by its path
// without extension. An asset referred to twice is loaded once and shared. A reference whose asset is
// missing or unreadable is logged as an error and left unset, so the lookups report it as "not set".
#include "content/config/ConfigData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Talewind::Configs {

class ConfigLoader {
public:
    /// The configuration whose root is the resource `rootPath`; nullptr (after an error in the log)
    /// when the root itself is missing or unreadable.
    static std::shared_ptr<ConfigData> Load(std::string_view rootPath);

private:
    template <class T>
    std::shared_ptr<T> Read(const std::string& path);
    template <class T>
    void Resolve(ConfigRef<T>& ref);
    void ResolveAll(ConfigData& config);
    void ResolveAll(BookData& book);
    void ResolveAll(ChapterData& chapter);
    template <class T>
    void ResolveAll(T&) {}

    std::map<std::string, std::shared_ptr<void>, std::less<>> _loaded;
};

} // namespace Talewind::Configs
