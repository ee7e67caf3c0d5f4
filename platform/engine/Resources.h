#pragma once
// Built-in assets under <app data>/resources, loaded by a path without extension ("config/books" finds
// config/books.json). A path that could leave the folder (absolute, "..", a backslash, or a symbolic
// link pointing outside) is refused with an error in the log.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A text (or raw bytes) asset: `name` is the file name without extension, `text` the whole contents.
struct TextAsset {
    std::string name;
    std::string text;
    const std::string& bytes() const { return text; }
};

class Resources {
public:
    /// Extensions tried in order.
    static constexpr std::string_view kTextExtensions[] = {".json", ".txt", ".csv", ".xml", ".bytes"};

    /// Extensions of pictures, tried in order.
    static constexpr std::string_view kPictureExtensions[] = {".png", ".jpg", ".jpeg", ".bmp"};

    /// The asset, or std::nullopt when there is none (or the path is refused).
    static std::optional<TextAsset> Load(std::string_view path);
    /// The same, trying `extensions` in order instead of the text ones.
    static std::optional<TextAsset> Load(std::string_view path, std::span<const std::string_view> extensions);
};

} // namespace engine
