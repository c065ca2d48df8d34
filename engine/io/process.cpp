/*
 * Runs a child program with its output going into a pipe and collects how it ended. Start builds
 * the pipe and spawns the child; the returned object then owns both the child and the read end.
 * Wait drains the pipe before reaping, while Running may reap earlier and keep the status for
 * Wait. A pid above 0 with ended false means there is still a child to reap, and the destructor
 * and Kill act only in that state.
 */
#include "engine/io/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace engine {

std::string ProcessExit::Describe() const {
    if (signal != 0) return "killed by signal " + std::to_string(signal);
    return "exit status " + std::to_string(exitCode);
}

namespace {

// Frees the spawn attributes whatever happens between their creation and the spawn.
struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

}  // namespace

Process Process::Start(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::array<int, 2> pipeFds{};
    // O_CLOEXEC closes the original descriptors in the child when the program starts. The copies
    // made by dup2 below do not carry the flag and stay open.
    if (::pipe2(pipeFds.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot start " + program.string() + ": no pipe");
    }
    SpawnActions spawn;
    posix_spawn_file_actions_addopen(&spawn.actions, 0, "/dev/null", O_RDONLY, 0);
    // Standard output and error share one pipe, so their text arrives in the order it was written.
    posix_spawn_file_actions_adddup2(&spawn.actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&spawn.actions, pipeFds[1], 2);

    std::vector<std::string> strings;
    strings.reserve(args.size() + 1);
    strings.push_back(program.string());
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken only once all strings are in place, since a growing vector could move
    // them. The strings are copies because argv wants writable char pointers.
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    pid_t child = -1;
    // posix_spawn returns the error number itself rather than setting errno. Right after it the
    // parent gives up its write end; while that stayed open, Wait would never see the end of the
    // pipe.
    const int error =
        posix_spawn(&child, program.c_str(), &spawn.actions, nullptr, argv.data(), environ);
    ::close(pipeFds[1]);
    if (error != 0) {
        ::close(pipeFds[0]);
        throw std::system_error(error, std::generic_category(), "cannot start " + program.string());
    }
    return Process(child, pipeFds[0]);
}

ProcessExit Process::Run(const std::filesystem::path& program,
                         const std::vector<std::string>& args) {
    return Start(program, args).Wait();
}

Process::Process(Process&& other) noexcept
    : pid(other.pid), output(other.output), ended(other.ended), endStatus(other.endStatus) {
    // Clearing both fields leaves the source's destructor with nothing to kill or close.
    other.pid = -1;
    other.output = -1;
}

Process::~Process() {
    // Once a child is reaped its pid may belong to another process, so it must not be signalled.
    // The wait after the kill keeps a zombie from staying behind.
    if (pid > 0 && !ended) {
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (output >= 0) ::close(output);
}

void Process::Kill() {
    if (pid > 0 && !ended) ::kill(pid, SIGKILL);
}

bool Process::Running() {
    if (pid <= 0 || ended) return false;
    pid_t done = -1;
    // WNOHANG makes waitpid return 0 while the child lives, so done differs from pid and the
    // answer is true.
    while ((done = ::waitpid(pid, &endStatus, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (done == pid) ended = true;
    return !ended;
}

ProcessExit Process::Wait() {
    ProcessExit result;
    // Each finished Wait sets pid to -1, so a second call lands here, as does one on a moved-from
    // object.
    if (pid <= 0) throw std::logic_error("Process::Wait: no process to wait for");
    // Drain the pipe to its end (the child may block on a full pipe), keeping the first bytes.
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(output, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // Once 16384 bytes are kept the room is 0, and later data is read but dropped, so the
        // child can go on writing.
        const std::size_t room = OUTPUT_LIMIT - std::min(OUTPUT_LIMIT, result.output.size());
        result.output.append(buffer.data(), std::min(room, static_cast<std::size_t>(got)));
    }
    ::close(output);
    output = -1;
    // A child already reaped by Running cannot be waited for again; its status is in endStatus.
    if (!ended) {
        pid_t done = -1;
        while ((done = ::waitpid(pid, &endStatus, 0)) < 0 && errno == EINTR) {
        }
        if (done < 0) {
            const int error = errno;
            // Cleared before throwing so that the destructor does not signal or wait for this pid
            // again.
            pid = -1;
            throw std::system_error(error, std::generic_category(), "cannot wait for process");
        }
    }
    pid = -1;
    ended = true;
    // An exit and a signal exclude each other, so the field that does not apply keeps its default,
    // -1 or 0.
    if (WIFEXITED(endStatus)) result.exitCode = WEXITSTATUS(endStatus);
    if (WIFSIGNALED(endStatus)) result.signal = WTERMSIG(endStatus);
    return result;
}

}  // namespace engine
