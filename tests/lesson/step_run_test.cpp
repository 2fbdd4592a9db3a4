// insertion-sort-trace --step, driven at a terminal of its own as a teacher
// drives it: the screen after each key and after the run, against the run
// without --step at the same terminal.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lesson/lesson_screen.h"
#include "programs.h"
#include "support/case_table.h"
#include "support/ci.h"
#include "support/run_program.h"
#include "support/terminal_session.h"

namespace {

std::vector<std::string> withStep(std::vector<std::string> args)
{
    args.insert(args.begin(), "--step");
    return args;
}

struct Lesson : cases::Named {
    std::vector<std::string> args; // those of the run without --step
    Wiring wiring;
    int passes;
    std::string typed; // the numbers, when they are typed at the terminal
};

class StepLessonTest : public testing::TestWithParam<Lesson> {};

TEST_P(StepLessonTest, WritesARowForEachEnterAndLeavesThePlainScreen)
{
    const Lesson& lesson = GetParam();
    const Ending plain = plainRun(lesson.args, lesson.wiring, lesson.typed);

    TerminalSession run(traceBinary, withStep(lesson.args), lesson.wiring);
    run.type(lesson.typed);
    for (int pass = 1; pass <= lesson.passes; ++pass) {
        expectWaitingBefore(run, pass, plain, lesson.wiring);
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        run.type("\r");
    }
    const Ending stepped = run.finish();
    EXPECT_EQ(stepped.status, 0) << stepped.err;
    EXPECT_EQ(screenOf(stepped.shown, lesson.wiring.width).text(),
              screenOf(plain.shown, lesson.wiring.width).text());
    EXPECT_EQ(stepped.out, plain.out);
    EXPECT_EQ(stepped.err, plain.err);
    EXPECT_TRUE(sameSettings(stepped.settings, run.settingsBefore()));
}

INSTANTIATE_TEST_SUITE_P(
    Step, StepLessonTest,
    testing::Values(
        Lesson{{"TwelveNumbers"},
               {"--color=never", "5", "12", "3", "3", "9", "1", "7", "10", "2", "8", "11", "6"},
               {},
               11,
               ""},
        Lesson{{"InColour"}, {"--color=always", "3", "1", "2", "4"}, {}, 3, ""},
        Lesson{{"Ascending"}, {"--ascending", "--color=never", "3", "1", "2", "4"}, {}, 3, ""},
        Lesson{{"NumbersFromAFile"}, {"--color=never"}, inputFromAFile("3 1 2\n"), 2, ""},
        Lesson{{"NumbersTypedAtTheTerminal"}, {"--color=never"}, {}, 2, "3 1 2\r\x04"},
        // Rows and prompt alike are wider than the terminal.
        Lesson{{"NarrowTerminal"}, {"--color=never", "30", "10", "20"}, terminalWide(20), 2, ""},
        // Each row folded into four lines, in colour.
        Lesson{{"FoldedRows"},
               {"--color=always", "5", "12", "3", "3", "9", "1", "7", "10", "2", "8", "11", "6"},
               terminalWide(40),
               11,
               ""},
        // A pass a gap and a key, the column h, and keys passed one gap apart.
        Lesson{{"ShellSortTagged"},
               {"--color=never", "--variant=shell", "--tags", "1", "1", "0", "0", "5", "0", "0"},
               {},
               9,
               ""},
        // The sentinel pass's row first, its passed keys marked in colour.
        Lesson{{"SentinelInColour"},
               {"--color=always", "--variant=sentinel", "4", "1", "3", "2", "5"},
               {},
               4,
               ""},
        Lesson{{"ExchangeFolded"},
               {"--color=always", "--variant=exchange", "5", "12", "3", "3", "9", "1", "7"},
               terminalWide(30),
               6,
               ""}),
    cases::ByName());

struct EarlyEnd : cases::Named {
    int pass; // before whose row Ctrl-D is pressed
    Wiring wiring;
};

class StepCtrlDTest : public testing::TestWithParam<EarlyEnd> {};

TEST_P(StepCtrlDTest, WritesTheRestWithoutWaiting)
{
    const std::vector<std::string> args{"--color=never", "4", "1", "3", "2", "5"};
    const EarlyEnd& end = GetParam();
    const Ending plain = plainRun(args, end.wiring);

    TerminalSession run(traceBinary, withStep(args), end.wiring);
    for (int pass = 1; pass < end.pass; ++pass) {
        ASSERT_TRUE(awaitSettled(run, promptFor(pass))) << run.shown();
        run.type("\r");
    }
    expectWaitingBefore(run, end.pass, plain, end.wiring);
    run.type("\x04");
    const Ending stepped = run.finish();
    EXPECT_EQ(stepped.status, 0) << stepped.err;
    EXPECT_EQ(screenOf(stepped.shown, end.wiring.width).text(),
              screenOf(plain.shown, end.wiring.width).text());
    EXPECT_EQ(stepped.out, plain.out);
    EXPECT_TRUE(sameSettings(stepped.settings, run.settingsBefore()));
}

INSTANTIATE_TEST_SUITE_P(Step, StepCtrlDTest,
                         testing::Values(EarlyEnd{{"AtTheFirstPass"}, 1, {}},
                                         EarlyEnd{{"AtTheThirdPass"}, 3, {}},
                                         EarlyEnd{{"NarrowTerminal"}, 2, terminalWide(20)}),
                         cases::ByName());

struct Interruption : cases::Named {
    const char* key; // typed at the terminal; or, when null, the signal is sent
    int signal;
};

class StepSignalTest : public testing::TestWithParam<Interruption> {};

TEST_P(StepSignalTest, PutsTheTerminalBackAndDiesOfTheSignal)
{
    const std::vector<std::string> args{"--color=never", "4", "1", "3", "2", "5"};
    const Wiring wiring;
    const Ending plain = plainRun(args, wiring);

    TerminalSession run(traceBinary, withStep(args), wiring);
    ASSERT_TRUE(awaitSettled(run, promptFor(1))) << run.shown();
    run.type("\r");
    expectWaitingBefore(run, 2, plain, wiring);
    if (GetParam().key != nullptr) {
        run.type(GetParam().key);
    } else {
        run.signal(GetParam().signal);
    }
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFSIGNALED(ended.status)) << "status " << ended.status;
    if (WIFSIGNALED(ended.status)) {
        EXPECT_EQ(WTERMSIG(ended.status), GetParam().signal);
    }
    EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
    // The prompt is gone; the rows up to the first pass's stay.
    EXPECT_EQ(screenOf(ended.shown, wiring.width).text(),
              screenOf(sentBeforeRow(plain.shown, true, 2), wiring.width).text());
    EXPECT_EQ(ended.err, "");
}

INSTANTIATE_TEST_SUITE_P(Step, StepSignalTest,
                         testing::Values(Interruption{{"CtrlC"}, "\x03", SIGINT},
                                         Interruption{{"CtrlBackslash"}, "\x1c", SIGQUIT},
                                         Interruption{{"Terminated"}, nullptr, SIGTERM},
                                         Interruption{{"HungUp"}, nullptr, SIGHUP}),
                         cases::ByName());

// The terminal opened for the keys never stands in for a closed standard
// stream: the run fails as it fails without --step.
struct ClosedStream : cases::Named {
    std::vector<std::string> args;
    int closed;
    int status;
    const char* message;
};

class StepClosedStreamTest : public testing::TestWithParam<ClosedStream> {};

TEST_P(StepClosedStreamTest, FailsAsWithoutStep)
{
    Wiring wiring;
    wiring.closedAtStart = GetParam().closed;
    for (const bool step : {false, true}) {
        SCOPED_TRACE(step ? "with --step" : "without --step");
        TerminalSession run(
            traceBinary, step ? withStep(GetParam().args) : GetParam().args, wiring);
        const Ending ended = run.finish();
        EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == GetParam().status)
            << "status " << ended.status;
        EXPECT_EQ(ended.err, GetParam().message);
        EXPECT_EQ(ended.shown, "");
        EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Step, StepClosedStreamTest,
    testing::Values(ClosedStream{{"StdoutClosed"},
                                 {"3", "1", "2"},
                                 STDOUT_FILENO,
                                 1,
                                 "insertion-sort-trace: write error: Bad file descriptor\n"},
                    ClosedStream{
                        {"StdinClosed"},
                        {},
                        STDIN_FILENO,
                        2,
                        "insertion-sort-trace: cannot read standard input: Bad file descriptor\n"}),
    cases::ByName());

struct Refusal : cases::Named {
    std::vector<std::string> args;
    Wiring wiring;
    const char* message; // all of standard error
};

class StepUsageTest : public testing::TestWithParam<Refusal> {};

TEST_P(StepUsageTest, IsRefusedWithOneLineAndNothingWritten)
{
    const Refusal& refusal = GetParam();
    TerminalSession run(traceBinary, refusal.args, refusal.wiring);
    const Ending ended = run.finish();
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 2)
        << "status " << ended.status;
    EXPECT_EQ(ended.out, "");
    EXPECT_EQ(ended.shown, "");
    EXPECT_EQ(ended.err, refusal.message);
    if (refusal.wiring.terminal) {
        EXPECT_TRUE(sameSettings(ended.settings, run.settingsBefore()));
    }
}

constexpr const char* noTerminal =
    "insertion-sort-trace: --step reads Enter from the terminal, and this run has none\n";
constexpr const char* quietStep =
    "insertion-sort-trace: --step and -q do not go together: --step waits before each row of the "
    "text table, which -q leaves out\n";
constexpr const char* pictureStep =
    "insertion-sort-trace: --step and --svg do not go together: --step waits before each row of "
    "the text table, which --svg leaves out\n";

constexpr const char* stepElsewhere =
    "insertion-sort-trace: --step shows the table at the terminal, and standard output is not the "
    "terminal; a run without --step writes the same table to a file or a pipe\n";
constexpr const char* playElsewhere =
    "insertion-sort-trace: --play shows the table at the terminal, and standard output is not the "
    "terminal; a run without --play writes the same table to a file or a pipe\n";

Wiring outputToAPipe()
{
    Wiring wiring;
    wiring.outputToAPipe = true;
    return wiring;
}

INSTANTIATE_TEST_SUITE_P(
    Step, StepUsageTest,
    testing::Values(
        Refusal{{"NoTerminal"}, {"--step", "3", "1", "2"}, withoutTerminal(), noTerminal},
        Refusal{{"PlayWithoutTerminal"},
                {"--play", "3", "1", "2"},
                withoutTerminal(),
                "insertion-sort-trace: --play reads its keys from the terminal, and this run has "
                "none\n"},
        // A pager or tee would read the table while the lesson has the
        // terminal's settings; so a lesson is for the terminal alone.
        Refusal{{"TableToAFile"}, {"--step", "3", "1", "2", "4"}, outputToAFile(), stepElsewhere},
        Refusal{{"TableThroughAPipe"}, {"--step", "3", "1", "2"}, throughCat(), stepElsewhere},
        Refusal{{"TableToAPipe"}, {"--step", "3", "1", "2"}, outputToAPipe(), stepElsewhere},
        Refusal{{"PlayToAFile"}, {"--play=2", "3", "1", "2"}, outputToAFile(), playElsewhere},
        Refusal{{"NoTerminalNumbersFromAFile"}, {"--step"}, withoutTerminal("3 1 2\n"), noTerminal},
        Refusal{{"QuietAtATerminal"}, {"-q", "--step", "3", "1", "2"}, outputToAFile(), quietStep},
        Refusal{{"QuietAfterStep"}, {"--step", "--quiet", "3"}, {}, quietStep},
        Refusal{{"QuietWithoutTerminal"}, {"-q", "--step", "1"}, withoutTerminal(), quietStep},
        Refusal{{"Picture"}, {"--svg", "--step", "3", "1", "2"}, outputToAFile(), pictureStep}),
    cases::ByName());

// The same lesson in a real terminal emulator, where tmux is installed: the
// model of a screen above is only as right as what it knows of terminals.
class TmuxPane {
public:
    explicit TmuxPane(const std::string& command)
        : server_("insertion-sort-step-" + std::to_string(getpid()))
    {
        run("new-session -d -x 100 -y 40 '" + command + "'");
    }

    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    ~TmuxPane()
    {
        run("kill-server");
    }

    // What the pane shows, a line for each of its rows, trailing blanks cut;
    // withHistory, the lines above it that it has scrolled away as well.
    [[nodiscard]] std::string capture(bool withHistory = false) const
    {
        std::string shown;
        const std::string from = withHistory ? " -S -" : "";
        std::FILE* pipe =
            popen(("tmux -L " + server_ + " capture-pane -p" + from + " 2>/dev/null").c_str(), "r");
        if (pipe == nullptr) {
            return shown;
        }
        char chunk[4096];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
            shown.append(chunk, got);
        }
        pclose(pipe);
        return shown;
    }

    // Waits until the pane shows text and has then stopped changing, so
    // that what is read or typed next meets the last redraw.
    [[nodiscard]] bool waitFor(const std::string& text) const
    {
        for (int tries = 0; tries < 200; ++tries) {
            if (capture().find(text) != std::string::npos) {
                return settled().find(text) != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The window changes size, as a user's would.
    void resize(int columns) const
    {
        run("resize-window -x " + std::to_string(columns));
    }

    void press(const std::string& key) const
    {
        run("send-keys " + key);
    }

    // A command line typed at the shell in the pane, and Enter; it holds no
    // single quote.
    void typeLine(const std::string& line) const
    {
        run("send-keys -l '" + line + "'");
        press("Enter");
    }

private:
    // The pane once two captures 200 ms apart are the same.
    [[nodiscard]] std::string settled() const
    {
        std::string shown = capture();
        for (int tries = 0; tries < 75; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::string now = capture();
            if (now == shown) {
                break;
            }
            shown = std::move(now);
        }
        return shown;
    }

    void run(const std::string& arguments) const
    {
        const std::string command = "tmux -L " + server_ + " -f /dev/null " + arguments;
        if (std::system(command.c_str()) != 0 && arguments != "kill-server") {
            ADD_FAILURE() << "failed: " << command;
        }
    }

    std::string server_;
};

// The tests in a real terminal emulator need tmux: without it they skip,
// or fail in continuous integration, where a skip would pass a build
// untested.
class StepInTmux : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v tmux >/dev/null 2>&1") == 0) {
            return;
        }
        if (inContinuousIntegration()) {
            FAIL() << "tmux is not installed";
        }
        GTEST_SKIP() << "tmux is not installed";
    }
};

std::string fileText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Lines with their trailing blanks cut and the empty lines at the end left
// out, as a captured pane reads.
std::string asCaptured(const std::string& text)
{
    std::string result;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line.erase(line.find_last_not_of(' ') + 1);
        result += line + "\n";
    }
    while (result.size() >= 2 && result.substr(result.size() - 2) == "\n\n") {
        result.pop_back();
    }
    return result;
}

TEST_F(StepInTmux, LeavesThePaneAsThePlainRunDoes)
{
    const std::vector<std::string> numbers{"--color=never", "4", "1", "3", "2"};
    const Outcome plain = runProgram(traceBinary, {numbers});
    ASSERT_EQ(plain.exitStatus, 0);

    char directory[] = "/tmp/insertion-sort-step-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string at = directory;
    std::string command = "stty -g >" + at + "/before; " + traceBinary + " --step";
    for (const std::string& number : numbers) {
        command += " " + number;
    }
    command += "; echo $? >" + at + "/status.part; stty -g >" + at + "/after; mv " + at +
               "/status.part " + at + "/status; sleep 120";
    {
        const TmuxPane pane(command);
        for (int pass = 1; pass <= 3; ++pass) {
            ASSERT_TRUE(pane.waitFor(promptFor(pass))) << pane.capture();
            pane.press("Enter");
        }
        for (int tries = 0; tries < 200 && fileText(at + "/status").empty(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(fileText(at + "/status"), "0\n");
        EXPECT_EQ(asCaptured(pane.capture()), asCaptured(plain.out));
    }
    EXPECT_NE(fileText(at + "/before"), "");
    EXPECT_EQ(fileText(at + "/after"), fileText(at + "/before"));
    for (const char* name : {"/before", "/after", "/status"}) {
        std::remove((at + name).c_str());
    }
    rmdir(directory);
}

// Waits for a file that a shell in a pane writes when a command is over.
std::string awaitFile(const std::string& path)
{
    for (int tries = 0; tries < 200 && fileText(path).empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return fileText(path);
}

// Ctrl-Z at the prompt of an interactive shell with job control: the shell
// gets the terminal back as it gave it, and fg takes the lesson up again.
TEST_F(StepInTmux, CtrlZHandsTheTerminalBackUntilFg)
{
    char directory[] = "/tmp/insertion-sort-step-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string at = directory;
    {
        const TmuxPane pane("bash --norc --noprofile -i");
        pane.typeLine("stty -g >" + at + "/before");
        ASSERT_FALSE(awaitFile(at + "/before").empty()) << pane.capture();
        pane.typeLine(std::string(traceBinary) + " --step --color=never 4 1 3 2");
        ASSERT_TRUE(pane.waitFor(promptFor(1))) << pane.capture();
        pane.press("Enter");
        ASSERT_TRUE(pane.waitFor(promptFor(2))) << pane.capture();
        pane.press("C-z");
        ASSERT_TRUE(pane.waitFor("Stopped")) << pane.capture();
        EXPECT_EQ(pane.capture().find(promptFor(2)), std::string::npos) << pane.capture();
        pane.typeLine("stty -g >" + at + "/stopped; fg");
        EXPECT_EQ(awaitFile(at + "/stopped"), fileText(at + "/before"));
        ASSERT_TRUE(pane.waitFor(promptFor(2))) << pane.capture();
        pane.press("Enter");
        ASSERT_TRUE(pane.waitFor(promptFor(3))) << pane.capture();
        pane.press("Enter");
        ASSERT_TRUE(pane.waitFor("Inversions (pairs out of order) = 2")) << pane.capture();
        pane.typeLine("echo $? >" + at + "/status; stty -g >" + at + "/after");
        EXPECT_EQ(awaitFile(at + "/status"), "0\n") << pane.capture();
        EXPECT_EQ(awaitFile(at + "/after"), fileText(at + "/before"));
        // The rows of the three passes, each once, and no prompt left.
        const std::string shown = pane.capture();
        for (const char* row : {"1 1         1      0 | 4 [1] 3  2",
                                "2 1         2      2 | 4 [3] 1> 2",
                                "3 2         2      2 | 4  3 [2] 1>"}) {
            const std::size_t first = shown.find(row);
            EXPECT_NE(first, std::string::npos) << row << " is missing from:\n" << shown;
            EXPECT_EQ(shown.find(row, first + 1), std::string::npos) << shown;
        }
        EXPECT_EQ(shown.find("-- pass"), std::string::npos) << shown;
    }
    for (const char* name : {"/before", "/stopped", "/after", "/status"}) {
        std::remove((at + name).c_str());
    }
    rmdir(directory);
}

// Stopped from outside (kill -STOP, which no handler sees) at the prompt of
// an interactive shell, which puts its own settings on the terminal, and
// taken up again with fg: the lesson reads a key as it is pressed again,
// without echo and without Enter.
TEST_F(StepInTmux, KillStopThenFgTakesTheLessonUpAgain)
{
    char directory[] = "/tmp/insertion-sort-step-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string at = directory;
    {
        const TmuxPane pane("bash --norc --noprofile -i");
        // The lesson's own process id, written before the shell's child
        // becomes the lesson.
        pane.typeLine(R"(sh -c "echo \$\$ >)" + at + "/pid; exec " + traceBinary +
                      R"( --step --color=never 4 1 3 2")");
        ASSERT_TRUE(pane.waitFor(promptFor(1))) << pane.capture();
        pane.press("Enter");
        ASSERT_TRUE(pane.waitFor(promptFor(2))) << pane.capture();
        const std::string pid = awaitFile(at + "/pid");
        ASSERT_FALSE(pid.empty());
        kill(static_cast<pid_t>(std::stol(pid)), SIGSTOP);
        ASSERT_TRUE(pane.waitFor("Stopped")) << pane.capture();
        pane.typeLine("fg");
        ASSERT_TRUE(pane.waitFor("fg")) << pane.capture();
        pane.press("n");
        ASSERT_TRUE(pane.waitFor(promptFor(3))) << pane.capture();
        pane.press("n");
        ASSERT_TRUE(pane.waitFor("Inversions (pairs out of order) = 2")) << pane.capture();
        const std::string shown = pane.capture();
        // The key acted once, echoed nowhere, and the last row came once.
        const std::string last = "3 2         2      2 | 4  3 [2] 1>";
        EXPECT_NE(shown.find(last), std::string::npos) << shown;
        EXPECT_EQ(shown.find(last, shown.find(last) + 1), std::string::npos) << shown;
        EXPECT_EQ(shown.find("\nn\n"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("--n"), std::string::npos) << shown;
    }
    std::remove((at + "/pid").c_str());
    rmdir(directory);
}

// The command line of a lesson for a pane: the trace with the option and
// the arguments, then its status written to a file "status" in folder at,
// the pane kept open after it.
std::string lessonLeavingItsStatus(const char* option, const std::vector<std::string>& args,
                                   const std::string& at)
{
    std::string command = std::string(traceBinary) + " " + option;
    for (const std::string& arg : args) {
        command += " " + arg;
    }
    return command + "; echo $? >" + at + "/status; sleep 120";
}

// Back, forth and a window narrowed and widened again while a prompt
// stands, on a real terminal's screen, which wraps a line anew when its
// width changes: each wait shows the rows it should, and End leaves the
// pane as the plain run does.
TEST_F(StepInTmux, BackForthAndAResizeLeaveThePlainPane)
{
    const std::vector<std::string> numbers{"--color=never", "4", "1", "3", "2", "5"};
    const Outcome plain = runProgram(traceBinary, {numbers});
    ASSERT_EQ(plain.exitStatus, 0);
    const auto waitingBefore = [&](int pass) {
        return asCaptured(sentBeforeRow(plain.out, true, pass) + "-- pass " + std::to_string(pass) +
                          " of 4: Enter next, b back, q quit, ? keys --\n");
    };

    char directory[] = "/tmp/insertion-sort-step-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string at = directory;
    const std::string command = lessonLeavingItsStatus("--step", numbers, at);
    {
        const TmuxPane pane(command);
        ASSERT_TRUE(pane.waitFor(promptFor(1))) << pane.capture();
        pane.press("Enter Enter Enter");
        ASSERT_TRUE(pane.waitFor(promptFor(4))) << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), waitingBefore(4));
        pane.press("b");
        ASSERT_TRUE(pane.waitFor(promptFor(3))) << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), waitingBefore(3));
        pane.press("Left");
        ASSERT_TRUE(pane.waitFor(promptFor(2))) << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), waitingBefore(2));

        pane.resize(30);
        ASSERT_TRUE(pane.waitFor("-- pass 2 of 4: Enter next,\nb back, q quit, ? keys --"))
            << pane.capture();
        pane.resize(100);
        ASSERT_TRUE(pane.waitFor("q quit, ? keys --")) << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), waitingBefore(2));
        pane.press("3 Enter");
        ASSERT_TRUE(pane.waitFor(promptFor(4))) << pane.capture();
        pane.press("Home");
        ASSERT_TRUE(pane.waitFor(promptFor(1))) << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), waitingBefore(1));
        pane.press("End");
        EXPECT_EQ(awaitFile(at + "/status"), "0\n") << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), asCaptured(plain.out));
    }
    std::remove((at + "/status").c_str());
    rmdir(directory);
}

// A table taller than the pane, scrolled far past its head: a jump back to
// the start writes the head and the start row again on the screen, where
// the rows taken off had been, rather than leave the prompt alone on it.
TEST_F(StepInTmux, HomeAfterTheTableScrolledShowsTheHeadAgain)
{
    std::vector<std::string> numbers{"--color=never"};
    for (int k = 1; k <= 30; ++k) {
        numbers.push_back(std::to_string(k)); // each row two lines at 100 columns
    }
    std::vector<std::string> folded = numbers;
    folded.insert(folded.begin(), "--width=100"); // as the pane folds it
    const Outcome plain = runProgram(traceBinary, {folded});
    ASSERT_EQ(plain.exitStatus, 0);
    char directory[] = "/tmp/insertion-sort-step-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string at = directory;
    {
        const TmuxPane pane(lessonLeavingItsStatus("--step", numbers, at));
        ASSERT_TRUE(pane.waitFor(promptFor(1))) << pane.capture();
        pane.press("2 5 Enter");
        ASSERT_TRUE(pane.waitFor(promptFor(26))) << pane.capture();
        EXPECT_EQ(pane.capture().find(" i  j  compares  swaps |"), std::string::npos)
            << "the table has not scrolled past its head:\n"
            << pane.capture();
        pane.press("g");
        ASSERT_TRUE(pane.waitFor(promptFor(1))) << pane.capture();
        // The pane shows the table's head and start row, and the prompt
        // right under them.
        const std::string head = sentBeforeRow(plain.out, true, 1);
        const std::string tableHead = head.substr(head.find("Pass i inserts"));
        const std::string shown = asCaptured(pane.capture());
        EXPECT_NE(shown.find(asCaptured(tableHead) + "-- pass 1 of 29:"), std::string::npos)
            << shown;
        pane.press("G");
        EXPECT_EQ(awaitFile(at + "/status"), "0\n") << pane.capture();
    }
    std::remove((at + "/status").c_str());
    rmdir(directory);
}

// A quiz answered in a real terminal: right, wrong once, wrong twice, and
// the score line after the table, which is otherwise the plain run's.
TEST_F(StepInTmux, QuizLeavesThePlainPaneAndTheScore)
{
    const std::vector<std::string> numbers{"--color=never", "4", "1", "3", "2", "5"};
    const Outcome plain = runProgram(traceBinary, {numbers});
    ASSERT_EQ(plain.exitStatus, 0);
    std::string want = plain.out;
    const std::size_t totals = want.find("\n\nOur Insertion Sorted");
    ASSERT_NE(totals, std::string::npos);
    want.insert(totals + 1, "You placed 2 of 4 keys at the first try and 1 at the second.\n");

    char directory[] = "/tmp/insertion-sort-step-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string at = directory;
    const std::string command = lessonLeavingItsStatus("--quiz", numbers, at);
    {
        const TmuxPane pane(command);
        ASSERT_TRUE(pane.waitFor("pass 1: the key is 1 (a[1]); where does it land? j ="))
            << pane.capture();
        pane.press("1 Enter");
        ASSERT_TRUE(pane.waitFor("right -- pass 2")) << pane.capture();
        pane.press("2 Enter");
        ASSERT_TRUE(
            pane.waitFor("pass 2: not 2: 3 is greater than a[1] = 1, so it moves on past it; j ="))
            << pane.capture();
        pane.press("1 Enter");
        ASSERT_TRUE(pane.waitFor("right -- pass 3")) << pane.capture();
        pane.press("0 Enter 0 Enter");
        ASSERT_TRUE(pane.waitFor("no: it lands at j = 2 -- pass 4")) << pane.capture();
        pane.press("0 Enter");
        EXPECT_EQ(awaitFile(at + "/status"), "0\n") << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), asCaptured(want));
    }
    std::remove((at + "/status").c_str());
    rmdir(directory);
}

// The pane once it has stopped changing: two captures 200 ms apart alike,
// so that what is read is the last redraw, not the first that matched.
std::string settledCapture(const TmuxPane& pane)
{
    std::string last = pane.capture();
    for (int tries = 0; tries < 75; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::string now = pane.capture();
        if (now == last) {
            return now;
        }
        last = std::move(now);
    }
    ADD_FAILURE() << "the pane never settled:\n" << last;
    return last;
}

// The pane's rows, the last one last, blanks at their ends cut.
std::vector<std::string> rowsOf(const std::string& captured)
{
    std::vector<std::string> rows;
    std::stringstream lines(captured);
    for (std::string line; std::getline(lines, line);) {
        line.erase(line.find_last_not_of(' ') + 1);
        rows.push_back(line);
    }
    return rows;
}

// A practice in a real terminal, its prompt on the window's last line: the
// hint under it scrolls the window, taking it off again leaves no line
// behind, and the pane ends as the plain run's with the score.
TEST_F(StepInTmux, PracticeAtTheFootOfTheWindow)
{
    const std::vector<std::string> numbers{"--color=never", "4", "1", "3", "2", "5"};
    const Outcome plain = runProgram(traceBinary, {numbers});
    ASSERT_EQ(plain.exitStatus, 0);
    std::string above;
    for (int line = 1; line <= 60; ++line) {
        above += std::to_string(line) + "\n";
    }
    std::string want = above + plain.out;
    const std::size_t totals = want.find("\n\nOur Insertion Sorted");
    ASSERT_NE(totals, std::string::npos);
    want.insert(totals + 1, "You made 9 decisions with 2 mistakes.\n");

    char directory[] = "/tmp/insertion-sort-step-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string at = directory;
    const std::string command = "seq 60; " + lessonLeavingItsStatus("--practice", numbers, at);
    {
        const TmuxPane pane(command);
        const std::string first =
            "-- pass 1 of 4: key 1 faces a[0] = 4: h pass, Enter drop, q quit, ? keys --";
        ASSERT_TRUE(pane.waitFor(first)) << pane.capture();
        const std::vector<std::string> waiting = rowsOf(settledCapture(pane));
        ASSERT_EQ(waiting.size(), 40U);
        EXPECT_EQ(waiting[38], "                     | 4  1  3  2  5");
        EXPECT_EQ(waiting[39], first);
        pane.press("h");
        ASSERT_TRUE(pane.waitFor("1 is not greater than a[0] = 4: it stops here"))
            << pane.capture();
        const std::vector<std::string> hinted = rowsOf(settledCapture(pane));
        ASSERT_EQ(hinted.size(), 40U);
        EXPECT_EQ(hinted[37], waiting[38]);
        EXPECT_EQ(hinted[38], first);
        EXPECT_EQ(hinted[39], "1 is not greater than a[0] = 4: it stops here");
        pane.press("Enter");
        const std::string second =
            "-- pass 2 of 4: key 3 faces a[1] = 1: h pass, Enter drop, q quit, ? keys --";
        ASSERT_TRUE(pane.waitFor(second)) << pane.capture();
        const std::vector<std::string> next = rowsOf(settledCapture(pane));
        ASSERT_EQ(next.size(), 40U);
        EXPECT_EQ(next[37], waiting[38]);
        EXPECT_EQ(next[38], "1 1         1      0 | 4 [1] 3  2  5");
        EXPECT_EQ(next[39], second);
        pane.press("d");
        ASSERT_TRUE(pane.waitFor("3 is greater than a[1] = 1, so it passes it")) << pane.capture();
        pane.press("h Enter h Enter h h h h");
        EXPECT_EQ(awaitFile(at + "/status"), "0\n") << pane.capture();
        EXPECT_EQ(asCaptured(pane.capture(true)), asCaptured(want));
    }
    std::remove((at + "/status").c_str());
    rmdir(directory);
}

} // namespace
