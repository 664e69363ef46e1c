/*
 * Checks that the data folder comes from XDG_DATA_HOME when that holds an absolute path, and
 * otherwise from HOME, with both variables set for the test and put back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/services/DataDir.h"

namespace platform {
namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            // Copied into a string, because changing the environment can invalidate the pointer
            // getenv returned.
            old_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    // Empty means the variable was not set, so the destructor unsets it.
    std::optional<std::string> old_;
};

TEST(DataDirTest, FollowsXdgDataHomeAndFallsBackToHome) {
    struct Case {
        const char* xdgDataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/share", "/data/share/juggle-runner"},
        {nullptr, "/home/player/.local/share/juggle-runner"},
        {"", "/home/player/.local/share/juggle-runner"},
        {"relative/share", "/home/player/.local/share/juggle-runner"},  // invalid, ignored
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(DefaultDataDir(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

}  // namespace
}  // namespace platform
