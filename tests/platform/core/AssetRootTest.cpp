// The asset root is found at run time: beside the executable by default (the build copies the
// stage files and the fonts there), or wherever $JR_ASSET_ROOT says.

#include "platform/core/AssetRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
namespace {

// Sets or clears JR_ASSET_ROOT for one test and puts the old value back afterwards.
class AssetRootVariable {
  public:
    explicit AssetRootVariable(const char* value) {
        if (const char* old = std::getenv("JR_ASSET_ROOT")) {
            old_ = old;
        }
        value ? setenv("JR_ASSET_ROOT", value, 1) : unsetenv("JR_ASSET_ROOT");
    }
    ~AssetRootVariable() {
        old_ ? setenv("JR_ASSET_ROOT", old_->c_str(), 1) : unsetenv("JR_ASSET_ROOT");
    }

  private:
    std::optional<std::string> old_;
};

TEST(AssetRoot, ByDefaultTheBuildsCopyBesideTheExecutableWithStagesAndFonts) {
    AssetRootVariable unset(nullptr);
    const std::filesystem::path root = AssetRoot();
    EXPECT_TRUE(std::filesystem::exists(root / "stages" / "stage1.json")) << root;
    EXPECT_TRUE(std::filesystem::exists(root / "fonts" / "DejaVuSans-Bold.ttf")) << root;
    EXPECT_TRUE(root.is_absolute()) << "found from the executable, not the working folder";
}

TEST(AssetRoot, TheVariableWinsAndPathsJoinUnderIt) {
    AssetRootVariable set("/somewhere/else");
    EXPECT_EQ(AssetRoot(), "/somewhere/else");
    EXPECT_EQ(AssetPath("stages/stage2.json"), "/somewhere/else/stages/stage2.json");
}

}  // namespace
}  // namespace platform
