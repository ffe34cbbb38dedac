// Loaded into a program ahead of SDL, it notes when the program first shows a picture: the wall clock at its
// first swap, in seconds, is written to the file that WENLA_FIRST_PICTURE names.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool shown = false;
    swap(window);
    if (!shown) {
        shown = true;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        if (const char* name = std::getenv("WENLA_FIRST_PICTURE")) {
            if (FILE* file = std::fopen(name, "w")) {
                std::fprintf(file, "%lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
                std::fclose(file);
            }
        }
    }
}
