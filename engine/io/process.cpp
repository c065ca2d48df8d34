/*
 * Runs a child program with its output tied to a pipe and turns its wait status into a
 * ProcessExit. Start hands the pipe's read end and the child's pid to a Process, which owns both;
 * Wait drains the pipe before reaping. A child may be reaped only once, so Running records that in
 * ended and endStatus for Wait to use later.
 */
#include "engine/io/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/platform.h"

namespace engine {

std::string ProcessExit::Describe() const {
    if (signal != 0) return "killed by signal " + std::to_string(signal);
    return "exit status " + std::to_string(exitCode);
}

Process Process::Start(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::array<int, 2> pipeFds{};
    // Close-on-exec keeps other children from inheriting the write end, which would hold back the
    // end of file Wait reads for.
    if (::pipe2(pipeFds.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot start " + program.string() + ": no pipe");
    }
    std::vector<std::string> argv;
    argv.reserve(args.size() + 1);
    argv.push_back(program.string());
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t child = -1;
    const int error = SpawnProcess(program, std::move(argv), pipeFds[1], child);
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
    // The emptied source no longer owns the child or the pipe, so its destructor neither kills nor
    // closes.
    other.pid = -1;
    other.output = -1;
}

Process::~Process() {
    // A reaped pid may already belong to another process, so it must not be signalled.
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
    while ((done = ::waitpid(pid, &endStatus, WNOHANG)) < 0 && errno == EINTR) {
    }
    // WNOHANG makes waitpid return 0 while the child still runs, and its pid once it has been
    // reaped.
    if (done == pid) ended = true;
    return !ended;
}

ProcessExit Process::Wait() {
    ProcessExit result;
    if (pid <= 0) throw std::logic_error("Process::Wait: no process to wait for");
    // Drain the pipe to its end (the child may block on a full pipe), keeping the first bytes.
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(output, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // With 16000 bytes kept, room is 384, so a read of 4096 adds 384; later reads add nothing
        // but still empty the pipe.
        const std::size_t room = OUTPUT_LIMIT - std::min(OUTPUT_LIMIT, result.output.size());
        result.output.append(buffer.data(), std::min(room, static_cast<std::size_t>(got)));
    }
    ::close(output);
    output = -1;
    if (!ended) {
        pid_t done = -1;
        while ((done = ::waitpid(pid, &endStatus, 0)) < 0 && errno == EINTR) {
        }
        if (done < 0) {
            const int error = errno;
            pid = -1;
            throw std::system_error(error, std::generic_category(), "cannot wait for process");
        }
    }
    // Clearing pid makes a second Wait throw and leaves the destructor nothing to reap.
    pid = -1;
    ended = true;
    if (WIFEXITED(endStatus)) result.exitCode = WEXITSTATUS(endStatus);
    if (WIFSIGNALED(endStatus)) result.signal = WTERMSIG(endStatus);
    return result;
}

}  // namespace engine
