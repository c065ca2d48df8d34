/*
 * Formats each line once with its level prefix, then hands it to stderr and to every registered
 * capture under one lock, so all of them see the same order. Captures register on construction and
 * unregister on destruction.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

// Guards the capture list and the output. Where both locks are needed, this one is taken before a
// capture's own mutex.
std::mutex sinkMutex;
std::vector<Log::Capture*> captures;
std::atomic<bool> quietOutput{false};

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::SetQuiet(bool quiet) { quietOutput = quiet; }

void Log::Write(LogLevel level, std::string_view line) {
    std::string text = std::string(Prefix(level)) + std::string(line);
    std::lock_guard lock(sinkMutex);
    if (!quietOutput) std::fprintf(stderr, "%s\n", text.c_str());
    for (Capture* capture : captures) {
        std::lock_guard captureLock(capture->mutex);
        capture->lines.push_back(text);
    }
}

Log::Capture::Capture() {
    std::lock_guard lock(sinkMutex);
    captures.push_back(this);
}

Log::Capture::~Capture() {
    // Waits for a write in progress, so no line reaches a capture after it is gone.
    std::lock_guard lock(sinkMutex);
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> Log::Capture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

// Matches within single lines, prefix included; text spanning two lines is not found.
bool Log::Capture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void Log::Capture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

}  // namespace engine
