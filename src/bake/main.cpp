/*
 * Runs a bake from the command line. The words become a CommandLine, which Run hands to
 * BakeContent; the result is then printed as errors or as a summary, with a list of sizes before
 * it if asked for. Progress and results go to stdout and errors to stderr, and the exit code tells
 * a failed bake from a misused command.
 */
#include "bake/bake_cache.h"
#include "bake/baker.h"
#include "bake/parallel.h"
#include "engine/core/text_tools.h"
#include "game/game_types.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace wenla {
namespace {

constexpr int kExitFailed = 1;
constexpr int kExitMisused = 2;
constexpr double kKiB = 1024;
constexpr double kMiB = kKiB * kKiB;

constexpr const char* kUsage = R"(Usage: wenla-bake CONTENT OUTPUT [OPTION]...
Checks the content folder and bakes it into packs and a catalogue.

  --remote DIR   put the packs that may be downloaded there, not in OUTPUT
  --cache DIR    keep baked files there (default: $WENLA_BAKE_CACHE, else ~/.cache/wenla/bake)
  --jobs N       use N threads (default: all cores)
  --sizes        list what each pack and each large file weighs
)";

struct CommandLine {
    BakeOptions options;
    bool listSizes = false;
};

/// None when it makes no sense.
std::optional<CommandLine> ReadCommandLine(const std::vector<std::string>& words) {
    CommandLine command;
    // Set before the words are read, so that --cache can override it.
    command.options.cache = BakeCache::DefaultFolder();
    std::vector<std::string> folders;
    // An option that takes a value consumes the next word with ++i, even one that starts with a
    // dash. Without a usable value, as in `--jobs many` or a final `--cache`, it falls through to
    // the dash test and the whole line is refused.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--sizes") {
            command.listSizes = true;
        } else if (words[i] == "--remote" && hasValue) {
            command.options.remoteOutput = words[++i];
        } else if (words[i] == "--cache" && hasValue) {
            command.options.cache = words[++i];
        } else if (words[i] == "--jobs" && hasValue && ParseInt(words[i + 1])) {
            // This takes effect at once for the whole process, which is fine as no job has started
            // yet. Zero or less counts as one thread.
            SetThreadCount(*ParseInt(words[++i]));
        } else if (words[i].starts_with('-')) {
            return std::nullopt;
        } else {
            folders.push_back(words[i]);
        }
    }
    if (folders.size() != 2) {
        return std::nullopt;
    }
    command.options.content = folders[0];
    command.options.output = folders[1];
    return command;
}

// Takes a copy, since it sorts the list. Packs come in order of name, and their files from large
// to small because the one sort is done before the loop over packs.
void ListSizes(std::vector<BakeResult::SourceSize> sources) {
    // Smaller files still count in their pack's total: one of 20479 bytes is added up but gets no
    // line, one of 20480 does.
    constexpr double kWorthListing = 20 * kKiB;
    std::map<std::string, double> packBytes;
    for (const BakeResult::SourceSize& source : sources) {
        packBytes[source.pack] += static_cast<double>(source.bytes);
    }
    std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.bytes > b.bytes; });
    for (const auto& [pack, bytes] : packBytes) {
        fmt::print("{:7.0f} KiB  {}\n", bytes / kKiB, pack);
        for (const BakeResult::SourceSize& source : sources) {
            if (source.pack == pack && static_cast<double>(source.bytes) >= kWorthListing) {
                fmt::print("{:11.0f} KiB  {}\n", static_cast<double>(source.bytes) / kKiB, source.path);
            }
        }
    }
}

void PrintSummary(const BakeResult& result, std::chrono::duration<double> took) {
    double builtIn = 0;
    double remote = 0;
    for (const BakeResult::SourceSize& source : result.sizes) {
        (source.remote ? remote : builtIn) += static_cast<double>(source.bytes);
    }
    fmt::print("Baked {} of {} files in {:.1f} s: {:.2f} MiB at first load, {:.2f} MiB on demand\n",
               result.bakedCount, result.sourceCount, took.count(), builtIn / kMiB, remote / kMiB);
}

// The command is taken by value because the progress callback is put into its options here.
int Run(CommandLine command) {
    const auto start = std::chrono::steady_clock::now();
    RegisterAllTypes();
    command.options.onProgress = [](std::size_t done, std::size_t count, const std::string& path) {
        fmt::print("[{}/{}] {}\n", done, count, path);
        // Output to a pipe is usually held back until a buffer fills; flushing shows each file as
        // it is reported.
        std::fflush(stdout);
    };
    const BakeResult result = BakeContent(command.options);
    if (!result.errors.empty()) {
        for (const std::string& error : result.errors) {
            // Joining an empty name adds a closing slash, so with the content folder `game` an
            // error that starts with `ui/a.yaml` is printed as `game/ui/a.yaml`.
            fmt::print(stderr, "{}{}\n", (command.options.content / "").string(), error);
        }
        fmt::print(stderr, "{} error{} in the content; nothing was written\n", result.errors.size(),
                   result.errors.size() == 1 ? "" : "s");
        return kExitFailed;
    }
    if (command.listSizes) {
        ListSizes(result.sizes);
    }
    PrintSummary(result, std::chrono::steady_clock::now() - start);
    return 0;
}

} // namespace
} // namespace wenla

int main(int argc, char** argv) {
    using namespace wenla;
    const std::vector<std::string> words(argv + 1, argv + argc);
    const std::optional<CommandLine> command = ReadCommandLine(words);
    if (!command) {
        // --help is not known to ReadCommandLine, which refuses it like any other unknown option.
        // Only when it is the sole word does the usage count as an answer, on stdout with exit
        // code 0.
        const bool asked = words == std::vector<std::string>{"--help"};
        std::fputs(kUsage, asked ? stdout : stderr);
        return asked ? 0 : kExitMisused;
    }
    try {
        return Run(*command);
    } catch (const std::exception& error) {
        fmt::print(stderr, "wenla-bake: {}\n", error.what());
        return kExitFailed;
    }
}
