/*
 * Puts files in place by ordering flushes around a rename: the data reaches the disk first, then
 * the name changes, then the folder that holds the new name is flushed. Both renames share this
 * path through Sync and differ in what happens when the target exists. Failed flushes and renames
 * throw std::system_error built from errno.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/platform.h"

namespace engine {
namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

void Sync(const std::filesystem::path& path, int flags, const char* kind) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, std::string("cannot open ") + kind + " " + path.string());
    if (::fsync(fd) != 0) {
        // close may overwrite errno, so the reason fsync failed is kept first.
        const int error = errno;
        ::close(fd);
        ThrowErrno(error, std::string("cannot flush ") + kind + " " + path.string());
    }
    ::close(fd);
}

}  // namespace

void Files::SyncFile(const std::filesystem::path& file) { Sync(file, O_RDONLY, "file"); }

void Files::SyncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare file name such as "save.dat" is empty, which open would reject;
    // the current folder stands for it.
    Sync(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY, "folder");
}

void Files::RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Flushed before the rename, so the new name cannot reach the disk ahead of the contents.
    SyncFile(from);
    if (int error = RenameWithoutReplacing(from, to); error != 0) {
        // File systems without the no-replace flag: a hard link fails on an existing name too.
        if (error == EINVAL || error == ENOSYS) {
            if (::link(from.c_str(), to.c_str()) == 0) {
                ::unlink(from.c_str());
                error = 0;
            } else {
                error = errno;
            }
        }
        if (error != 0) ThrowErrno(error, "cannot rename " + from.string() + " to " + to.string());
    }
    SyncFolder(to.parent_path());
}

void Files::ReplaceDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    SyncFile(from);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        ThrowErrno(errno, "cannot rename " + from.string() + " to " + to.string());
    }
    SyncFolder(to.parent_path());
}

bool Files::CreateFreshFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0755) == 0) return true;
    // An existing file or link of that name also counts as already there, not only a folder.
    if (errno == EEXIST) return false;
    ThrowErrno(errno, "cannot create folder " + folder.string());
}

bool Files::RemoveQuietly(const std::filesystem::path& path) noexcept {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (!error) return true;
    // Building the message can itself throw, and an exception leaving a noexcept function would
    // end the program.
    try {
        Log::Warning("cannot remove " + path.string() + ": " + error.message());
    } catch (...) {
    }
    return false;
}

}  // namespace engine
