/*
 * Renders tunes and encodes sound by running command-line programs on files in a temporary folder.
 * RenderTune turns notation into MIDI, takes the loop's length from that, plays it to raw floats
 * and folds what rings on past the loop into its start. EncodeOgg writes 16-bit values and reads
 * back the encoded file. Each call makes its own Workbench, so calls in parallel share no working
 * files, and the folder is removed on a throw as well.
 */
#include "bake/sound/sound_tools.h"

#include "bake/file_io.h"
#include "bake/sound/midi_length.h"
#include "engine/core/format.h"
#include "engine/core/origin.h"
#include "engine/core/text_tools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace wenla {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// A temporary folder, and the programs that are run on its files.
class Workbench {
public:
    Workbench() {
        std::string pattern = std::filesystem::temp_directory_path() / "wenla-sound-XXXXXX";
        // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error(Format("cannot make a temporary folder: {}", std::strerror(errno)));
        }
        folder_ = pattern;
    }
    // A copy would remove the folder while the other object still used it.
    Workbench(const Workbench&) = delete;
    ~Workbench() {
        // Taking an error code keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string PathOf(std::string_view name) const { return folder_ / name; }

    std::string Read(std::string_view name) const {
        std::optional<std::string> bytes = ReadFileIfAny(PathOf(name));
        if (!bytes) {
            throw std::runtime_error(Format("no {} was made", name));
        }
        return std::move(*bytes);
    }

    /// Returns what the program printed. No shell is involved.
    std::string Run(std::vector<std::string> words) const {
        // These point into `words`, which must stay unchanged until the program has been started.
        // The null at the end marks where the list stops.
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);

        const std::string logPath = PathOf("log");
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, logPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        // Has to come after standard output is opened on the log; the other way round, errors
        // would go to the baker's own output.
        posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int error =
            posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&streams);
        if (error != 0) {
            throw std::runtime_error(Format("cannot run {}: {}", words.front(), std::strerror(error)));
        }

        int status = 0;
        // A signal can interrupt the wait. Without another try `status` would still be 0 and pass
        // for success.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // The raw status is 0 only for a normal exit with code 0, so a program killed by a signal
        // counts as failed too.
        if (status != 0) {
            throw std::runtime_error(Format("{} failed: {}", words.front(), Trim(Read("log"))));
        }
        return Read("log");
    }

private:
    std::filesystem::path folder_;
};

/// abc2midi succeeds whatever it finds. Its warnings count too: a bar of the wrong length spoils the loop.
void ThrowFirstComplaint(const std::string& log, std::string_view path) {
    constexpr std::string_view kPlace = " in line-char ";
    for (const std::string& line : Split(log, '\n')) {
        if (const size_t place = line.find(kPlace); place != std::string::npos) {
            const std::string rest = line.substr(place + kPlace.size());
            throw ContentError(Origin(path, ParseInt(rest.substr(0, rest.find('-'))).value_or(0)),
                               Trim(rest.substr(rest.find(':') + 1)));
        }
    }
}

} // namespace

Samples RenderTune(std::string_view notation, std::string_view path) {
    const Workbench bench;
    ReplaceFile(bench.PathOf("tune.abc"), notation);
    ThrowFirstComplaint(bench.Run({"abc2midi", bench.PathOf("tune.abc"), "-o", bench.PathOf("tune.mid")}),
                        path);
    const size_t loopFrames = FramesIn(MidiSeconds(bench.Read("tune.mid")));
    // Also keeps FoldIntoLoop from taking a remainder by 0.
    if (loopFrames == 0) {
        throw std::runtime_error("the tune has no notes");
    }
    if (!std::filesystem::exists(kSoundFont)) {
        throw std::runtime_error(Format("the sound font {} is not installed", kSoundFont));
    }

    // It plays on until the last note has died away. "-f" keeps the user's own settings out of it.
    bench.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o",
               "synth.reverb.room-size=0.55", "-r", std::to_string(kBakedSampleRate), "-T", "raw", "-O",
               "float", "-F", bench.PathOf("tune.raw"), kSoundFont, bench.PathOf("tune.mid")});
    const std::string raw = bench.Read("tune.raw");
    // The raw file has no header: it is left and right floats in turn, 8 bytes a frame, at the
    // rate passed above.
    Samples tune{2, std::vector<float>(raw.size() / sizeof(float))};
    std::memcpy(tune.values.data(), raw.data(), tune.values.size() * sizeof(float));
    FoldIntoLoop(tune, loopFrames);
    return tune;
}

std::string EncodeOgg(const Samples& sound, int quality) {
    std::vector<std::int16_t> whole;
    for (const float value : sound.values) {
        // Clamped first, since a value beyond full scale would not fit in 16 bits. 0.5 becomes
        // 16384, and -1 becomes -32767.
        whole.push_back(static_cast<std::int16_t>(
            std::lround(std::clamp(value, -1.f, 1.f) * std::numeric_limits<std::int16_t>::max())));
    }
    const Workbench bench;
    ReplaceFile(bench.PathOf("sound.raw"),
                {reinterpret_cast<const char*>(whole.data()), whole.size() * sizeof(std::int16_t)});
    // Raw input says nothing of its channels or rate, so both are passed. The set serial number
    // keeps the bytes the same from run to run.
    bench.Run({"oggenc", "--quiet", "--raw", "--raw-chan", std::to_string(sound.channels), "--raw-rate",
               std::to_string(kBakedSampleRate), "--quality", std::to_string(quality), "--serial", "1", "-o",
               bench.PathOf("sound.ogg"), bench.PathOf("sound.raw")});
    return bench.Read("sound.ogg");
}

} // namespace wenla
