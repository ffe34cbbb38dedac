/// Where things lie on this computer.
#pragma once

#include "engine/device/platform.h"
#include "hosts/native/sqlite_settings.h"

#include <filesystem>

namespace wenla {

std::filesystem::path ProgramFile();
/// The baked game: beside the programs in a build, under share/ once installed. Both are found from the
/// program's own place, so a build or an installed game may be moved anywhere.
std::filesystem::path DefaultContentFolder();
/// One of the small sets of content that tests bake.
std::filesystem::path FixtureContentFolder(std::string_view name);

/// Throws, with a sentence for the player, when the data folder is taken or cannot be used.
PlatformStorage OpenStorage(const std::filesystem::path& data, const std::filesystem::path& content,
                            SqliteSettings::Survives survives);

/// A fresh folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    /// Takes over one that exists.
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace wenla
