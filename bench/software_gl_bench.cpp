// The title screen on OpenGL drawn in software (Mesa's llvmpipe, forced with
// SDL_RENDER_DRIVER=opengl: what the game drew with there before it chose for itself) against
// the renderer the game chooses itself (SDL's software renderer there): the processor time and
// the peak memory of the whole process over the same frames, each run a process of its own,
// the two in turn. Needs a display whose OpenGL is drawn in software, such as Xvfb's:
//   xvfb-run -a build/release/bench/zeppik_bench --benchmark_filter=TitleScreen
// Elsewhere it stops with a note. Counters: each side's median cores (processor seconds a
// second) and peak MiB, and the ratios OpenGL over the game's choice, median of the pairs.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/median.h"

extern char** environ;

namespace {

struct Run {
    bool ran = false;
    double cpu = 0, wall = 0, peakMiB = 0;
    std::string said;  // its stderr
};

// The environment less SDL_RENDER_DRIVER, with it set to `driver` unless that is null.
std::vector<std::string> environmentWith(const char* driver) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_RENDER_DRIVER=", 18) != 0) env.emplace_back(*e);
    if (driver) env.push_back(std::string("SDL_RENDER_DRIVER=") + driver);
    return env;
}

Run titleScreen(const char* driver, long frames) {
    Run run;
    char said[] = "/tmp/zeppik_title_screen_XXXXXX";
    const int fd = mkstemp(said);
    if (fd < 0) return run;
    close(fd);
    std::vector<std::string> env = environmentWith(driver);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = ZEPPIK_TITLE_SCREEN, count = std::to_string(frames);
    char* argv[] = {program.data(), count.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, said, O_WRONLY | O_TRUNC, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned && wait4(pid, &status, 0, &usage) == pid) {
        run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        run.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        run.peakMiB = double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
        run.ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::ostringstream text;
    text << std::ifstream(said).rdbuf();
    run.said = text.str();
    unlink(said);
    return run;
}

// Why the run does not show what it should, or "".
std::string faultOnGl(const Run& gl) {
    if (!gl.ran) return "the title screen did not run on OpenGL: " + gl.said;
    if (gl.said.find("OpenGL is drawn in software") == std::string::npos)
        return "OpenGL is not drawn in software here: run it under Xvfb";
    return "";
}
std::string faultOnOwn(const Run& own) {
    if (!own.ran) return "the title screen did not run: " + own.said;
    if (own.said.find("using SDL's software renderer") == std::string::npos)
        return "the game kept OpenGL drawn in software: " + own.said;
    return "";
}

void TitleScreenOnSoftwareGl(benchmark::State& state) {
    const long frames = long(state.range(0));
    std::vector<double> glCores, ownCores, glPeak, ownPeak, cpuRatio, peakRatio;
    for (auto _ : state) {
        const Run gl = titleScreen("opengl", frames);
        std::string fault = faultOnGl(gl);
        const Run own = fault.empty() ? titleScreen(nullptr, frames) : Run{};
        if (fault.empty()) fault = faultOnOwn(own);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        glCores.push_back(gl.cpu / gl.wall);
        ownCores.push_back(own.cpu / own.wall);
        glPeak.push_back(gl.peakMiB);
        ownPeak.push_back(own.peakMiB);
        cpuRatio.push_back(gl.cpu / own.cpu);
        peakRatio.push_back(gl.peakMiB / own.peakMiB);
    }
    state.counters["gl_cores"] = median(glCores);
    state.counters["own_cores"] = median(ownCores);
    state.counters["gl_MiB"] = median(glPeak);
    state.counters["own_MiB"] = median(ownPeak);
    state.counters["cpu_ratio"] = median(cpuRatio);
    state.counters["peak_ratio"] = median(peakRatio);
}
BENCHMARK(TitleScreenOnSoftwareGl)->Arg(600)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
