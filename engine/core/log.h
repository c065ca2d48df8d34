#pragma once
// The engine's log: lines go to stderr, and to any capture sinks that tests or tools install.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line);     // an ordinary line
    static void Warning(std::string_view line);  // something went wrong but work goes on
    static void Error(std::string_view line);    // an operation failed
    static void Write(LogLevel level, std::string_view line);

    static void SetQuiet(bool quiet);  // stop echoing to stderr (captures still receive lines)

    // Records every line written while it lives; thread safe. Captures nest.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<std::string> Lines() const;          // the lines so far, in order
        bool Contains(std::string_view fragment) const;  // some line contains the fragment
        void Clear();

    private:
        friend class Log;
        mutable std::mutex mutex;
        std::vector<std::string> lines;
    };
};

}  // namespace engine
