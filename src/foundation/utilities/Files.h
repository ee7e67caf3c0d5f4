#pragma once
// Built-in text resources, files of the streaming-assets and persistent folders, and directory copies.
// Completions run before the operation returns. Text files are UTF-8. Saving writes a temporary file
// and renames it over the old one, so a crash never leaves half a file.
#include "engine/Task.h"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbrel::Utilities::Utils {

using XmlDocument = pugi::xml_document;

/// Calls onComplete with the text of the built-in resource `path` (without extension); a missing
/// resource raises FileNotFoundException "File <path> not found".
void LoadResource(std::string_view path, const std::function<void(const std::string&)>& onComplete);
/// The same, parsed as an XML document first (a parse error raises std::runtime_error).
void LoadResource(std::string_view path, const std::function<void(XmlDocument&)>& onComplete);
/// Writes the resource's text to MakePersistentFilePath(path).
void ResaveResource(std::string_view path);

/// Reads the whole file, closes it, then calls onComplete; a missing file raises
/// FileNotFoundException "File <path> not exist"; a file of 2^31 bytes or more is an error.
void LoadFile(const std::filesystem::path& filePath, const std::function<void(const std::vector<uint8_t>&)>& onComplete);
/// The bytes as text (a leading byte-order mark stays).
void LoadFile(const std::filesystem::path& filePath, const std::function<void(const std::string&)>& onComplete);
void LoadFile(const std::filesystem::path& filePath, const std::function<void(XmlDocument&)>& onComplete);

/// Replaces the file with `data` (temporary file and rename), creating missing folders. A path without
/// a folder part raises "Can't get directory from <path>"; replacing logs the warning
/// "File <path> exist and override"; a write failure raises std::runtime_error.
void SaveFile(const std::filesystem::path& filePath, std::string_view data);
void SaveFile(const std::filesystem::path& filePath, const std::vector<uint8_t>& data);

/// <persistent data folder>/<path>.dat
std::string MakePersistentFilePath(std::string_view path);

/// LoadFile of `path` under the streaming-assets folder.
void LoadStreamingAsset(std::string_view path, const std::function<void(const std::string&)>& onComplete);
void LoadStreamingAsset(std::string_view path, const std::function<void(XmlDocument&)>& onComplete);

/// Copies a directory tree: first each sub-directory (created under `target`, copied recursively, in
/// listing order), then every file, replacing files of the same name.
void CopyFilesRecursively(const std::filesystem::path& source, const std::filesystem::path& target);
/// The same as a task started and not awaited: one file per frame within a directory, sub-directories
/// alongside each other. An error ends that directory's copy and is logged as an unobserved error.
engine::Task<void> CopyFilesRecursivelAsync(std::filesystem::path source, std::filesystem::path target);

namespace detail {
/// Parses XML text into `doc`; a parse error raises std::runtime_error with its description.
void ParseXml(std::string_view text, XmlDocument& doc);
} // namespace detail

} // namespace Nimbrel::Utilities::Utils
