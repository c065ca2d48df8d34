/*
 * Starts small Unix programs through Process and checks how their end is reported: exit status,
 * signal and captured output. Run starts a program and waits for it in one call, while Start
 * returns a running Process to poll, kill and Wait for.
 */
#include "engine/io/process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <system_error>
#include <vector>

#include "engine/core/platform.h"

namespace engine {
namespace {

class ProcessTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so nothing is started there.
        if (!HAS_PROCESSES) GTEST_SKIP() << "no program starts here";
    }
};

struct RunCase {
    const char* name;
    std::vector<std::string> args;  // to /bin/sh
    int exitCode;
    // Standard output and standard error together, in the order written.
    std::string output;
};

TEST_F(ProcessTest, ReportsTheExitStatusAndTheOutput) {
    const std::vector<RunCase> cases = {
        {"success", {"-c", "echo out; echo err >&2"}, 0, "out\nerr\n"},
        {"failure", {"-c", "exit 3"}, 3, ""},
        // Standard input is /dev/null: a program that asks gets end of file, never a hang.
        {"no input", {"-c", "read line; echo \"got $?\""}, 0, "got 1\n"},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessExit exit = Process::Run("/bin/sh", c.args);
        EXPECT_EQ(exit.exitCode, c.exitCode);
        EXPECT_EQ(exit.signal, 0);
        EXPECT_EQ(exit.output, c.output);
        EXPECT_EQ(exit.Succeeded(), c.exitCode == 0);
    }
}

TEST_F(ProcessTest, PassesEachArgumentAsItIsWithoutAShell) {
    // A shell would split, expand or run these. printf repeats its format for each argument, so
    // the brackets show where each one begins and ends.
    const std::vector<std::string> args = {"a b", "$(echo no)", "; rm -rf /", "*", "\"q\""};
    ProcessExit exit =
        Process::Run("/usr/bin/printf", {"[%s]", args[0], args[1], args[2], args[3], args[4]});
    EXPECT_TRUE(exit.Succeeded());
    EXPECT_EQ(exit.output, "[a b][$(echo no)][; rm -rf /][*][\"q\"]");
}

TEST_F(ProcessTest, AMissingProgramCannotStartAndNamesIt) {
    try {
        Process::Run("/nonexistent/7z", {"a"});
        FAIL() << "a missing program started";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
        EXPECT_NE(std::string(error.what()).find("/nonexistent/7z"), std::string::npos);
    }
}

TEST_F(ProcessTest, AKilledProcessReportsItsSignal) {
    Process sleeper = Process::Start("/bin/sleep", {"30"});
    EXPECT_GT(sleeper.Pid(), 0);
    sleeper.Kill();
    ProcessExit exit = sleeper.Wait();
    EXPECT_EQ(exit.signal, SIGKILL);
    EXPECT_FALSE(exit.Succeeded());
    EXPECT_EQ(exit.Describe(), "killed by signal 9");
}

TEST_F(ProcessTest, RunningTellsWhenAProcessHasEnded) {
    Process quick = Process::Start("/bin/sh", {"-c", "exit 4"});
    // Polls until the program ends. Having seen the end here must not use up the exit status: Wait
    // still has to return it below.
    while (quick.Running()) {
    }
    EXPECT_FALSE(quick.Running());
    EXPECT_EQ(quick.Wait().exitCode, 4);
    Process slow = Process::Start("/bin/sleep", {"30"});
    EXPECT_TRUE(slow.Running());
}

TEST_F(ProcessTest, KeepsOnlyTheFirstBytesOfALongOutput) {
    ProcessExit exit = Process::Run("/bin/sh", {"-c", "head -c 100000 /dev/zero"});
    // Reaching the limit must not stop the program: it writes all 100000 bytes and exits with 0,
    // though only OUTPUT_LIMIT of them are kept.
    EXPECT_TRUE(exit.Succeeded());
    EXPECT_EQ(exit.output.size(), Process::OUTPUT_LIMIT);
}

}  // namespace
}  // namespace engine
