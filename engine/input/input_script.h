#pragma once
// InputScript: scripted input for headless runs and tests, one command a line (see README.md).
// Step, once per frame before Input::BeginFrame, runs the lines up to the next wait or
// screenshot; the app polls TakeScreenshot after the frame is drawn, so a screenshot shows the
// scene as the commands before it left it.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class VirtualPad;

class InputScript {
public:
    // Both throw std::runtime_error naming the file, and the line of a bad command.
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(std::string_view text, const std::string& fileName);

    void Step();            // this frame's commands, up to a wait or a screenshot, applied to Input
    bool Finished() const;  // every command has run and its wait is over
    int FrameCount() const;  // the frames a whole run of the script takes, at least 1
    std::vector<std::string> ScreenshotFiles() const;  // every file it will write, in order
    std::optional<std::string> TakeScreenshot();       // the oldest screenshot asked for, if any
    // An `expect` line: words for the game to check after the frame, with the line they came
    // from for its message.
    struct Expectation {
        std::string text;
        int line = 0;
    };
    std::optional<Expectation> TakeExpectation();  // the oldest one not yet checked, if any
    // An `await N WHAT` line holds the script for up to N frames until the game finds WHAT
    // holds: the game checks Awaited after each of them and ends the wait early by EndAwait;
    // when AwaitOver, that frame was the last one and WHAT never held.
    std::optional<Expectation> Awaited() const;
    bool AwaitOver() const;
    void EndAwait();
    // The script drives the virtual game controller (`pad` lines); it is attached to SDL at
    // the script's first frame, unplugged by `detach` and plugged in again by a later `pad`.
    bool UsesPad() const;

private:
    void Run(bool apply);  // Step, or without apply only the counting of frames
    VirtualPad& Pad();     // attached on first use

    enum class Op {
        Wait,
        Press,
        Hold,
        Release,
        Axis,
        Click,
        Touch,
        Drag,
        Scroll,
        Pinch,
        Focus,
        Screenshot,
        Expect,
        Await,
        PadAxis,
        PadButton,
        Detach,
        Background,
        Close
    };
    struct Command {
        Op op;
        int target = -1;  // Input's control or axis; Drag: the button, 2 for a finger
        int frames = 0;
        float value = 0;
        Vector2 point{0.0f};
        Vector2 to{0.0f};    // Drag: where it ends
        std::string file{};  // the screenshot's file, or the expectation's words
        int line = 0;
    };

    class Line;  // a line of the script being read into its Command (input_script.cpp)

    static void Drag(const Command& command);

    std::vector<Command> commands;
    std::size_t next = 0;
    int framesToWait = 0;  // frames still to skip before the next command
    std::deque<std::string> screenshots;
    std::deque<Expectation> expectations;
    std::optional<Expectation> awaited;  // while an `await` holds the script
    std::shared_ptr<VirtualPad> pad;     // shared by the copies that count frames
};

}  // namespace engine
