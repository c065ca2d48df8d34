/*
 * Turns the text of a script into a list of commands once, then plays that list frame by frame
 * into Input, the virtual pad and SDL's event queue. Parse cuts the text into lines and words, and
 * a short-lived Line checks each one and resolves its names to indexes, so a misspelt key fails on
 * reading and not halfway through a run. Run then walks the list from next, until a wait, an await
 * or a screenshot ends the frame. What the game has to answer, such as screenshots and
 * expectations, is queued here for it to take after the frame.
 */
#include "engine/input/input_script.h"

#include <SDL.h>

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

// An event of the system's, met by the app's next pump of events as a real one.
void PushEvent(Uint32 type) {
    // Zeroed, so that the fields beside the type hold nothing stray. SDL copies the event into its
    // queue, so this local may go at once.
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

// Splits at spaces, tabs and the carriage return of a Windows line ending. The words are views
// into the line's own text: they copy nothing and hold only while that text lives. A blank line
// gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return words;
        // The last word has no blank after it, and the search answers npos; cut to the line's
        // size, it gives the right length and a place from which the next search finds nothing.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    // With an error code the folder test does not throw on a missing file, which then fails at the
    // open below with the message meant for it. The test comes first because on some systems a
    // folder opens as a stream and reads as empty, which would pass for a script without commands.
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

// One line of a script being read: its words, the checks the commands make of them, and one
// reader a command, chosen by the table COMMANDS. Every refusal throws naming the file and the
// line.
class InputScript::Line {
public:
    // Keeps a reference to the file name, not a copy, so a Line must not outlive the string it was
    // given; Parse uses each one within a single statement.
    Line(std::vector<std::string_view> lineWords, const std::string& file, int lineNumber)
        : words(std::move(lineWords)), fileName(file), number(lineNumber) {}

    Command Read() const;  // the command the first word names

private:
    [[noreturn]] void Fail(const std::string& why) const;
    void ExpectWords(std::size_t count, const char* form) const;
    float Number(std::size_t word) const;
    int FrameCount(std::size_t word, int least) const;  // a whole number, at least `least`
    int Control(const char* form) const;                // the control the second word names
    // Both words must come from the same line, with first not after last.
    std::string_view Span(std::size_t first, std::size_t last) const;  // words and between

    Command Wait() const;
    Command Press() const;
    Command Hold() const;
    Command Release() const;
    Command Axis() const;
    Command Touch() const;
    Command Click() const;
    Command Pad() const;
    Command Expect() const;
    Command Await() const;
    Command Drag() const;
    Command Scroll() const;
    Command Pinch() const;
    Command Focus() const;
    Command Detach() const;
    Command Background() const;
    Command Close() const;
    Command Screenshot() const;

    struct Reader {
        std::string_view command;
        Command (Line::*read)() const;
    };
    // Static and inside the class, because its rows point at private readers.
    static const Reader COMMANDS[];

    std::vector<std::string_view> words;
    const std::string& fileName;
    int number;
};

// A command is a row here and a reader of its line above.
const InputScript::Line::Reader InputScript::Line::COMMANDS[] = {
    {"wait", &Line::Wait},     {"press", &Line::Press},
    {"hold", &Line::Hold},     {"release", &Line::Release},
    {"axis", &Line::Axis},     {"touch", &Line::Touch},
    {"click", &Line::Click},   {"pad", &Line::Pad},
    {"expect", &Line::Expect}, {"await", &Line::Await},
    {"drag", &Line::Drag},     {"scroll", &Line::Scroll},
    {"pinch", &Line::Pinch},   {"focus", &Line::Focus},
    {"detach", &Line::Detach}, {"background", &Line::Background},
    {"close", &Line::Close},   {"screenshot", &Line::Screenshot},
};

// Needs at least one word, which Parse ensures by skipping empty lines. Commands match exactly, so
// "Wait" is unknown. Fail does not return, which is why nothing follows it.
InputScript::Command InputScript::Line::Read() const {
    for (const Reader& reader : COMMANDS) {
        if (reader.command == words[0]) return (this->*reader.read)();
    }
    Fail("unknown command \"" + std::string(words[0]) + "\"");
}

// Gives messages such as walk.txt:3: unknown command "jmp", with lines counted from 1.
void InputScript::Line::Fail(const std::string& why) const {
    throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + why);
}

// The count includes the command itself: "wait 5" is two words. Readers call this before they
// index into words.
void InputScript::Line::ExpectWords(std::size_t count, const char* form) const {
    if (words.size() != count) Fail(std::string("expected \"") + form + "\"");
}

// Refuses infinity and NaN even where they parse: an infinite scroll, for one, would never count
// down to 0 in Run.
float InputScript::Line::Number(std::size_t word) const {
    const auto value = ParseNumber<float>(words[word]);
    if (!value || !std::isfinite(*value))
        Fail("not a number: \"" + std::string(words[word]) + "\"");
    return *value;
}

// A wait may be 0 frames long, but a touch or an await needs at least 1. Text that is no whole
// number and a number that is too small get the same message.
int InputScript::Line::FrameCount(std::size_t word, int least) const {
    const auto frames = ParseNumber<int>(words[word]);
    if (!frames || *frames < least) {
        Fail("not a frame count: \"" + std::string(words[word]) + "\"");
    }
    return *frames;
}

int InputScript::Line::Control(const char* form) const {
    ExpectWords(2, form);
    const int found = Input::FindControl(words[1]);
    if (found < 0) Fail("unknown key or button \"" + std::string(words[1]) + "\"");
    return found;
}

// Runs from the first letter of one word to the last of another, with the blanks between as they
// were written: of "axis Mouse X 2", words 1 to 2 give "Mouse X".
std::string_view InputScript::Line::Span(std::size_t first, std::size_t last) const {
    return std::string_view(words[first].data(), words[last].end() - words[first].begin());
}

InputScript::Command InputScript::Line::Wait() const {
    ExpectWords(2, "wait FRAMES");
    return Command{.op = Op::Wait, .frames = FrameCount(1, 0)};
}

InputScript::Command InputScript::Line::Press() const {
    return Command{.op = Op::Press, .target = Control("press KEY|BUTTON|mouseN")};
}

InputScript::Command InputScript::Line::Hold() const {
    return Command{.op = Op::Hold, .target = Control("hold KEY|BUTTON|mouseN")};
}

InputScript::Command InputScript::Line::Release() const {
    return Command{.op = Op::Release, .target = Control("release KEY|BUTTON|mouseN")};
}

// Axis names hold spaces ("Mouse X"): the value is the last word.
InputScript::Command InputScript::Line::Axis() const {
    if (words.size() < 2) Fail("expected \"axis NAME VALUE\"");
    const std::string_view whole = Span(1, words.size() - 1);
    // Asked before the value is split off: in "axis Mouse X" the X would otherwise be taken for
    // the value, and the message would blame an unknown axis "Mouse".
    if (Input::FindAxis(whole) >= 0) Fail("axis \"" + std::string(whole) + "\" has no value");
    // With two words the name's span below would end before it starts.
    if (words.size() < 3) Fail("expected \"axis NAME VALUE\"");
    const std::string_view name = Span(1, words.size() - 2);
    const int axis = Input::FindAxis(name);
    if (axis < 0) Fail("unknown axis \"" + std::string(name) + "\"");
    return Command{.op = Op::Axis, .target = axis, .value = Number(words.size() - 1)};
}

InputScript::Command InputScript::Line::Touch() const {
    if (words.size() != 3 && words.size() != 4) Fail("expected \"touch X Y [FRAMES]\"");
    // Without a count the finger stays for one frame.
    const int frames = words.size() == 4 ? FrameCount(3, 1) : 1;
    return Command{.op = Op::Touch, .frames = frames, .point = Vector2(Number(1), Number(2))};
}

InputScript::Command InputScript::Line::Click() const {
    ExpectWords(3, "click X Y");
    // Carries mouse 0 as its target because Run lets a click fall through into a press.
    return Command{.op = Op::Click,
                   .target = Input::FindControl("mouse0"),
                   .point = Vector2(Number(1), Number(2))};
}

// The virtual game controller: pad STICK_OR_TRIGGER VALUE, or pad BUTTON 1|0.
InputScript::Command InputScript::Line::Pad() const {
    ExpectWords(3, "pad AXIS|BUTTON VALUE");
    // A copy, since it is put in lower case and the lookups take a null-terminated name, which a
    // view into the line is not.
    std::string name(words[1]);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const float value = Number(2);
    // Sticks and triggers are tried before buttons, so a name known to both would mean the axis.
    if (const int axis = VirtualPad::AxisNamed(name.c_str()); axis >= 0) {
        return Command{.op = Op::PadAxis, .target = axis, .value = value};
    }
    if (const int button = VirtualPad::ButtonNamed(name.c_str()); button >= 0) {
        return Command{.op = Op::PadButton, .target = button, .value = value};
    }
    Fail("unknown pad stick, trigger or button \"" + std::string(words[1]) + "\"");
}

// The game checks these; the script only hands the words on, after the frame.
InputScript::Command InputScript::Line::Expect() const {
    if (words.size() < 2) Fail("expected \"expect WHAT ...\"");
    // The words are copied out of the script's text, since the command is kept after that text may
    // be gone. The line number goes along for the game's message.
    return Command{
        .op = Op::Expect, .file = std::string(Span(1, words.size() - 1)), .line = number};
}

// Up to N frames until the game finds the words hold: `await N WHAT ...`.
InputScript::Command InputScript::Line::Await() const {
    if (words.size() < 3) Fail("expected \"await FRAMES WHAT ...\"");
    // At least 1, because Run stores one less than this as the frames still to wait.
    return Command{.op = Op::Await,
                   .frames = FrameCount(1, 1),
                   .file = std::string(Span(2, words.size() - 1)),
                   .line = number};
}

InputScript::Command InputScript::Line::Drag() const {
    if (words.size() != 5 && words.size() != 6) {
        Fail("expected \"drag X1 Y1 X2 Y2 [mouse0|mouse1|finger]\"");
    }
    // The place in this list becomes the target: 0 and 1 are the mouse buttons and 2 is the
    // finger, which Drag relies on. The match is exact, unlike that of control names.
    static constexpr std::string_view BUTTONS[] = {"mouse0", "mouse1", "finger"};
    const std::string_view with = words.size() == 6 ? words[5] : BUTTONS[0];
    const auto button = std::find(std::begin(BUTTONS), std::end(BUTTONS), with);
    if (button == std::end(BUTTONS)) {
        Fail("a drag is made with mouse0, mouse1 or finger, not \"" + std::string(with) + "\"");
    }
    return Command{.op = Op::Drag,
                   .target = static_cast<int>(button - std::begin(BUTTONS)),
                   .point = Vector2(Number(1), Number(2)),
                   .to = Vector2(Number(3), Number(4))};
}

InputScript::Command InputScript::Line::Scroll() const {
    ExpectWords(4, "scroll X Y NOTCHES");
    return Command{.op = Op::Scroll, .value = Number(3), .point = Vector2(Number(1), Number(2))};
}

InputScript::Command InputScript::Line::Pinch() const {
    ExpectWords(4, "pinch X Y FACTOR");
    const float factor = Number(3);
    if (factor <= 0) Fail("a pinch factor is above 0");
    return Command{.op = Op::Pinch, .value = factor, .point = Vector2(Number(1), Number(2))};
}

InputScript::Command InputScript::Line::Focus() const {
    ExpectWords(2, "focus up|down|left|right|press");
    // The order has to be that of FocusMove, because Run casts the index found here straight to
    // it.
    static constexpr std::string_view MOVES[] = {"up", "down", "left", "right", "press"};
    const auto found = std::find(std::begin(MOVES), std::end(MOVES), words[1]);
    if (found == std::end(MOVES)) Fail("unknown focus move \"" + std::string(words[1]) + "\"");
    return Command{.op = Op::Focus, .target = static_cast<int>(found - std::begin(MOVES))};
}

InputScript::Command InputScript::Line::Detach() const {
    ExpectWords(1, "detach");
    return Command{.op = Op::Detach};
}

InputScript::Command InputScript::Line::Background() const {
    ExpectWords(1, "background");
    return Command{.op = Op::Background};
}

InputScript::Command InputScript::Line::Close() const {
    ExpectWords(1, "close");
    return Command{.op = Op::Close};
}

InputScript::Command InputScript::Line::Screenshot() const {
    ExpectWords(2, "screenshot FILE");
    return Command{.op = Op::Screenshot, .file = std::string(words[1])};
}

InputScript InputScript::Parse(std::string_view text, const std::string& fileName) {
    InputScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        // A last line without a newline ends at the end of the text. For "wait 2\npress Jump" the
        // first pass finds 6 and drops 7 characters; the second finds 10 and drops just those 10,
        // as removing more than is left is undefined.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Counted before blank lines are skipped, so the numbers agree with those in an editor.
        ++lineNumber;
        // A # starts a comment anywhere in a line, also within the words of an expect or a
        // screenshot's file name.
        std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        script.commands.push_back(Line(std::move(words), fileName, lineNumber).Read());
    }
    return script;
}

void InputScript::Step() { Run(true); }

VirtualPad& InputScript::Pad() {
    if (pad == nullptr) pad = std::make_shared<VirtualPad>();
    return *pad;
}

// Looks at the whole script and not at what has run, so the answer stays the same after a detach.
bool InputScript::UsesPad() const {
    return std::any_of(commands.begin(), commands.end(), [](const Command& command) {
        return command.op == Op::PadAxis || command.op == Op::PadButton;
    });
}

// Plays a copy from its start without applying anything, so this script keeps its place and Input
// sees nothing. For "wait 2", "press Jump", "wait 1" the first two passes are the first wait, and
// the third skips the press and takes the second wait: 3 frames. An empty script still counts 1,
// as the loop tests at its end.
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
    // After "wait 3" the counter stands at 2: the next two calls end here, and the fourth runs the
    // following command.
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    while (next < commands.size()) {
        // Moves on before the command runs, so that the cases that return leave next at the
        // command for the following frame.
        const Command& command = commands[next++];
        // When only counting, just the commands that can end a frame matter; skipping the others
        // keeps Input, SDL and the pad untouched.
        if (!apply && command.op != Op::Wait && command.op != Op::Await &&
            command.op != Op::Screenshot) {
            continue;
        }
        switch (command.op) {
            case Op::Wait:
                // Leaves the switch but not the loop: "wait 0" takes no frame, and the next
                // command runs in this one.
                if (command.frames == 0) break;
                framesToWait = command.frames - 1;  // this frame is the first one waited
                return;
            case Op::Touch:  // a finger down at its point for its frames
                Input::SetScriptedFinger(command.point, command.frames);
                break;
            case Op::Click:  // a press of mouse 0 at its point
                // A click is told twice: as pointer events, from which the GUI's events are made,
                // and as the press of mouse 0 below, which the game asks for.
                Input::SetScriptedMousePosition(command.point);
                Input::AddScriptedPointerEvent(
                    {.kind = PointerEvent::Kind::Down, .position = command.point});
                Input::AddScriptedPointerEvent(
                    {.kind = PointerEvent::Kind::Up, .position = command.point});
                [[fallthrough]];
            case Op::Press:
                // Both changes happen within one Step, so the control is not left held for the
                // next frame.
                Input::SetScriptedControl(command.target, true);
                Input::SetScriptedControl(command.target, false);
                break;
            case Op::Hold:
                // Stays down over the frames until a release of the same control, or a press,
                // which ends by letting go.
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
                // 2.5 notches make events of 1, 1 and 0.5, and -1.5 makes -1 and -0.5. The last
                // step subtracts the remainder from itself, so the comparison with 0 is exact. A
                // scroll of 0 adds no event.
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
                // Sets no wait, so the next call goes straight on. Two screenshot lines in a row
                // therefore take two frames.
                return;
            case Op::Expect:
                if (apply) expectations.push_back({command.file, command.line});
                break;
            case Op::Await:  // counted at its most when the frames of a run are counted
                if (apply) awaited = Expectation{command.file, command.line};
                // This frame is the first of the await, as with a wait. The frames run down by
                // themselves unless EndAwait cuts them short.
                framesToWait = command.frames - 1;
                return;
            case Op::PadAxis:
                Pad().SetAxis(command.target, command.value);
                break;
            case Op::PadButton:
                // Every value other than 0 holds the button down.
                Pad().SetButton(command.target, command.value != 0);
                break;
            case Op::Detach:  // SDL reports the pad removed
                pad.reset();
                break;
            case Op::Background:  // what a phone's system sends as the game leaves the screen
                // Only queued here: the remaining commands of this frame still run before the app
                // meets the event. The same goes for the close below.
                PushEvent(SDL_APP_WILLENTERBACKGROUND);
                break;
            case Op::Close:  // what the window's close button sends
                PushEvent(SDL_QUIT);
                break;
        }
    }
}

// Hands them out in script order, one a call. Several expect lines can share a frame, so the
// caller asks until it gets nothing.
std::optional<InputScript::Expectation> InputScript::TakeExpectation() {
    if (expectations.empty()) return std::nullopt;
    Expectation expectation = std::move(expectations.front());
    expectations.pop_front();
    return expectation;
}

// Down at the start, a few moves along the way, up at the end: all within this frame.
void InputScript::Drag(const Command& command) {
    // Makes ten events in all: down, eight moves and up. Unlike a click, a drag sets neither a
    // control nor the mouse position.
    constexpr int STEPS = 8;
    const bool touch = command.target == 2;
    // A finger reports as button 0 and is told apart by the touch flag.
    const int button = touch ? 0 : command.target;
    Input::AddScriptedPointerEvent({.kind = PointerEvent::Kind::Down,
                                    .button = button,
                                    .position = command.point,
                                    .touch = touch});
    Vector2 at = command.point;
    for (int i = 1; i <= STEPS; ++i) {
        // From 0 to 80 along an axis the moves land on 10, 20 and so on to 80, each with a delta
        // of 10. The cast matters: dividing whole numbers would give 0 for each step but the last.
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

std::optional<InputScript::Expectation> InputScript::Awaited() const { return awaited; }

// "await 3" leaves 2, 1 and 0 after its three frames and is over on the third; "await 1" is over
// on the frame that starts it. An await stays set until EndAwait clears it or a later one replaces
// it.
bool InputScript::AwaitOver() const { return awaited && framesToWait == 0; }

// Zeroing the counter lets the next Step go on with the following command. It belongs to an await
// only: during a plain wait it would cut that wait short too.
void InputScript::EndAwait() {
    awaited.reset();
    framesToWait = 0;
}

// Does not look at the queues: after the last frame there may still be a screenshot or an
// expectation to take, or an await to judge.
bool InputScript::Finished() const { return next == commands.size() && framesToWait == 0; }

std::optional<std::string> InputScript::TakeScreenshot() {
    if (screenshots.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the front element.
    std::string file = std::move(screenshots.front());
    screenshots.pop_front();
    return file;
}

}  // namespace engine
