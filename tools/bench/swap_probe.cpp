// Loaded into a program ahead of SDL, it notes when the program first shows a picture: the wall clock at its
// first swap, in seconds, is written to the file that WENLA_FIRST_PICTURE names. The count of swaps so far is
// kept in the file that WENLA_SWAPS names, for the frames drawn in a while.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

FILE* OpenNamed(const char* variable) {
    const char* name = std::getenv(variable);
    return name ? std::fopen(name, "w") : nullptr;
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static long long swaps = 0;
    swap(window);
    if (++swaps == 1) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        if (FILE* file = OpenNamed("WENLA_FIRST_PICTURE")) {
            std::fprintf(file, "%lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
            std::fclose(file);
        }
    }
    if (FILE* file = OpenNamed("WENLA_SWAPS")) {
        std::fprintf(file, "%lld\n", swaps);
        std::fclose(file);
    }
}
