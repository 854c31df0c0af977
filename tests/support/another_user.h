#pragma once
// Runs part of a test as a user who owns none of its files, so that a folder closed with mode
// 000 is closed to it even when the tests run as root, who may enter any folder.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

inline constexpr uid_t kNobody = 65534;  // Debian's `nobody`, and its group `nogroup`

// Runs f in a child process, which first becomes `nobody` when this process is root, and gives
// the strings f returned there. A child that cannot become nobody, throws or dies fails the
// test and gives {}.
inline std::vector<std::string> asAnotherUser(const std::function<std::vector<std::string>()>& f) {
    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe to the child";
        return {};
    }
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const bool become = geteuid() == 0;
        if (become && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        if (getuid() == 0 || geteuid() == 0) _exit(2);
        std::string said;
        try {
            for (const std::string& s : f()) said += std::to_string(s.size()) + ':' + s;
        } catch (...) {
            _exit(3);
        }
        for (std::size_t at = 0; at < said.size();) {
            const ssize_t n = write(ends[1], said.data() + at, said.size() - at);
            if (n <= 0) _exit(4);
            at += std::size_t(n);
        }
        _exit(0);  // no destructors, no test-framework ending: the parent's own are not the child's
    }
    close(ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the child as another user did not end well (status " << status
                      << "; 2: it could not become nobody, 3: it threw)";
        return {};
    }
    std::vector<std::string> out;
    for (std::size_t at = 0; at < said.size();) {
        const std::size_t colon = said.find(':', at);
        const std::size_t length = std::stoul(said.substr(at, colon - at));
        out.push_back(said.substr(colon + 1, length));
        at = colon + 1 + length;
    }
    return out;
}

}  // namespace testing_support
