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
