/// How a driven run begins: the drive host's command line.
#pragma once

#include "engine/core/date_time.h"
#include "hosts/common/arguments.h"

#include <filesystem>

namespace wenla {

struct DriveOptions {
    /// Empty for a fresh temporary folder.
    std::filesystem::path data;
    /// Empty for the game's own.
    std::filesystem::path content;
    /// A test's content, in place of `content`.
    std::string fixture;
    PixelSize size{1080, 1920};
    std::uint64_t seed = 1;
    DateTime clock = DateTime::From({.year = 2026, .month = 6, .day = 1, .hour = 10}).value();
    std::vector<KeyValue> device;
    /// Errors of the game's log that contain one of these are no failure.
    std::vector<std::string> allowed;
    /// Each frame lists its picture, as a window's would, though it is drawn only for a shot.
    bool listFrames = false;

    /// Reads the next option, or returns false when the next word is none of these.
    bool TakeOption(Arguments& arguments);
    /// The words that `TakeOption` would read back as this.
    std::vector<std::string> ToWords() const;
    std::filesystem::path ContentFolder() const;
};

DateTime TakeTime(Arguments& arguments);

} // namespace wenla
