#pragma once
// Runs the real executable with arguments and an environment, and keeps what it printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app_test {

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;

    // The summary: the last line of standard output, as JSON (null when it is not JSON).
    nlohmann::json Summary() const {
        std::string last;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                last = line;
            }
        }
        return nlohmann::json::parse(last, nullptr, false);
    }
};

inline std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// `environment` is a list of NAME=VALUE (or "-u NAME" to unset) passed through env(1).
inline GameRun RunGameProcess(const std::vector<std::string>& args,
                              const std::vector<std::string>& environment,
                              const std::string& scratchDir) {
    // env(1) takes its -u options before the assignments.
    std::string unsets, sets;
    for (const auto& e : environment) {
        if (e.rfind("-u ", 0) == 0) {
            unsets += " -u " + Quote(e.substr(3));
        } else {
            sets += " " + Quote(e);
        }
    }
    std::string command = "env" + unsets + sets;
    command += " " + Quote(JR_GAME_EXECUTABLE);
    for (const auto& a : args) {
        command += " " + Quote(a);
    }
    const std::string errFile = scratchDir + "/stderr.txt";
    command += " 2>" + Quote(errFile);
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace app_test
