#include "runtime/headless/output_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>

namespace rt::headless {

namespace fs = std::filesystem;

namespace {
// As many links as the kernel follows in one lookup before it says ELOOP.
constexpr int kMaxLinks = 40;

Place failing(int why) {
    Place p;
    p.fault = why;
    return p;
}

// A file that is there; writing into a folder fails.
Place found(const struct stat& st) {
    Place p;
    p.exists = true;
    p.device = st.st_dev;
    p.inode = st.st_ino;
    if (S_ISDIR(st.st_mode)) p.fault = EISDIR;
    return p;
}

// Walks a path that leads to no file, part by part and link by link, to the absolute path
// the file would be made at; or says why no file can be made there.
Place landing(const std::string& path) {
    std::error_code ec;
    const fs::path whole = fs::absolute(path, ec).relative_path();
    if (ec) return failing(ec.value());
    std::deque<fs::path> rest(whole.begin(), whole.end());
    fs::path at = "/";  // a folder, every link on the way to it followed
    int links = 0;
    while (!rest.empty()) {
        const fs::path part = rest.front();
        rest.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at.parent_path();
            continue;
        }
        const fs::path next = at / part;
        struct stat st;
        if (::lstat(next.c_str(), &st) != 0) {
            if (errno != ENOENT || !rest.empty()) return failing(errno);
            Place p;
            p.path = next.string();
            return p;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks) return failing(ELOOP);
            const fs::path target = fs::read_symlink(next, ec);
            if (ec) return failing(ec.value());
            // A relative link is read from its own folder, which is `at`.
            if (target.is_absolute()) at = "/";
            const fs::path parts = target.relative_path();
            rest.insert(rest.begin(), parts.begin(), parts.end());
            continue;
        }
        if (rest.empty()) return found(st);  // made since it was looked for
        if (!S_ISDIR(st.st_mode)) return failing(ENOTDIR);
        at = next;
    }
    return failing(EISDIR);  // the path ends on a folder ("..", ".")
}
}  // namespace

Place placeOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        Place p = found(st);
        if (!p.fault && ::access(path.c_str(), W_OK) != 0) p.fault = errno;
        return p;
    }
    if (errno != ENOENT) return failing(errno);
    Place p = landing(path);
    if (!p.exists && !p.fault && ::access(fs::path(p.path).parent_path().c_str(), W_OK) != 0) p.fault = errno;
    return p;
}

Place standardOutput() {
    struct stat st;
    if (::fstat(STDOUT_FILENO, &st) != 0) return {};
    Place p = found(st);
    p.fault = 0;  // it is open already: a write that fails says so at its frame
    return p;
}

bool oneFile(const Place& a, const Place& b) {
    if (a.exists || b.exists) return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
    return !a.path.empty() && a.path == b.path;
}

}  // namespace rt::headless
