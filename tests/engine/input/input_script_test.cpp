/*
 * Runs input scripts against the real Input state and compares what a game would see, frame by
 * frame. A script is parsed from text, then Step carries out the commands of one frame and
 * Input::BeginFrame makes them visible to the queries. Screenshots, expectations and awaits do not
 * go through Input: the caller collects them from the script after the step. Input is shared by
 * the whole process, so the fixture resets it around each test.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

class ScriptTest : public testing::Test {
protected:
    // Keys held by a script stay held when it ends, so without the resets one test's "hold w"
    // would show up in the next.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// What the game sees in one frame of a scripted run.
struct Seen {
    bool wHeld, jumpDown, jumpUp, mouse0Down;
    float horizontal, mouseX;
    // The floats are compared exactly, which works because the scripts use values such as -0.5 and
    // 2 that a float holds without rounding.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest prints values through this operator, so a failed comparison shows the fields by name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "w " << s.wHeld << " jump down " << s.jumpDown << " up " << s.jumpUp
               << " mouse0 down " << s.mouse0Down << " horizontal " << s.horizontal << " mouse x "
               << s.mouseX;
}

// The step must come before BeginFrame, or the commands would be seen one frame late. The zero
// time step shows that a scripted axis arrives at its full value at once, with no ramp over time.
Seen Frame(InputScript& script) {
    script.Step();
    Input::BeginFrame(0);
    return {Input::KeyHeld(KeyCode::W), Input::ButtonWentDown("Jump"), Input::ButtonWentUp("Jump"),
            Input::MouseWentDown(0),    Input::Axis("Horizontal"),     Input::Axis("Mouse X")};
}

// Commands without a length share the frame of the next one that takes time. Here "wait 2" fills
// frames 0 and 1, "wait 1" frame 2, the screenshot frame 3 and the last wait frame 4, five in all.
// "press" and "click" let go by themselves one frame later.
TEST_F(ScriptTest, TimelineAppliesEachLineOnItsFrame) {
    InputScript script = InputScript::Parse(R"(# walk, jump, turn, click
hold w
wait 2

press Jump
axis Horizontal -0.5   # held until changed
axis Mouse X 2
wait 1
release w
axis Mouse X 0
click 120 40
screenshot shots/one.png
wait 1
)",
                                            "walk.script");
    const std::vector<Seen> expected = {
        {true, false, false, false, 0, 0},       // frame 0: hold w, then the first frame waited
        {true, false, false, false, 0, 0},       // frame 1: the second
        {true, true, false, false, -0.5f, 2},    // frame 2: press, axes
        {false, false, true, true, -0.5f, 0},    // frame 3: release, click, the screenshot
        {false, false, false, false, -0.5f, 0},  // frame 4: the last wait; the click ends
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        // Asked before the step, so the script must still have work for each expected frame and be
        // finished only after the last.
        EXPECT_FALSE(script.Finished()) << "frame " << frame;
        EXPECT_EQ(Frame(script), expected[frame]) << "frame " << frame;
        if (frame == 3) {
            EXPECT_EQ(Input::MousePosition(), Vector2(120, 40));
            EXPECT_EQ(script.TakeScreenshot(), "shots/one.png");
        }
        if (frame == 4) {
            EXPECT_TRUE(Input::MouseWentUp(0));
        }
        // Taking a screenshot also clears it. On frame 3 this is the second call and finds
        // nothing, and on the other frames none was asked for.
        EXPECT_EQ(script.TakeScreenshot(), std::nullopt);
    }
    EXPECT_TRUE(script.Finished());  // the last wait was frame 4's
    EXPECT_EQ(script.FrameCount(), 5);
}

// A screenshot ends its frame, so "release w" after it cannot run until the next step. Otherwise
// the first picture would already show the key let go.
TEST_F(ScriptTest, AScreenshotShowsTheSceneAsTheCommandsBeforeItLeftIt) {
    InputScript script = InputScript::Parse(
        "hold w\naxis Mouse X 1\nscreenshot before.png\nrelease w\naxis Mouse X 0\n"
        "screenshot after.png\n",
        "shots.script");
    EXPECT_EQ(Frame(script), (Seen{true, false, false, false, 0, 1}));
    EXPECT_EQ(script.TakeScreenshot(), "before.png");
    EXPECT_EQ(script.TakeScreenshot(), std::nullopt);
    EXPECT_EQ(Frame(script), (Seen{false, false, false, false, 0, 0}));
    EXPECT_EQ(script.TakeScreenshot(), "after.png");
    // The run ends with the last screenshot's own frame, with no wait needed after it.
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptTest, NamesMatchRegardlessOfCase) {
    InputScript script = InputScript::Parse(
        "hold Space\nhold W\npress JUMP\nclick 1 1\naxis horizontal 1\naxis MOUSE x 2\n",
        "case.script");
    // Six commands with no wait between them all land in a single frame.
    EXPECT_EQ(Frame(script), (Seen{true, true, false, true, 1, 2}));
}

TEST_F(ScriptTest, FrameCountIsTheLengthOfAWholeRun) {
    struct Case {
        const char* text;
        int frames;
    };
    // A wait of 0 adds no frame, and commands left over at the end need one of their own. So "hold
    // w, wait 60, release w" is 60 + 1 = 61, and the fifth case is 1 for the first screenshot, 1
    // for the second and 3 for the wait, 5 in all.
    const Case cases[] = {
        {"", 1},
        {"wait 60\n", 60},
        {"hold w\nwait 60\nrelease w\n", 61},
        {"screenshot a.png\n", 1},
        {"screenshot a.png\npress e\nwait 0\nscreenshot b.png\nwait 3\n", 5},
        {"await 50 scene Game\n", 50},  // at its most: nothing ends the wait here
        {"wait 2\nawait 1 scene Game\nwait 2\n", 5},
    };
    for (const Case& c : cases) {
        InputScript script = InputScript::Parse(c.text, "count.script");
        EXPECT_EQ(script.FrameCount(), c.frames) << c.text;
        int run = 0;
        // Steps before asking whether the script is finished, so that the empty script counts its
        // one frame. EndAwait is not called here, which makes each await last its full number of
        // frames.
        do {
            script.Step();
            ++run;
        } while (!script.Finished());
        EXPECT_EQ(run, c.frames) << c.text;
    }
}

TEST_F(ScriptTest, BadLinesNameTheFileAndLine) {
    struct Case {
        const char* line;
        const char* says;
    };
    // An axis name may hold a space, so the last word is the value and the words before it are the
    // name. "axis Mouse X" must therefore be reported as a known axis without a value, not as an
    // axis "Mouse" with the bad number "X".
    const std::vector<Case> cases = {
        {"jump", "unknown command \"jump\""},
        {"press q", "unknown key or button \"q\""},
        {"hold", "expected \"hold KEY|BUTTON|mouseN\""},
        {"press mouse2", "unknown key or button \"mouse2\""},
        {"wait -1", "not a frame count: \"-1\""},
        {"wait 2.5", "not a frame count: \"2.5\""},
        {"axis Mouse Z 1", "unknown axis \"Mouse Z\""},
        {"axis Vertical fast", "not a number: \"fast\""},
        {"axis Vertical", "axis \"Vertical\" has no value"},
        {"axis Mouse X", "axis \"Mouse X\" has no value"},
        {"axis", "expected \"axis NAME VALUE\""},
        {"click 10", "expected \"click X Y\""},
        {"screenshot", "expected \"screenshot FILE\""},
    };
    for (const Case& c : cases) {
        try {
            // The comment, the blank line and the wait put the bad line fourth, so the expected
            // "bad.script:4:" also proves that skipped lines are counted.
            InputScript::Parse(std::string("# fine\n\nwait 1\n") + c.line + "\n", "bad.script");
            ADD_FAILURE() << c.line << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("bad.script:4: ") + c.says) << c.line;
        }
    }
}

// Every command of README.md's table has its own row in the table of commands: a good line of
// it is read, and one with too few or too many words is refused with that command's own form.
// A command's name matches exactly, neither in another case nor by a part of it.
TEST_F(ScriptTest, EachCommandIsReadByItsOwnRow) {
    struct Case {
        const char* good;
        const char* bad;
        const char* form;
    };
    // Commands that take no words, such as "detach" and "close", can only be given too many, so
    // their bad lines add a word. The form must match the error text exactly, and a change to a
    // command's words needs a change here too.
    const std::vector<Case> cases = {
        {"wait 1", "wait", "wait FRAMES"},
        {"press w", "press", "press KEY|BUTTON|mouseN"},
        {"hold w", "hold w w", "hold KEY|BUTTON|mouseN"},
        {"release w", "release", "release KEY|BUTTON|mouseN"},
        {"axis Mouse X 1", "axis", "axis NAME VALUE"},
        {"click 1 2", "click 1", "click X Y"},
        {"touch 1 2 3", "touch 1", "touch X Y [FRAMES]"},
        {"pad a 1", "pad a", "pad AXIS|BUTTON VALUE"},
        {"detach", "detach now", "detach"},
        {"background", "background 1", "background"},
        {"close", "close window", "close"},
        {"drag 1 2 3 4 finger", "drag 1 2 3", "drag X1 Y1 X2 Y2 [mouse0|mouse1|finger]"},
        {"scroll 1 2 3", "scroll 1 2", "scroll X Y NOTCHES"},
        {"pinch 1 2 2", "pinch 1 2", "pinch X Y FACTOR"},
        {"focus up", "focus", "focus up|down|left|right|press"},
        {"screenshot shot.png", "screenshot", "screenshot FILE"},
        {"expect screen game", "expect", "expect WHAT ..."},
        {"await 10 scene Game", "await 10", "await FRAMES WHAT ..."},
    };
    for (const Case& c : cases) {
        EXPECT_NO_THROW(InputScript::Parse(std::string(c.good) + "\n", "good.script")) << c.good;
        try {
            InputScript::Parse(std::string("wait 1\n") + c.bad + "\n", "bad.script");
            ADD_FAILURE() << c.bad << ": no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("bad.script:2: expected \"") + c.form + "\"")
                << c.bad;
        }
    }
    // One name in the wrong case, one too long, one too short, and "screen", which is only the
    // start of "screenshot".
    for (const char* unknown : {"Wait 1", "waits 1", "wai 1", "screen shot.png"}) {
        try {
            InputScript::Parse(std::string("\n") + unknown + "\n", "bad.script");
            ADD_FAILURE() << unknown << ": no error";
        } catch (const std::runtime_error& error) {
            // Takes the characters before the first space, so "waits 1" gives "waits", the only
            // part the error quotes.
            const std::string word(unknown, std::string_view(unknown).find(' '));
            EXPECT_EQ(std::string(error.what()), "bad.script:2: unknown command \"" + word + "\"");
        }
    }
}

TEST_F(ScriptTest, AFolderIsNoScript) {
    // A file stream can open a folder on some platforms and then read nothing, which would look
    // like an empty script.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    try {
        InputScript::Load(folder);
        ADD_FAILURE() << "a folder was read as a script";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "input script " + folder.string() + ": is a folder, not a file");
    }
}

TEST_F(ScriptTest, MissingFileIsNamed) {
    const std::filesystem::path missing = "/nonexistent/voxisle/input.script";
    try {
        InputScript::Load(missing);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // Only the path is looked for, so the rest of the message may be worded freely.
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ScriptTest, ExpectLinesAreHandedOnAfterTheirFrameWithTheirLine) {
    // The spaces after "expect" are dropped, but the tab inside the second expectation must come
    // back untouched, since the text is handed on as written.
    InputScript script = InputScript::Parse(
        "expect cell 1 2 3 Rock\nwait 1\nexpect  position * 10\t* 0.5\n", "checks.txt");
    // Parsing alone hands out nothing: an expectation is due only once its frame has been stepped.
    EXPECT_FALSE(script.TakeExpectation().has_value());
    script.Step();
    const auto first = script.TakeExpectation();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->text, "cell 1 2 3 Rock");
    EXPECT_EQ(first->line, 1);
    EXPECT_FALSE(script.TakeExpectation().has_value());  // the second waits a frame
    // "wait 1" used up the first frame, so the second expectation is reached by this step.
    script.Step();
    const auto second = script.TakeExpectation();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->text, "position * 10\t* 0.5");
    EXPECT_EQ(second->line, 3);
    EXPECT_THROW(InputScript::Parse("expect\n", "bad.txt"), std::runtime_error);
}

// An await holds the script until the game ends it, at the latest on the last frame of its
// wait; either way the next command runs the frame after.
TEST_F(ScriptTest, AnAwaitHoldsTheScriptUntilTheGameEndsItOrItsFramesRunOut) {
    struct Case {
        int endAfter;  // the frame of the wait after which the game ends it; 0: never
        int frames;    // the whole run
        int over;      // the frame after which AwaitOver, the wait's last; 0: never
    };
    // With "await 5", ending it after frame 1 lets the press run on frame 2, and ending it after
    // frame 3 on frame 4. If the game never ends it, frame 5 is the last of the wait, AwaitOver is
    // true there and the press runs on frame 6.
    const Case cases[] = {{1, 2, 0}, {3, 4, 0}, {0, 6, 5}};
    for (const Case& c : cases) {
        InputScript script =
            InputScript::Parse("await 5 message Saved as Map 1\npress space\n", "await.txt");
        int frame = 0, jumpedOn = 0, overAfter = 0;
        do {
            ++frame;
            if (Frame(script).jumpDown) jumpedOn = frame;
            const auto awaited = script.Awaited();
            // In a do-while loop, continue goes on to the condition, so the frame without an await
            // still checks whether the script is finished.
            if (!awaited) continue;
            EXPECT_EQ(awaited->text, "message Saved as Map 1");
            EXPECT_EQ(awaited->line, 1);
            if (script.AwaitOver()) overAfter = frame;
            // The caller ends the wait in both cases here, but a script also moves on by itself
            // when the frames run out, as the frame counts tested above show.
            if (frame == c.endAfter || script.AwaitOver()) script.EndAwait();
        } while (!script.Finished());
        EXPECT_EQ(frame, c.frames) << c.endAfter;
        // The press is the last command, so the jump must fall on the final frame of the run.
        EXPECT_EQ(jumpedOn, c.frames) << c.endAfter;
        EXPECT_EQ(overAfter, c.over) << c.endAfter;
        EXPECT_FALSE(script.Awaited().has_value());
        EXPECT_FALSE(script.TakeExpectation().has_value());  // awaited, not expected
    }
    // An await needs at least one frame in which to be met, unlike "wait 0", which is accepted.
    EXPECT_THROW(InputScript::Parse("await 0 scene Game\n", "bad.txt"), std::runtime_error);
}

TEST_F(ScriptTest, DigitKeysAreControlsOfTheirOwn) {
    InputScript script = InputScript::Parse("press 7\n", "digits.txt");
    // Steps by hand instead of through Frame, because Seen has no field for the digit keys.
    script.Step();
    Input::BeginFrame(0);
    EXPECT_TRUE(Input::KeyWentDown(KeyCode::Alpha7));
    EXPECT_FALSE(Input::KeyWentDown(KeyCode::Alpha1));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(ScriptTest, PadLinesNameSticksTriggersAndButtons) {
    // Pad names match in any case, and one line each covers a stick, a trigger and a button.
    // UsesPad tells such a script from one with keys only.
    EXPECT_TRUE(
        InputScript::Parse("pad LeftX -1\npad righttrigger 1\npad A 1\n", "pad.txt").UsesPad());
    EXPECT_FALSE(InputScript::Parse("press space\n", "keys.txt").UsesPad());
    // A trigger must name its side, and a pad line needs a value even for a button.
    EXPECT_THROW(InputScript::Parse("pad trigger 1\n", "pad.txt"), std::runtime_error);
    EXPECT_THROW(InputScript::Parse("pad a\n", "pad.txt"), std::runtime_error);
}

}  // namespace
}  // namespace engine
