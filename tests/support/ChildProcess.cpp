/*
 * Runs a program as a child process and catches its output in two files of a temporary folder. The
 * constructor prepares everything, forks, and lets the child turn itself into the program; the
 * parent can then signal it, poll its error text, and finally collect the exit code and output
 * with Wait. Files instead of pipes mean the child never blocks on a full pipe and the parent can
 * reread the text at any time. The member pid tells whether there is still a child to reap.
 */
#include "support/ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace support {

namespace {

constexpr uid_t kNobody = 65534;

// Inherited entries whose name is replaced are dropped before the replacements are appended, so
// "PATH=/x" leaves no second PATH behind.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& replacements) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        bool isReplaced = false;
        for (const std::string& replacement : replacements) {
            isReplaced = isReplaced || replacement.substr(0, replacement.find('=')) == name;
        }
        if (!isReplaced) {
            entries.emplace_back(text);
        }
    }
    entries.insert(entries.end(), replacements.begin(), replacements.end());
    return entries;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged. The
// closing null is how execve finds the end.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child between fork and exec, so it makes only calls that are safe there.
[[noreturn]] void BecomeProgram(const char* program, char** argv, char** envp, int out, int err,
                                const ChildOptions& options) {
    const int input = open("/dev/null", O_RDONLY);
    dup2(input, STDIN_FILENO);
    // dup2 clears the close-on-exec flag on the copy, so the standard streams survive execve while
    // the original descriptors are closed by it.
    dup2(err, STDERR_FILENO);
    switch (options.output) {
        case ChildOutput::Caught:
            dup2(out, STDOUT_FILENO);
            break;
        case ChildOutput::FullDisk:
            // Opening /dev/full succeeds, but each write to it fails with "no space left on
            // device".
            dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
            break;
        case ChildOutput::Closed:
            close(STDOUT_FILENO);
            break;
    }
    // The group goes first, because after giving up root the process may no longer change it.
    // Under a user other than root the option changes nothing.
    if (options.isUnprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(126);
    }
    execve(program, argv, envp);
    // Reached only when execve fails. _exit skips the exit handlers and the buffered output copied
    // from the parent, which would otherwise run or be written twice.
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const ChildOptions& options) {
    std::vector<std::string> argumentTexts{program.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = EnvironmentWith(options.environment);
    // The argument and environment arrays are built before the fork, since allocating memory in
    // the child is not safe if another thread held the allocator's lock.
    std::vector<char*> argv = PointersTo(argumentTexts);
    std::vector<char*> envp = PointersTo(environmentTexts);
    const int out = open((folder.Path() / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int err = open((folder.Path() / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || err < 0) {
        throw std::runtime_error("cannot create the files that catch a child's output");
    }
    pid = fork();
    if (pid == 0) {
        BecomeProgram(argumentTexts[0].c_str(), argv.data(), envp.data(), out, err, options);
    }
    close(out);
    close(err);
    if (pid < 0) {
        throw std::runtime_error("cannot start a child process");
    }
}

// A child that was not waited for is killed and reaped, so none outlives its object or stays a
// zombie. After Wait pid is -1 and nothing happens.
ChildProcess::~ChildProcess() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

ChildOutcome ChildProcess::Run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const ChildOptions& options) {
    return ChildProcess(program, arguments, options).Wait();
}

// Meant for a child not yet waited for: Wait sets pid to -1, which kill does not take as a single
// process.
void ChildProcess::Signal(int number) const {
    kill(pid, number);
}

bool ChildProcess::WaitForError(std::string_view text, std::chrono::seconds patience) const {
    const auto giveUpAt = std::chrono::steady_clock::now() + patience;
    while (ReadCaught("err").find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > giveUpAt || HasEnded()) {
            // The text is read once more, because the child may have written it between the last
            // read and its end.
            return ReadCaught("err").find(text) != std::string::npos;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool ChildProcess::HasEnded() const {
    // With WNOHANG a running child gives 0 and leaves si_pid at the zero set above; an ended one
    // fills it in. An error from waitid also counts as ended, so WaitForError does not go on
    // polling.
    siginfo_t info{};
    // WNOWAIT leaves the ended child to be waited for by Wait.
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

ChildOutcome ChildProcess::Wait() {
    int status = 0;
    const pid_t waited = waitpid(pid, &status, 0);
    // Cleared at once so that the destructor cannot signal another process that was given the same
    // number.
    pid = -1;
    ChildOutcome outcome;
    if (waited > 0) {
        // An exit with 3 gives 3, and a death by SIGKILL, signal 9, gives 128 + 9 = 137, as shells
        // report it.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Read after waitpid, when the child itself can write no more.
    outcome.out = ReadCaught("out");
    outcome.err = ReadCaught("err");
    return outcome;
}

// Opens the file anew and reads it from the start on each call; a file that cannot be opened gives
// an empty string.
std::string ChildProcess::ReadCaught(std::string_view name) const {
    std::ifstream file(folder.Path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace support
