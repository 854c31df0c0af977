#include "runtime/sdl/renderer_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

#include "runtime/sdl/sdl_canvas.h"

namespace rt::sdl {

namespace {

constexpr int kWaitMillis = 5000;

const char* orEmpty(const char* s) { return s ? s : ""; }

// Hands the answer over whole or not at all, then ends the child at once: none of the
// parent's exit handlers run (they are its own) and the display frees what it made.
[[noreturn]] void answer(int fd, const std::string& said) {
    for (std::string_view rest = said; !rest.empty();) {
        const ssize_t n = write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(std::size_t(n));
    }
    _exit(0);
}

// The look itself, in the child: a hidden window like the game's and SDL's first offer for it.
[[noreturn]] void look(int fd) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) answer(fd, "");
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow("Zeppik", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kFieldWidth,
                                          kFieldHeight, flags);
    RendererPtr renderer = window ? offeredRenderer(window) : nullptr;
    answer(fd, renderer ? toLines(describe(renderer.get())) : "");
}

}  // namespace

bool worthALook(std::string_view videoDriver, std::string_view chosenRenderer) {
    return chosenRenderer.empty() && videoDriver != "dummy" && videoDriver != "offscreen";
}

std::string toLines(const OfferedRenderer& o) { return o.renderer + '\n' + o.glRenderer + '\n' + o.glVendor + '\n'; }

std::optional<OfferedRenderer> fromLines(const std::string& said) {
    OfferedRenderer o;
    std::string* fields[] = {&o.renderer, &o.glRenderer, &o.glVendor};
    std::size_t from = 0;
    for (std::string* f : fields) {
        const std::size_t end = said.find('\n', from);
        if (end == std::string::npos) return std::nullopt;
        *f = said.substr(from, end - from);
        from = end + 1;
    }
    if (from != said.size() || o.renderer.empty()) return std::nullopt;
    return o;
}

RendererProbe::RendererProbe() {
    if (!worthALook(orEmpty(SDL_getenv("SDL_VIDEODRIVER")), orEmpty(SDL_GetHint(SDL_HINT_RENDER_DRIVER)))) return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;  // what the look may start holds no end
    pid_ = fork();
    if (pid_ == 0) {
        close(ends[0]);
        look(ends[1]);
    }
    close(ends[1]);
    if (pid_ < 0) close(ends[0]);
    else fd_ = ends[0];
}

RendererProbe::~RendererProbe() { end(); }

void RendererProbe::end() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (pid_ > 0) {
        kill(pid_, SIGKILL);  // gone already when it has answered
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

std::optional<OfferedRenderer> RendererProbe::take() {
    if (fd_ < 0) return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMillis);
    std::string said;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd_, POLLIN, 0};
        if (left <= 0) break;
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buf[512];
        const ssize_t n = read(fd_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        said.append(buf, std::size_t(n));
    }
    end();
    return fromLines(said);
}

}  // namespace rt::sdl
