/// Whole files in and out, for the baker. Failures throw.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wenla {

/// None when there is no such file.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& path);

/// Whether the file exists and has exactly these bytes.
bool FileHolds(const std::filesystem::path& path, std::string_view bytes);

/// Makes its folders. Other processes, writers too, see the old file or the new one and nothing between.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace wenla
