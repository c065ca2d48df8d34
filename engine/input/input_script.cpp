#include "engine/input/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/input/virtual_pad.h"

namespace engine {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return words;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw std::runtime_error("input script " + file.string() + ": is a folder, not a file");
    }
    std::ifstream in(file);
    if (!in) throw std::runtime_error("input script " + file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

InputScript InputScript::Parse(std::string_view text, const std::string& fileName) {
    InputScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + why);
        };
        const auto expectWords = [&](std::size_t count, const char* form) {
            if (words.size() != count) fail(std::string("expected \"") + form + "\"");
        };
        const auto number = [&](std::string_view word) {
            const auto value = ParseNumber<float>(word);
            if (!value || !std::isfinite(*value))
                fail("not a number: \"" + std::string(word) + "\"");
            return *value;
        };
        const auto control = [&](const char* form) {
            expectWords(2, form);
            const int found = Input::FindControl(words[1]);
            if (found < 0) fail("unknown key or button \"" + std::string(words[1]) + "\"");
            return found;
        };

        Command command{};
        const std::string_view op = words[0];
        if (op == "wait") {
            expectWords(2, "wait FRAMES");
            const auto frames = ParseNumber<int>(words[1]);
            if (!frames || *frames < 0)
                fail("not a frame count: \"" + std::string(words[1]) + "\"");
            command = Command{.op = Op::Wait, .frames = *frames};
        } else if (op == "press") {
            command = Command{.op = Op::Press, .target = control("press KEY|BUTTON|mouseN")};
        } else if (op == "hold") {
            command = Command{.op = Op::Hold, .target = control("hold KEY|BUTTON|mouseN")};
        } else if (op == "release") {
            command = Command{.op = Op::Release, .target = control("release KEY|BUTTON|mouseN")};
        } else if (op == "axis") {
            // Axis names hold spaces ("Mouse X"): the value is the last word.
            if (words.size() < 2) fail("expected \"axis NAME VALUE\"");
            const auto span = [&](std::size_t first, std::size_t last) {
                return std::string_view(words[first].data(),
                                        words[last].end() - words[first].begin());
            };
            const std::string_view whole = span(1, words.size() - 1);
            if (Input::FindAxis(whole) >= 0)
                fail("axis \"" + std::string(whole) + "\" has no value");
            if (words.size() < 3) fail("expected \"axis NAME VALUE\"");
            const std::string_view name = span(1, words.size() - 2);
            const int axis = Input::FindAxis(name);
            if (axis < 0) fail("unknown axis \"" + std::string(name) + "\"");
            command = Command{.op = Op::Axis, .target = axis, .value = number(words.back())};
        } else if (op == "touch") {
            if (words.size() != 3 && words.size() != 4) fail("expected \"touch X Y [FRAMES]\"");
            int frames = 1;
            if (words.size() == 4) {
                const auto held = ParseNumber<int>(words[3]);
                if (!held || *held < 1) {
                    fail("not a frame count: \"" + std::string(words[3]) + "\"");
                }
                frames = *held;
            }
            command = Command{.op = Op::Touch,
                              .frames = frames,
                              .point = Vector2(number(words[1]), number(words[2]))};
        } else if (op == "click") {
            expectWords(3, "click X Y");
            command = Command{.op = Op::Click,
                              .target = Input::FindControl("mouse0"),
                              .point = Vector2(number(words[1]), number(words[2]))};
        } else if (op == "pad") {
            // The virtual game controller: pad STICK_OR_TRIGGER VALUE, or pad BUTTON 1|0.
            expectWords(3, "pad AXIS|BUTTON VALUE");
            std::string name(words[1]);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const float value = number(words[2]);
            if (const int axis = VirtualPad::AxisNamed(name.c_str()); axis >= 0) {
                command = Command{.op = Op::PadAxis, .target = axis, .value = value};
            } else if (const int button = VirtualPad::ButtonNamed(name.c_str()); button >= 0) {
                command = Command{.op = Op::PadButton, .target = button, .value = value};
            } else {
                fail("unknown pad stick, trigger or button \"" + std::string(words[1]) + "\"");
            }
        } else if (op == "expect") {
            // The game checks these; the script only hands the words on, after the frame.
            if (words.size() < 2) fail("expected \"expect WHAT ...\"");
            command =
                Command{.op = Op::Expect,
                        .file = std::string(words[1].data(), words.back().end() - words[1].begin()),
                        .line = lineNumber};
        } else if (op == "drag") {
            if (words.size() != 5 && words.size() != 6) {
                fail("expected \"drag X1 Y1 X2 Y2 [mouse0|mouse1|finger]\"");
            }
            int button = 0;
            if (words.size() == 6) {
                if (words[5] == "mouse1") {
                    button = 1;
                } else if (words[5] == "finger") {
                    button = 2;
                } else if (words[5] != "mouse0") {
                    fail("a drag is made with mouse0, mouse1 or finger, not \"" +
                         std::string(words[5]) + "\"");
                }
            }
            command = Command{.op = Op::Drag,
                              .target = button,
                              .point = Vector2(number(words[1]), number(words[2])),
                              .to = Vector2(number(words[3]), number(words[4]))};
        } else if (op == "scroll") {
            expectWords(4, "scroll X Y NOTCHES");
            command = Command{.op = Op::Scroll,
                              .value = number(words[3]),
                              .point = Vector2(number(words[1]), number(words[2]))};
        } else if (op == "pinch") {
            expectWords(4, "pinch X Y FACTOR");
            const float factor = number(words[3]);
            if (factor <= 0) fail("a pinch factor is above 0");
            command = Command{.op = Op::Pinch,
                              .value = factor,
                              .point = Vector2(number(words[1]), number(words[2]))};
        } else if (op == "focus") {
            expectWords(2, "focus up|down|left|right|press");
            static constexpr std::string_view MOVES[] = {"up", "down", "left", "right", "press"};
            const auto found = std::find(std::begin(MOVES), std::end(MOVES), words[1]);
            if (found == std::end(MOVES))
                fail("unknown focus move \"" + std::string(words[1]) + "\"");
            command =
                Command{.op = Op::Focus, .target = static_cast<int>(found - std::begin(MOVES))};
        } else if (op == "detach") {
            expectWords(1, "detach");
            command = Command{.op = Op::Detach};
        } else if (op == "screenshot") {
            expectWords(2, "screenshot FILE");
            command = Command{.op = Op::Screenshot, .file = std::string(words[1])};
        } else {
            fail("unknown command \"" + std::string(op) + "\"");
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

void InputScript::Step() { Run(true); }

VirtualPad& InputScript::Pad() {
    if (pad == nullptr) pad = std::make_shared<VirtualPad>();
    return *pad;
}

bool InputScript::UsesPad() const {
    return std::any_of(commands.begin(), commands.end(), [](const Command& command) {
        return command.op == Op::PadAxis || command.op == Op::PadButton;
    });
}

int InputScript::FrameCount() const {
    InputScript rest = *this;
    rest.next = 0;
    rest.framesToWait = 0;
    int frames = 0;
    do {
        rest.Run(false);
        ++frames;
    } while (!rest.Finished());
    return frames;
}

std::vector<std::string> InputScript::ScreenshotFiles() const {
    std::vector<std::string> files;
    for (const Command& command : commands) {
        if (command.op == Op::Screenshot) files.push_back(command.file);
    }
    return files;
}

void InputScript::Run(bool apply) {
    // Attached with the first frame, so that SDL has announced it and the input has opened it
    // before the first command moves it.
    if (apply && next == 0 && framesToWait == 0 && pad == nullptr && UsesPad()) Pad();
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    while (next < commands.size()) {
        const Command& command = commands[next++];
        if (!apply && command.op != Op::Wait && command.op != Op::Screenshot) continue;
        switch (command.op) {
            case Op::Wait:
                if (command.frames == 0) break;
                framesToWait = command.frames - 1;  // this frame is the first one waited
                return;
            case Op::Touch:  // a finger down at its point for its frames
                Input::SetScriptedFinger(command.point, command.frames);
                break;
            case Op::Click:  // a press of mouse 0 at its point
                Input::SetScriptedMousePosition(command.point);
                Input::AddScriptedPointerEvent(
                    {.kind = PointerEvent::Kind::Down, .position = command.point});
                Input::AddScriptedPointerEvent(
                    {.kind = PointerEvent::Kind::Up, .position = command.point});
                [[fallthrough]];
            case Op::Press:
                Input::SetScriptedControl(command.target, true);
                Input::SetScriptedControl(command.target, false);
                break;
            case Op::Hold:
                Input::SetScriptedControl(command.target, true);
                break;
            case Op::Release:
                Input::SetScriptedControl(command.target, false);
                break;
            case Op::Axis:
                Input::SetScriptedAxis(command.target, command.value);
                break;
            case Op::Drag:
                Drag(command);
                break;
            case Op::Scroll: {
                // One event per whole notch, the remainder in a last one.
                float left = command.value;
                while (left != 0.0f) {
                    const float notch = std::abs(left) >= 1.0f ? std::copysign(1.0f, left) : left;
                    Input::AddScriptedPointerEvent({.kind = PointerEvent::Kind::Wheel,
                                                    .position = command.point,
                                                    .delta = Vector2(0.0f, notch)});
                    left -= notch;
                }
                break;
            }
            case Op::Pinch:
                Input::AddScriptedPointerEvent({.kind = PointerEvent::Kind::Pinch,
                                                .position = command.point,
                                                .factor = command.value,
                                                .touch = true});
                break;
            case Op::Focus:
                Input::AddScriptedFocusMove(static_cast<FocusMove>(command.target));
                break;
            case Op::Screenshot:
                // The picture shows what the commands before it did: the rest run next frame.
                if (apply) screenshots.push_back(command.file);
                return;
            case Op::Expect:
                if (apply) expectations.push_back({command.file, command.line});
                break;
            case Op::PadAxis:
                Pad().SetAxis(command.target, command.value);
                break;
            case Op::PadButton:
                Pad().SetButton(command.target, command.value != 0);
                break;
            case Op::Detach:  // SDL reports the pad removed
                pad.reset();
                break;
        }
    }
}

std::optional<InputScript::Expectation> InputScript::TakeExpectation() {
    if (expectations.empty()) return std::nullopt;
    Expectation expectation = std::move(expectations.front());
    expectations.pop_front();
    return expectation;
}

// Down at the start, a few moves along the way, up at the end: all within this frame.
void InputScript::Drag(const Command& command) {
    constexpr int STEPS = 8;
    const bool touch = command.target == 2;
    const int button = touch ? 0 : command.target;
    Input::AddScriptedPointerEvent({.kind = PointerEvent::Kind::Down,
                                    .button = button,
                                    .position = command.point,
                                    .touch = touch});
    Vector2 at = command.point;
    for (int i = 1; i <= STEPS; ++i) {
        const Vector2 next =
            command.point + (command.to - command.point) * (static_cast<float>(i) / STEPS);
        Input::AddScriptedPointerEvent({.kind = PointerEvent::Kind::Move,
                                        .button = button,
                                        .position = next,
                                        .delta = next - at,
                                        .touch = touch});
        at = next;
    }
    Input::AddScriptedPointerEvent(
        {.kind = PointerEvent::Kind::Up, .button = button, .position = command.to, .touch = touch});
}

bool InputScript::Finished() const { return next == commands.size() && framesToWait == 0; }

std::optional<std::string> InputScript::TakeScreenshot() {
    if (screenshots.empty()) return std::nullopt;
    std::string file = std::move(screenshots.front());
    screenshots.pop_front();
    return file;
}

}  // namespace engine
