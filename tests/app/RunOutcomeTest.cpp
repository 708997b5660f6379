/*
 * Starts the built program in child processes and checks its exit code, its messages and the saves
 * it leaves behind. In the table-driven part a prepare function alters a RunSetup, the run gets
 * its arguments from that setup, and the shared test body compares the result with the case. The
 * signal tests instead keep a child running, wait until it has reached a known point, and then
 * send the signal. Where a save was written beforehand, it is read back once the child has ended,
 * to show that its text is still "kept".
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage/FileLock.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/storage/SqliteConnection.hpp"
#include "support/AwaitedContent.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using support::ChildOptions;
using support::ChildOutcome;
using support::ChildOutput;
using support::ChildProcess;

// Upper limit for waiting on a child. It is reached when something has gone wrong, so a generous
// value does not slow a passing run.
constexpr std::chrono::seconds kPatience{60};

/// What a run finds before it starts: its data folder, and whatever else a case puts around it.
struct RunSetup {
    support::TempFolder folder;
    // Initialised from folder, so folder has to stay declared above it. The directory itself is
    // not created here.
    fs::path data = folder.Path() / "data";
    std::vector<std::string> arguments;
    ChildOptions options;
    std::unique_ptr<engine::FileLock> otherRun;
    // Stays closed unless a case opens it. Being a member, it can hold its lock from prepare until
    // after the child has ended.
    engine::SqliteConnection otherProgram;
    // Tells the test body whether there is a save to read back at the end.
    bool hasSave = false;
};

// The store and its database are locals, so this process has let go of them before the child
// starts. A failed ASSERT leaves this helper alone, in which case hasSave stays false.
void WriteSave(RunSetup& setup) {
    engine::SaveStore store(std::make_shared<engine::SaveDatabase>(setup.data));
    ASSERT_TRUE(store.Save("KEPT_TEXT", "kept"));
    setup.hasSave = true;
}

void DumpTo(RunSetup& setup, ChildOutput output) {
    WriteSave(setup);
    setup.arguments = {"--dump-state"};
    setup.options.output = output;
}

// A missing key gives "(none)", so a lost save shows up as a readable mismatch with "kept" rather
// than as an access to an empty optional.
std::string LoadSave(const fs::path& data) {
    return engine::SaveStore(std::make_shared<engine::SaveDatabase>(data)).Load("KEPT_TEXT").value_or("(none)");
}

std::vector<std::string> LinesWith(const std::string& text, std::string_view part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Gathers errors first and then warnings, so the result does not follow the order of the log. The
// test body relies on its size, which must be exactly one.
std::vector<std::string> ProblemLines(const std::string& err) {
    std::vector<std::string> lines = LinesWith(err, "[ERROR]");
    for (std::string& warning : LinesWith(err, "[WARN]")) {
        // A first run's seed copy reports each bundle it copies as a warning; that is no problem of the run.
        if (warning.find("[WARN] InitializeStartupBundlesCommand => ") == std::string::npos) {
            lines.push_back(std::move(warning));
        }
    }
    // Lines about awaited content are dropped as well, whether they were logged as errors or as
    // warnings.
    std::erase_if(lines, [](const std::string& line) { return support::IsAwaitedContentLine(line); });
    return lines;
}

// Reads setup.data at the time of the call, so a case that changes the path in prepare has to run
// before this.
std::vector<std::string> RunArguments(const RunSetup& setup, std::vector<std::string> extra) {
    std::vector<std::string> arguments{"--headless", "--data-dir", setup.data.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

struct OutcomeCase {
    std::string_view name;
    // A plain function pointer, which the captureless lambdas in the table convert to. Whatever a
    // case needs must therefore travel through the setup.
    void (*prepare)(RunSetup& setup);
    int exitCode;
    /// The one error or warning line the run writes contains this.
    std::string_view problem;
    /// Stdout contains this.
    std::string_view out;
};

const std::array kOutcomes{
    OutcomeCase{"a second run on one data folder",
                [](RunSetup& s) {
                    WriteSave(s);
                    // The lock belongs to the test process and lives in the setup, so it is still
                    // held while the child runs.
                    s.otherRun = std::make_unique<engine::FileLock>(s.data / "quarry.lock");
                    ASSERT_TRUE(s.otherRun->IsHeld());
                },
                3, " is in use by another Quarry", ""},
    OutcomeCase{"a dump to a full disk", [](RunSetup& s) { DumpTo(s, ChildOutput::FullDisk); }, 4,
                "cannot write the state dump to stdout: No space left on device", ""},
    OutcomeCase{"a dump to a closed stdout", [](RunSetup& s) { DumpTo(s, ChildOutput::Closed); }, 4,
                "cannot write the state dump to stdout", ""},
    OutcomeCase{"a screenshot into a folder that does not exist",
                [](RunSetup& s) {
                    WriteSave(s);
                    s.arguments = {"--screenshot", (s.folder.Path() / "no-such-folder" / "shot.png").string()};
                },
                4, "Screenshot => cannot write ", ""},
    OutcomeCase{"a write-protected save.db",
                [](RunSetup& s) {
                    WriteSave(s);
                    // Replaces the mode with read permission alone. Root is not bound by mode
                    // bits, which is why this case also asks for an unprivileged child.
                    fs::permissions(s.data / "save.db",
                                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                    // The folders around the file are opened to every user, which leaves the mode
                    // of save.db as the restriction in this case.
                    fs::permissions(s.folder.Path(), fs::perms::all);
                    fs::permissions(s.data, fs::perms::all);
                    s.arguments = {"--dump-state"};
                    s.options.isUnprivileged = true;
                },
                0, "save.db is write-protected: its saves are loaded, but progress made in this run will not be kept",
                R"("KEPT_TEXT":"kept")"},
    OutcomeCase{"a data folder path too long for save.db",
                [](RunSetup& s) {
                    // Six components of 99 letters with their separators add 600 characters, which
                    // passes the limit of 512 in the expected message. Each single name stays
                    // short enough for common file systems to create it.
                    for (int i = 0; i < 6; ++i) {
                        s.data /= std::string(99, 'a');
                    }
                    fs::create_directories(s.data);
                },
                3, "bytes long, and at most 512 can be opened", ""},
    OutcomeCase{"save.db held by another program",
                [](RunSetup& s) {
                    WriteSave(s);
                    ASSERT_TRUE(s.otherProgram.Open((s.data / "save.db").string()).IsOk());
                    ASSERT_TRUE(s.otherProgram.Execute("PRAGMA locking_mode = EXCLUSIVE").IsOk());
                    // Writes each value back unchanged. That is enough to take the write lock, and
                    // the text compared at the end stays "kept".
                    ASSERT_TRUE(s.otherProgram.Execute("UPDATE saves SET value = value").IsOk());
                    std::ofstream(s.folder.Path() / "state.json") << R"({"save":{"KEPT_TEXT":"imported"}})";
                    s.arguments = {"--import-state", (s.folder.Path() / "state.json").string()};
                },
                3, "data folder busy", ""},
    OutcomeCase{"an import of a file not of the dump form",
                [](RunSetup& s) {
                    WriteSave(s);
                    // The member is "saves" instead of "save", and its text differs from the kept
                    // one, so an import that accepted it would show in the final check.
                    std::ofstream(s.folder.Path() / "state.json") << R"({"saves":{"KEPT_TEXT":"imported"}})";
                    s.arguments = {"--import-state", (s.folder.Path() / "state.json").string()};
                },
                2, R"(has a member "saves")", ""},
};

void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class RunOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

}  // namespace

// Common body for the whole table. The order matters: the data folder must exist before prepare
// writes into it, and prepare must finish before the arguments are built.
TEST_P(RunOutcomeTest, EndsWithItsCodeAndOneLineSayingWhyAndLeavesTheStoresAlone) {
    const OutcomeCase& c = GetParam();
    RunSetup setup;
    fs::create_directories(setup.data);
    c.prepare(setup);
    // Bounds the run to two frames, so a case whose run does start the game still comes to an end.
    std::vector<std::string> extra{"--frames", "2"};
    extra.insert(extra.end(), setup.arguments.begin(), setup.arguments.end());

    const ChildOutcome outcome = ChildProcess::Run(QUARRY_PROGRAM, RunArguments(setup, extra), setup.options);

    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err;
    const std::vector<std::string> problems = ProblemLines(outcome.err);
    // Has to be an ASSERT, since the next line reads the first element. Two lines for one cause
    // fail here just as silence does.
    ASSERT_EQ(problems.size(), 1u) << outcome.err;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    EXPECT_NE(outcome.out.find(c.out), std::string::npos) << outcome.out;
    // Both holders let go before the save is opened again. The exclusive lock of otherProgram
    // would otherwise still cover save.db when LoadSave reads it.
    setup.otherRun.reset();
    setup.otherProgram.Close();
    if (setup.hasSave) {
        EXPECT_EQ(LoadSave(setup.data), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RunOutcomeTest, testing::ValuesIn(kOutcomes),
                         [](const testing::TestParamInfo<OutcomeCase>& info) {
                             std::string name;
                             for (char c : info.param.name) {
                                 // GoogleTest accepts letters, digits and underscores in parameter
                                 // names, so "save.db held by another program" becomes
                                 // save_db_held_by_another_program. The cast is needed because
                                 // std::isalnum is undefined for negative char values.
                                 name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
                             }
                             return name;
                         });

namespace {

// Gives -1 when the run wrote no such line, which sets a game that did not start apart from one
// stopped after 0 frames.
std::int64_t FramesRun(const std::string& err) {
    const std::vector<std::string> lines = LinesWith(err, "stopped after ");
    if (lines.empty()) {
        return -1;
    }
    const std::string& line = lines.back();
    // std::stoll stops at the first character that is not a digit, so the rest of the line may
    // follow the number. With "stopped after 120" and more words it gives 120.
    return std::stoll(line.substr(line.find("stopped after ") + std::string_view("stopped after ").size()));
}

class StopSignalTest : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(StopSignalTest, EndsAnUnlimitedPacedRunCleanlyWhileASecondRunIsTurnedAway) {
    RunSetup setup;
    WriteSave(setup);
    // Taken before the launch, so the measured time includes the start-up. That can only raise the
    // frame limit checked at the end.
    const auto startedAt = std::chrono::steady_clock::now();
    ChildProcess first(QUARRY_PROGRAM, RunArguments(setup, {"--dump-state"}), {});
    // Without this wait the signal or the second run could come before the first run is up, and
    // the test would depend on timing.
    ASSERT_TRUE(first.WaitForError("running until stopped", kPatience));

    // Uses the same setup and so the same data folder, while the first run is still alive.
    const ChildOutcome second = ChildProcess::Run(QUARRY_PROGRAM, RunArguments(setup, {"--frames", "1"}));
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_NE(second.err.find("the data folder " + setup.data.string() + " is in use"), std::string::npos);

    first.Signal(GetParam());
    const ChildOutcome outcome = first.Wait();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    // The dump asked for at launch must still be written after the signal, so the stop is an
    // orderly end and not a kill.
    EXPECT_NE(outcome.out.find(R"("KEPT_TEXT":"kept")"), std::string::npos) << outcome.out;
    const std::int64_t frames = FramesRun(outcome.err);
    EXPECT_GE(frames, 0) << outcome.err;
    // Paced frames stay near 60 a second; an unpaced loop runs thousands in that time.
    EXPECT_LE(static_cast<double>(frames), 60.0 * seconds + 60.0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

namespace {

/// The writing end of a FIFO, opened once a reader has the other end open.
int OpenForWritingOnceRead(const fs::path& fifo) {
    const auto giveUpAt = std::chrono::steady_clock::now() + kPatience;
    int writer = -1;
    while (writer < 0 && std::chrono::steady_clock::now() < giveUpAt) {
        // Opening a FIFO for writing with O_NONBLOCK fails at once while nobody reads it, hence
        // the retry every 5 ms. A blocking open would hang the test if the child did not get that
        // far. After the time limit the result is still -1.
        writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return writer;
}

// Expects one write call to take the whole text, which holds for short texts in a pipe with room.
// It returns void because ASSERT_EQ needs that.
void WriteAll(int descriptor, std::string_view text) {
    ASSERT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

class ImportSignalTest : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(ImportSignalTest, LeavesTheStoresAsTheyWereAndEndsWithTheSignalsCode) {
    RunSetup setup;
    WriteSave(setup);
    const fs::path fifo = setup.folder.Path() / "state.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ChildProcess run(QUARRY_PROGRAM, RunArguments(setup, {"--frames", "2", "--import-state", fifo.string()}), {});

    // The run opens the state file once its signal handling is in place, so the signal lands inside the import.
    const int writer = OpenForWritingOnceRead(fifo);
    ASSERT_GE(writer, 0);
    // The JSON is left unfinished and the FIFO stays open, so the reader can neither parse a whole
    // document nor see the end of the file yet.
    WriteAll(writer, R"({"save":{"KEPT_TEXT":"imported")");
    run.Signal(GetParam());
    // Completes a valid dump after the signal was sent. A run that ignored the signal would import
    // it and replace "kept" with "imported", which the last check would catch.
    WriteAll(writer, "}}");
    // Closing the writing end gives the reader its end of file; a run that reads to the end would
    // otherwise keep waiting.
    close(writer);
    const ChildOutcome outcome = run.Wait();

    // Follows the shell convention for a death by signal: 130 for SIGINT, which is 2, and 143 for
    // SIGTERM, which is 15.
    EXPECT_EQ(outcome.exitCode, 128 + GetParam()) << outcome.err;
    EXPECT_NE(outcome.err.find("during the state import; the stores are as they were"), std::string::npos)
        << outcome.err;
    EXPECT_EQ(FramesRun(outcome.err), -1) << "the game should not have started";
    EXPECT_EQ(LoadSave(setup.data), "kept");
}

INSTANTIATE_TEST_SUITE_P(Signals, ImportSignalTest, testing::Values(SIGINT, SIGTERM));
