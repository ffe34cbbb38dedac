/*
 * Reads the command line into options, runs the game until its window closes, and turns the
 * outcome into an exit code. Main does the work and lets errors through as exceptions; main prints
 * them to stderr and picks the code.
 */
#include "engine/core/format.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/user_folders.h"
#include "hosts/native/folders.h"

#include <cstdio>

namespace wenla {
namespace {

constexpr const char* kHelp = R"(Usage: wenla [OPTION]...

A dress-up and beauty-salon game, played by touch or with the mouse. F11 fills the screen.

  --data DIR          where the game is saved ({})
  --size WxH          the window's size
  --content DIR       baked content to play, in place of the game's own
  --device KEY=VALUE  replaces what the computer reports: language=es, development=true,
                      content-url=URL (download the salons from there), online, store, consent
  --help              shows this text
)";

// Differs from EXIT_FAILURE, so a script can tell a mistyped command from a game that could not
// start.
constexpr int kBadUsage = 2;

int Main(Arguments arguments) {
    DesktopOptions options{UserDataFolder(), DefaultContentFolder(), {}, {}};
    // Options are read from left to right. A repeated --data, --content or --size replaces the
    // earlier one, while each --device adds to the list.
    while (!arguments.IsEmpty()) {
        const std::string option = arguments.Take("an option");
        if (option == "--help" || option == "-h") {
            // Shows the default folder, even when --data came before --help.
            std::fputs(Format(kHelp, UserDataFolder().string()).c_str(), stdout);
            return EXIT_SUCCESS;
        }
        if (option == "--data") {
            options.data = arguments.Take("the data folder");
        } else if (option == "--content") {
            options.content = arguments.Take("the content folder");
        } else if (option == "--size") {
            options.size = arguments.TakeSize();
        } else if (option == "--device") {
            options.device.push_back(arguments.TakeKeyValue());
        } else {
            throw UsageError(Format("'{}' is not an option", option));
        }
    }
    // The host is a temporary, so it is torn down before the success code is returned.
    DesktopHost(options).Run();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace wenla

int main(int count, char** words) {
    try {
        // Skips the first word, the program's own name.
        return wenla::Main(wenla::Arguments({words + 1, words + count}));
    } catch (const wenla::UsageError& error) {
        std::fprintf(stderr, "wenla: %s; see --help\n", error.what());
        return wenla::kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
