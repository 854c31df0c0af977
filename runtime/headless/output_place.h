#pragma once
#include <sys/types.h>

#include <string>

namespace rt::headless {

// Where a write to a path would land, found without writing anything: the file it names
// once every link on the way is followed, the last one too, even when it points at a file
// that is not there yet (which the write would make).
struct Place {
    bool exists = false;  // the file is there, known by its device and inode
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;  // for a file not there yet: the absolute path it would be made at
    int fault = 0;     // the errno that a write would fail with, 0 when it can be written
};

// Follows the path as opening it for writing would, up to 40 links (a loop is ELOOP).
// A fault is a folder on the way that is missing or no folder, a folder that cannot be
// written, a file that cannot be written or that is a folder.
Place placeOf(const std::string& path);

// The file standard output goes to (a pipe, a terminal, a redirected file); none when it is closed.
Place standardOutput();

// Whether writes to the two would land in one file.
bool oneFile(const Place& a, const Place& b);

}  // namespace rt::headless
