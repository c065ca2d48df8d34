/*
 * Supplies float parsing, a rename that refuses to replace and the start of a child process, with
 * the variant of each picked at compile time. Parsing goes to std::from_chars where the library
 * has its floating overloads, otherwise through one template over strtof or strtod that first
 * narrows what they accept. The file and process calls return failures as errno values; the
 * browser build swaps them for a look followed by a rename, and for a plain refusal.
 */
#include "engine/core/platform.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#if !defined(__EMSCRIPTEN__)
#include <spawn.h>
extern char** environ;
#endif

namespace engine {
namespace {

#if !defined(__cpp_lib_to_chars)
// strtod and strtof read what from_chars reads and more: leading space, a '+' and hexadecimal
// ("0x1p3", of which from_chars reads the "0" only).
template <class T, class Parse>
std::from_chars_result ParseFloat(const char* first, const char* last, T& value, Parse parse) {
    std::string_view text(first, static_cast<std::size_t>(last - first));
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    const std::string_view unsigned_part = text.substr(digits);
    // A second sign is refused here too: "--1" leaves "-1" after the first '-', which strtod alone
    // would not catch as from_chars does.
    const bool refused = unsigned_part.empty() || unsigned_part.front() == '+' ||
                         unsigned_part.front() == '-' || unsigned_part.front() == ' ' ||
                         (unsigned_part.front() >= '\t' && unsigned_part.front() <= '\r');
    if (refused) return {first, std::errc::invalid_argument};
    if (unsigned_part.starts_with("0x") || unsigned_part.starts_with("0X")) {
        // Cuts "-0x1p3" to "-0", so the result is minus zero and the returned pointer stops at the
        // 'x'.
        text = text.substr(0, digits + 1);
    }
    const std::string copy(text);  // strtod wants a terminated string
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so a stale ERANGE would fail a good
    // number.
    errno = 0;
    const T parsed = parse(copy.c_str(), &end);
    if (end == copy.c_str()) return {first, std::errc::invalid_argument};
    // The copy starts where the input does, so offsets carry over: "2.5kg" stops 3 characters in,
    // at the 'k'.
    const char* stop = first + (end - copy.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}
#endif

}  // namespace

#if defined(__cpp_lib_to_chars)
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return ParseFloat(first, last, value,
                      [](const char* s, char** end) { return std::strtof(s, end); });
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return ParseFloat(first, last, value,
                      [](const char* s, char** end) { return std::strtod(s, end); });
}
#endif

#if defined(__EMSCRIPTEN__)
// One process owns the browser's file system, so nothing can create `to` between the look and
// the rename.
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat existing {};
    // lstat does not follow links, so even a dangling link at `to` counts as existing.
    if (::lstat(to.c_str(), &existing) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SpawnProcess(const std::filesystem::path&, std::vector<std::string>, int, pid_t&) {
    return ENOSYS;
}
#else
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks and renames in one step, so no other process can create `to` in between.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                            : errno;
}

namespace {
// Frees the spawn attributes whatever happens between their creation and the spawn.
struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};
}  // namespace

int SpawnProcess(const std::filesystem::path& program, std::vector<std::string> argv, int outputFd,
                 pid_t& child) {
    SpawnActions spawn;
    posix_spawn_file_actions_addopen(&spawn.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, outputFd, 1);
    posix_spawn_file_actions_adddup2(&spawn.actions, outputFd, 2);
    // The pointers borrow argv's own buffers, so argv must stay unchanged until the spawn returns.
    std::vector<char*> pointers;
    for (std::string& s : argv) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    // `program` is used as a path, with no PATH search, and the error is the return value, not
    // errno.
    return posix_spawn(&child, program.c_str(), &spawn.actions, nullptr, pointers.data(), environ);
}
#endif

}  // namespace engine
