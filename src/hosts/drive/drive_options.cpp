/*
 * Reads a driven run's options word by word and can write them out again, so that another run can
 * be started alike. TakeOption handles one option per call and is called until it returns false;
 * ToWords gives words for it to read back. A new option must therefore be added to both.
 */
#include "hosts/drive/drive_options.h"

#include "engine/core/format.h"
#include "hosts/native/folders.h"

#include <charconv>

namespace wenla {
namespace {

std::uint64_t TakeSeed(Arguments& arguments) {
    const std::string word = arguments.Take("a seed");
    std::uint64_t seed = 0;
    // `from_chars` takes no sign or leading blank. It stops at the first character that is no
    // digit, so `12x` parses as 12 and only the check of `ptr` refuses it; a number beyond 64 bits
    // fails through `ec`.
    const auto parsed = std::from_chars(word.data(), word.data() + word.size(), seed);
    if (parsed.ec != std::errc() || parsed.ptr != word.data() + word.size()) {
        throw UsageError(Format("the seed '{}' is not a whole number", word));
    }
    return seed;
}

} // namespace

DateTime TakeTime(Arguments& arguments) {
    const std::string word = arguments.Take("a time");
    const std::optional<DateTime> time = DateTime::ParseIso(word);
    if (!time) {
        throw UsageError(Format("'{}' is not a time such as 2026-06-01T10:00:00", word));
    }
    return *time;
}

// A repeated `--device` or `--allow` adds to its list, while a repeat of another option with a
// value replaces the earlier one. False means that the word is for the caller to judge.
bool DriveOptions::TakeOption(Arguments& arguments) {
    if (arguments.TakeIf("--data")) {
        data = arguments.Take("the data folder");
    } else if (arguments.TakeIf("--content")) {
        content = arguments.Take("the content folder");
    } else if (arguments.TakeIf("--fixture")) {
        fixture = arguments.Take("the fixture's name");
    } else if (arguments.TakeIf("--size")) {
        size = arguments.TakeSize();
    } else if (arguments.TakeIf("--seed")) {
        seed = TakeSeed(arguments);
    } else if (arguments.TakeIf("--clock")) {
        clock = TakeTime(arguments);
    } else if (arguments.TakeIf("--device")) {
        device.push_back(arguments.TakeKeyValue());
    } else if (arguments.TakeIf("--allow")) {
        allowed.push_back(arguments.Take("the text to allow"));
    } else if (arguments.TakeIf("--list-frames")) {
        listFrames = true;
    } else {
        return false;
    }
    return true;
}

std::vector<std::string> DriveOptions::ToWords() const {
    std::vector<std::string> words = {"--data",    data.string(),
                                      "--content", content.string(),
                                      "--fixture", fixture,
                                      "--size",    Format("{}x{}", size.width, size.height),
                                      "--seed",    std::to_string(seed),
                                      "--clock",   clock.ToText()};
    for (const KeyValue& fact : device) {
        words.insert(words.end(), {"--device", fact.key + '=' + fact.value});
    }
    for (const std::string& text : allowed) {
        words.insert(words.end(), {"--allow", text});
    }
    if (listFrames) {
        words.emplace_back("--list-frames");
    }
    return words;
}

// A fixture wins over `content`, even when both are set.
std::filesystem::path DriveOptions::ContentFolder() const {
    if (!fixture.empty()) {
        return FixtureContentFolder(fixture);
    }
    return content.empty() ? DefaultContentFolder() : content;
}

} // namespace wenla
