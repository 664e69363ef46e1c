#pragma once
// Starts the real executable as a child process that a test can signal or kill while it runs,
// optionally under strace (to stop it at a chosen system call) or with a file size limit.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"

extern char** environ;

namespace app_test {

struct ChildOptions {
    std::vector<std::string> args;
    // NAME=VALUE to set, "-u NAME" to unset, as RunGameProcess takes them.
    std::vector<std::string> environment = {"-u DISPLAY", "-u WAYLAND_DISPLAY",
                                            "ALSOFT_DRIVERS=null"};
    std::string scratchDir;  // stdout.txt and stderr.txt go here
    // Put before the executable, e.g. {"strace", "-f", ...}; empty: run it directly.
    std::vector<std::string> wrapper;
    rlim_t fileSizeLimit = RLIM_INFINITY;  // beyond it writes fail with EFBIG
};

// Processor time a run needs at most to start its first level (and save); a few seconds do.
constexpr std::chrono::seconds kCpuToFirstSave(60);
// How long a wait gives up on a child that makes no progress at all.
constexpr std::chrono::seconds kHangBackstop(200);

class ChildGame {
  public:
    explicit ChildGame(const ChildOptions& options)
        : outFile_(options.scratchDir + "/stdout.txt"),
          errFile_(options.scratchDir + "/stderr.txt") {
        // Everything the child needs is prepared here: between fork and exec only plain calls.
        std::vector<std::string> argv = options.wrapper;
        argv.push_back(JR_GAME_EXECUTABLE);
        argv.insert(argv.end(), options.args.begin(), options.args.end());
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            env.emplace_back(*e);
        }
        for (const std::string& change : options.environment) {
            const bool unset = change.rfind("-u ", 0) == 0;
            const std::string name = unset ? change.substr(3) : change.substr(0, change.find('='));
            std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
            if (!unset) {
                env.push_back(change);
            }
        }
        std::vector<char*> argvPointers, envPointers;
        for (auto& a : argv) {
            argvPointers.push_back(a.data());
        }
        argvPointers.push_back(nullptr);
        for (auto& e : env) {
            envPointers.push_back(e.data());
        }
        envPointers.push_back(nullptr);
        const std::string program = argv.front();
        const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};

        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);  // a group of its own: a signal reaches a wrapper and the game
            int out = ::open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) {
                ::_exit(127);
            }
            if (options.fileSizeLimit != RLIM_INFINITY) {
                ::signal(SIGXFSZ, SIG_IGN);  // survives exec: writes fail instead of killing
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::execvpe(program.c_str(), argvPointers.data(), envPointers.data());
            ::_exit(127);
        }
        if (pid_ > 0) {
            ::setpgid(pid_, pid_);  // also here, so a signal sent at once finds the group
        }
    }
    ~ChildGame() {
        if (pid_ <= 0) {
            return;
        }
        // The whole group: a wrapper's tracee must not live on without it.
        ::kill(-pid_, SIGKILL);
        if (!waited_) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    void Signal(int signal) const {
        if (!waited_) {
            ::kill(-pid_, signal);
        }
    }

    // Waits until `reached()` holds, the child ends, or the child has spent `cpuBudget` of
    // processor time without getting there; true when `reached()` holds. Processor time is the
    // measure because a loaded machine stretches the wall clock but not the work to be done.
    // A child that hangs uses none: a wall-clock backstop well inside the test's own time
    // limit ends the wait, so the test can still kill it and say so.
    template <class Reached>
    bool WaitUntil(Reached reached, std::chrono::milliseconds cpuBudget) {
        const auto backstop = std::chrono::steady_clock::now() + kHangBackstop;
        while (!reached()) {
            if (EndsWithin({}) || CpuTime() >= cpuBudget ||
                std::chrono::steady_clock::now() >= backstop) {
                return reached();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // The processor time the child and the processes it started have used so far (a wrapper's
    // tracee counts), all their threads together.
    std::chrono::milliseconds CpuTime() const {
        if (waited_) {
            return {};
        }
        const long ticks = ProcessTicks(pid_) + ChildrenTicks(pid_);
        return std::chrono::milliseconds(ticks * 1000 / ::sysconf(_SC_CLK_TCK));
    }

    // Waits up to `timeout` for the end; true when it has ended.
    bool EndsWithin(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!waited_) {
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
                waited_ = true;
            } else if (std::chrono::steady_clock::now() >= deadline) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        return waited_;
    }

    // Waits for the end; exitCode is -1 when a signal ended it (see KilledBy).
    GameRun Wait() {
        if (!waited_) {
            ::waitpid(pid_, &status_, 0);
            waited_ = true;
        }
        GameRun run;
        run.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
        killedBy_ = WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
        run.out = ReadAll(outFile_);
        run.err = ReadAll(errFile_);
        return run;
    }
    int KilledBy() const { return killedBy_; }
    std::string ErrSoFar() const { return ReadAll(errFile_); }

  private:
    // utime + stime of a process: fields 14 and 15 of /proc/PID/stat, after the name in
    // parentheses (which may itself hold spaces and parentheses).
    static long ProcessTicks(pid_t pid) {
        const std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/stat");
        const size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos) {
            return 0;
        }
        std::istringstream fields(stat.substr(nameEnd + 2));
        std::string skipped;
        for (int field = 3; field < 14; ++field) {
            fields >> skipped;
        }
        long utime = 0, stime = 0;
        fields >> utime >> stime;
        return utime + stime;
    }
    static long ChildrenTicks(pid_t pid) {
        std::istringstream children(
            ReadAll("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children"));
        long ticks = 0;
        for (pid_t child = 0; children >> child;) {
            ticks += ProcessTicks(child) + ChildrenTicks(child);
        }
        return ticks;
    }

    // What the file holds, or as much as could be read: a /proc file of a process that ends
    // while it is read fails with ESRCH, which a file stream would throw on.
    static std::string ReadAll(const std::string& path) {
        std::string text;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return text;
        }
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        ::close(fd);
        return text;
    }

    std::string outFile_;
    std::string errFile_;
    pid_t pid_ = -1;
    bool waited_ = false;
    int status_ = 0;
    int killedBy_ = 0;
};

}  // namespace app_test
