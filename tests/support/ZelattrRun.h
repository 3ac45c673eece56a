#pragma once
// Running the zelattr program from a test: its exit code, what it printed
// on standard output and on standard error. Every argument is quoted for
// the shell, so pages and selectors may hold any character.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zeltest {

namespace fs = std::filesystem;

/// The file's bytes as they are; empty when it cannot be read.
inline std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// s as one shell word.
inline std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ZelattrRun {
    int exit = -1;    ///< -1 when it did not exit normally
    std::string out;  ///< standard output
    std::string err;  ///< standard error
};

/// Runs zelattr with args. env: words given to env(1) first ("NAME=value",
/// "-u", "NAME"); standard error passes through scratch/stderr.txt.
inline ZelattrRun runZelattr(const std::vector<std::string>& args, const fs::path& scratch,
                             const std::vector<std::string>& env = {}) {
    std::string command = env.empty() ? "" : "env";
    for (const std::string& e : env)
        command += " " + shellQuoted(e);
    command += (command.empty() ? "" : " ") + shellQuoted(ZELATTR_BIN);
    for (const std::string& a : args)
        command += " " + shellQuoted(a);
    fs::path err = scratch / "stderr.txt";
    command += " 2>" + shellQuoted(err.string()) + " </dev/null";
    ZelattrRun r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return r;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.out.append(buffer.data(), n);
    int status = ::pclose(pipe);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = readAll(err);
    return r;
}

/// A fresh folder for the running test, named after it; removed by the
/// caller's TearDown.
inline fs::path scratchFolder(const std::string& area) {
    fs::path dir = fs::temp_directory_path() / ("zelattr-" + area + "-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace zeltest
