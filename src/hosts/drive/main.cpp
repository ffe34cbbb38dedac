#include "hosts/drive/script_runner.h"

#include <cstdio>

namespace {

constexpr const char* kHelp = R"(Usage: wenla-drive [OPTION]... [SCRIPT]

Plays the game with no screen, by commands from SCRIPT or standard input, and answers each
with a line of JSON. docs/drive.md describes the commands.

  --data DIR          the save folder (a fresh temporary one unless told)
  --content DIR       baked content to play
  --fixture NAME      a test's content, baked from tests/fixtures/NAME
  --size WxH          the screen (1080x1920)
  --seed N            the random seed (1)
  --clock TIME        the wall clock at launch (2026-06-01T10:00:00)
  --device KEY=VALUE  what the platform reports: language, memory, api, id, development, store,
                      online, safe-area, consent, content-url, permissions, permission-answer,
                      gallery, platform
  --allow TEXT        errors in the game's log that contain TEXT are no failure
  --list-frames       lists every frame's picture, as a window does, so that `stats` counts it
)";

constexpr int kBadUsage = 2;

} // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The leak check at exit walks each thread's blocks of thread-local storage, and the renderer's and the sound
// library's, which are opened as the game runs, now and then leave it an entry that crashes the check itself.
// Our own code keeps nothing on the heap that only thread-local storage points to, so the check leaves those
// blocks out; what the C library holds for the libraries it opened is its own, and lives to the end.
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:add_to_global_resize\n";
}
#endif
#endif

int main(int count, char** words) {
    using namespace wenla;
    Arguments arguments({words + 1, words + count});
    if (arguments.TakeIf("--help") || arguments.TakeIf("-h")) {
        std::fputs(kHelp, stdout);
        return EXIT_SUCCESS;
    }
    try {
        return ScriptRunner(ScriptRunner::Start::From(std::move(arguments))).Run();
    } catch (const UsageError& error) {
        std::fprintf(stderr, "wenla-drive: %s; see --help\n", error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wenla-drive: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
