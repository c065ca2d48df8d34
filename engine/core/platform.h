#pragma once
// The one bridge between the two C++ libraries the code builds with: the desktop's libstdc++ and
// the web's libc++ 13 (emscripten 3.1.6). Each name here is the standard call where the library
// has it and a stand-in where it does not; nothing else in the code asks which library it has.

#include <sys/types.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif
#if __has_include(<bit>)
#include <bit>
#endif

namespace engine {

// Relaxed loads and stores of a plain 16-bit value that other threads read and write at once
// (a chunk's cells): std::atomic_ref where the library has it, else the compiler's own atomic
// builtins, which are what it is made of.
//
// wasm has no relaxed atomics: each atomic access is sequentially consistent and checked for
// alignment, and V8 makes an atomic store an exchange on x86 (some 17 times a plain store's
// cost). There both are volatile: one plain aligned 16-bit load or store, which the compiler may
// neither split, merge, repeat nor drop, and which wasm's memory model defines under a race
// without tearing; relaxed asks nothing more.
inline std::uint16_t LoadRelaxed(std::uint16_t& value) {
#if defined(__wasm__)
    return *static_cast<volatile std::uint16_t*>(&value);
#elif defined(__cpp_lib_atomic_ref)
    return std::atomic_ref<std::uint16_t>(value).load(std::memory_order_relaxed);
#else
    return __atomic_load_n(&value, __ATOMIC_RELAXED);
#endif
}
inline void StoreRelaxed(std::uint16_t& value, std::uint16_t stored) {
#if defined(__wasm__)
    *static_cast<volatile std::uint16_t*>(&value) = stored;
#elif defined(__cpp_lib_atomic_ref)
    std::atomic_ref<std::uint16_t>(value).store(stored, std::memory_order_relaxed);
#else
    __atomic_store_n(&value, stored, __ATOMIC_RELAXED);
#endif
}

// Coroutine support: std:: in C++20 libraries, std::experimental:: in libc++ 13.
#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

// Symmetric transfer: an await_suspend declared to return Transfer ends with
// `return TransferTo(next);` to hand control to the coroutine `next`. That is a tail call, which
// wasm has only as an optional feature (and clang 14 miscompiles a tail call that passes a small
// struct by value): there `next` is resumed from inside await_suspend instead, one stack level
// deeper per routine waiting on another.
#if defined(__wasm__) && !defined(__wasm_tail_call__)
using Transfer = void;
inline void TransferTo(coro::coroutine_handle<> next) { next.resume(); }
#else
using Transfer = coro::coroutine_handle<>;
inline Transfer TransferTo(coro::coroutine_handle<> next) { return next; }
#endif

// std::bit_cast.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

// Floating std::from_chars (general format, no leading space or '+'); libc++ 13 has only the
// integer ones.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// std::from_chars for every arithmetic type.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return FloatFromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

// The program runs in a browser's page: its storage is the browser's, its files come and go
// through the page, and its memory may be a phone's.
#if defined(__EMSCRIPTEN__)
inline constexpr bool IN_BROWSER = true;
#else
inline constexpr bool IN_BROWSER = false;
#endif

// The program is a process of the system: it can start other programs, and the kernel's limits
// (setrlimit) hold for it. Not in the browser.
inline constexpr bool HAS_PROCESSES = !IN_BROWSER;

// Renames `from` to `to` unless `to` exists; 0 or the errno of the failure (EEXIST when `to`
// exists; EINVAL or ENOSYS when the file system cannot rename without replacing).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// posix_spawn of `program` with `argv` (argv[0] included), standard input from /dev/null and
// standard output and error on `outputFd`: 0 and the child's pid, or the errno of the failure.
// Where no program can be started (the browser), always ENOSYS.
int SpawnProcess(const std::filesystem::path& program, std::vector<std::string> argv, int outputFd,
                 pid_t& child);

}  // namespace engine
