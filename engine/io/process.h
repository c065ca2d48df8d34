#pragma once
// Process: a program run from an argument vector, never through a shell, with its standard input
// at /dev/null (it can never wait for an answer) and its output captured; and how it ended.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// How a finished process ended.
struct ProcessExit {
    int exitCode = -1;   // the exit status when it exited, else -1
    int signal = 0;      // the signal that ended it, else 0
    std::string output;  // standard output and error together, the first OUTPUT_LIMIT bytes

    bool Succeeded() const { return signal == 0 && exitCode == 0; }
    std::string Describe() const;  // "exit status 2" or "killed by signal 9"
};

class Process {
public:
    static constexpr std::size_t OUTPUT_LIMIT = 16 * 1024;

    // Starts `program` (a path, not looked up in PATH) with argv[0] = program and then `args`.
    // std::system_error naming the program when it cannot be started (missing, not executable).
    static Process Start(const std::filesystem::path& program,
                         const std::vector<std::string>& args);
    // Start, then Wait.
    static ProcessExit Run(const std::filesystem::path& program,
                           const std::vector<std::string>& args);

    Process(Process&& other) noexcept;
    Process& operator=(Process&&) = delete;
    Process(const Process&) = delete;
    ~Process();  // a process never waited for is killed and reaped

    pid_t Pid() const { return pid; }
    bool Running();      // it has not ended yet (an ended process is reaped; Wait reports it)
    ProcessExit Wait();  // reads its output to the end, then reaps it; once only
    void Kill();         // SIGKILL; Wait still reaps it

private:
    Process(pid_t child, int outputFd) : pid(child), output(outputFd) {}

    pid_t pid = -1;
    int output = -1;     // read end of the pipe holding the child's standard output and error
    bool ended = false;  // reaped by Running; `endStatus` holds how it ended
    int endStatus = 0;
};

}  // namespace engine
