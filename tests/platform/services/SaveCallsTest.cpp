// The system calls of a save, traced and failed one at a time through the store's seam, and what
// stands in the temporary file's place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/DataDirLock.h"
#include "platform/services/FileCalls.h"
#include "platform/services/FilePreferenceStore.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Records each call with the file it concerns ("fsync prefs.json.tmp"), and fails the calls
// named in `failing` with the given errno.
class TracedCalls : public FileCalls {
  public:
    int Open(const char* path, int flags, mode_t mode) override {
        int fd = Fail("open") ? -1 : FileCalls::Open(path, flags, mode);
        if (fd >= 0) {
            names_[fd] = Name(path);
        }
        Note("open", Name(path));
        return fd;
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        Note("write", names_[fd]);
        return Fail("write") ? -1 : FileCalls::Write(fd, data, size);
    }
    int Fsync(int fd) override {
        Note("fsync", names_[fd]);
        return Fail("fsync") ? -1 : FileCalls::Fsync(fd);
    }
    int Close(int fd) override {
        Note("close", names_[fd]);
        return FileCalls::Close(fd);
    }
    int Rename(const char* from, const char* to) override {
        Note("rename", Name(from) + " " + Name(to));
        return Fail("rename") ? -1 : FileCalls::Rename(from, to);
    }
    int Unlink(const char* path) override {
        Note("unlink", Name(path));
        return FileCalls::Unlink(path);
    }

    std::vector<std::string> trace;
    std::map<std::string, int> failing;

  private:
    std::map<int, std::string> names_;
    static std::string Name(const char* path) {
        return std::filesystem::path(path).filename().string();
    }
    void Note(const std::string& call, const std::string& what) {
        trace.push_back(call + " " + what);
    }
    bool Fail(const std::string& call) {
        auto it = failing.find(call);
        if (it == failing.end()) {
            return false;
        }
        errno = it->second;
        return true;
    }
};

class SaveCalls : public ::testing::Test {
  protected:
    std::string PrefsPath() const { return dir.File("prefs.json"); }
    TempDir dir;
    TracedCalls calls;
};

TEST_F(SaveCalls, TheNewFileReachesTheDiskBeforeItReplacesTheOld) {
    FilePreferenceStore store(dir.Path(), {}, calls);
    store.SetInt("CoinCount", 3);
    store.Flush();
    const std::vector<std::string> expected = {"open prefs.json.tmp", "write prefs.json.tmp",
                                               "fsync prefs.json.tmp", "close prefs.json.tmp",
                                               "rename prefs.json.tmp prefs.json"};
    EXPECT_EQ(calls.trace, expected);
}

TEST_F(SaveCalls, AFailedFlushLeavesTheOldFileAndTriesAgain) {
    {
        FilePreferenceStore store(dir.Path());
        store.SetInt("CoinCount", 3);
    }
    const std::string before = ReadFile(PrefsPath());
    calls.failing["fsync"] = EIO;
    Log::Capture log;
    FilePreferenceStore store(dir.Path(), {}, calls);
    store.SetInt("CoinCount", 4);
    store.Flush();
    EXPECT_TRUE(log.Contains("cannot flush")) << log.Messages().at(0).text;
    EXPECT_EQ(ReadFile(PrefsPath()), before) << "never renamed over the old file";
    EXPECT_TRUE(store.HasUnsavedChanges());
    calls.failing.clear();
    store.Flush();
    EXPECT_EQ(FilePreferenceStore(dir.Path()).GetInt("CoinCount"), 4);
}

// A damaged file that cannot be moved out of the way must never be saved over: it may hold
// the only copy of the player's progress.
TEST_F(SaveCalls, ADamagedFileThatCannotBeSetAsideIsNeverOverwritten) {
    const std::string damaged = R"({"version":1,"ints":{"CurrentLevel":7,"CoinCount":900},"x)";
    WriteFile(PrefsPath(), damaged);
    calls.failing["rename"] = EPERM;
    const PreferenceSchema known = {{.key = "CurrentLevel", .max = 1000},
                                    {.key = "CoinCount", .max = 1e9}};
    Log::Capture log;
    {
        FilePreferenceStore store(dir.Path(), known, calls);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("cannot be moved aside")) << log.Messages()[0].text;
        EXPECT_TRUE(log.Contains("nothing will be saved over it")) << log.Messages()[0].text;
        EXPECT_EQ(store.GetInt("CurrentLevel"), 7) << "the game plays on with what was read";
        store.SetInt("CoinCount", 950);
        store.Flush();
        EXPECT_TRUE(store.HasUnsavedChanges()) << "the run ends saying it was not saved";
    }
    EXPECT_EQ(ReadFile(PrefsPath()), damaged);
    for (const std::string& call : calls.trace) {
        EXPECT_EQ(call.find("prefs.json.tmp"), std::string::npos) << call;
    }
}

// Whatever has the temporary file's name is replaced, never written through or waited on.
struct StandInCase {
    const char* name;
    void (*make)(const std::string& tmp, const std::string& target);
};

void PrintTo(const StandInCase& c, std::ostream* os) {
    *os << c.name;
}

class TemporaryStandIn : public SaveCalls, public ::testing::WithParamInterface<StandInCase> {};

TEST_P(TemporaryStandIn, IsReplacedByAFreshFile) {
    const std::string target = dir.File("elsewhere");
    WriteFile(target, "not the game's");
    GetParam().make(PrefsPath() + ".tmp", target);
    {
        FilePreferenceStore store(dir.Path());
        store.SetInt("CoinCount", 5);
        store.Flush();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    EXPECT_EQ(ReadFile(target), "not the game's");
    struct stat info;
    ASSERT_EQ(::lstat(PrefsPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << "prefs.json is a file of its own, not a link";
    EXPECT_EQ(FilePreferenceStore(dir.Path()).GetInt("CoinCount"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TemporaryStandIn,
    ::testing::Values(
        StandInCase{"LinkToAFile",
                    [](const std::string& tmp, const std::string& target) {
                        std::filesystem::create_symlink(target, tmp);
                    }},
        StandInCase{"LinkToNothing",
                    [](const std::string& tmp, const std::string& target) {
                        std::filesystem::create_symlink(target + "-missing", tmp);
                    }},
        StandInCase{"Fifo", [](const std::string& tmp,
                               const std::string&) { ASSERT_EQ(::mkfifo(tmp.c_str(), 0644), 0); }},
        StandInCase{"LeftByACrash",
                    [](const std::string& tmp, const std::string&) { WriteFile(tmp, "{\"ver"); }}),
    [](const ::testing::TestParamInfo<StandInCase>& info) { return info.param.name; });

TEST(DataDirLock, OneHolderAtATimeAndTheSecondIsToldWho) {
    TempDir dir;
    std::string error;
    {
        DataDirLock first;
        ASSERT_TRUE(first.Acquire(dir.Path(), error)) << error;
        DataDirLock second;
        EXPECT_FALSE(second.Acquire(dir.Path(), error));
        EXPECT_EQ(error,
                  "another juggle-runner (process " + std::to_string(::getpid()) + ") is using it");
        EXPECT_FALSE(second.Held());
    }
    DataDirLock after;
    EXPECT_TRUE(after.Acquire(dir.Path(), error)) << "released with its holder: " << error;
}

TEST(DataDirLock, ALinkOrFifoInPlaceOfTheLockFileIsRefused) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File(".lock").c_str(), 0644), 0);
    std::string error;
    DataDirLock lock;
    EXPECT_FALSE(lock.Acquire(dir.Path(), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
