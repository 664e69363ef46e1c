#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/FileCalls.h"
#include "platform/services/FilePreferenceStore.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Compares the stored bytes because == cannot serve here: it calls 0.0f and -0.0f equal, and it
// would hide a lost sign.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The read and overwrite rules hold for every store, in memory or on file.
template <class Store>
class PreferenceRulesTest : public ::testing::Test {
  protected:
    // The branch is chosen at compile time and the other one is discarded, so a store type need
    // not support the other's constructor arguments.
    std::unique_ptr<PreferenceStore> MakeStore() {
        if constexpr (std::is_same_v<Store, FilePreferenceStore>) {
            return std::make_unique<FilePreferenceStore>(dir_.Path());
        } else {
            return std::make_unique<Store>();
        }
    }
    // Created for the memory store too, which has no use for it. A store made in a test body is
    // destroyed before this member, so a last save still finds its folder.
    TempDir dir_;
};

using StoreTypes = ::testing::Types<MemoryPreferenceStore, FilePreferenceStore>;
// Instantiates each TYPED_TEST below once per listed type. A further store kind joins by being
// added to StoreTypes, provided MakeStore can build it.
TYPED_TEST_SUITE(PreferenceRulesTest, StoreTypes);

// The HasKey checks have to follow the reads. A store that inserts a default on lookup, as
// std::map's operator[] does, would pass them if they came first.
TYPED_TEST(PreferenceRulesTest, MissingKeysReadAsZeroAndAreNotCreatedByReading) {
    // The explicit this-> is required because the base fixture depends on the template parameter,
    // so its members are not found by plain name lookup.
    auto store = this->MakeStore();
    EXPECT_EQ(store->GetInt("CoinCount"), 0);
    EXPECT_EQ(store->GetFloat("PlayerMaxSpeed"), 0.0f);
    EXPECT_FALSE(store->HasKey("CoinCount"));
    EXPECT_FALSE(store->HasKey("PlayerMaxSpeed"));
}

// Takes one key through int 5, float 2.5 and int -7. After each write the type not written must
// read as zero, which shows that ints and floats share a single set of keys.
TYPED_TEST(PreferenceRulesTest, AKeyHoldsOneValueOfOneType) {
    auto store = this->MakeStore();
    store->SetInt("k", 5);
    EXPECT_EQ(store->GetInt("k"), 5);
    EXPECT_EQ(store->GetFloat("k"), 0.0f) << "an int key read as float reads as missing";

    store->SetFloat("k", 2.5f);
    EXPECT_EQ(store->GetFloat("k"), 2.5f);
    EXPECT_EQ(store->GetInt("k"), 0) << "the float replaced the int";

    store->SetInt("k", -7);
    EXPECT_EQ(store->GetInt("k"), -7);
    EXPECT_EQ(store->GetFloat("k"), 0.0f);
    EXPECT_TRUE(store->HasKey("k"));

    // A read gives 0 both for a stored 0 and for an absent key, so HasKey is the one call that
    // tells them apart.
    store->SetInt("zero", 0);
    EXPECT_TRUE(store->HasKey("zero")) << "a stored 0 is still present";

    store->DeleteKey("k");
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k"), 0);
    store->DeleteKey("never-set");  // harmless
}

class FilePreferenceStoreTest : public ::testing::Test {
  protected:
    // Must agree with the file name the store uses inside its folder, since tests plant bad files
    // here and read saved text from here.
    std::string PrefsPath() const { return dir_.File("prefs.json"); }
    TempDir dir_;
};

// The end of the inner block plays the part of the restart: the first store is gone before the
// second one reads the file.
TEST_F(FilePreferenceStoreTest, ValuesSurviveARestart) {
    {
        FilePreferenceStore store(dir_.Path());
        store.SetInt("CurrentLevel", 4);
        store.SetInt("CoinCount", -12);
        // The limits would expose a detour through float, which rounds 2147483647 up to
        // 2147483648.
        store.SetInt("Big", std::numeric_limits<int>::max());
        store.SetInt("Small", std::numeric_limits<int>::min());
        store.SetFloat("PlayerMaxSpeed", 6.5f);
        store.SetInt("Deleted", 1);
        // At this point the file holds CurrentLevel 4 and Deleted 1. The two changes that follow
        // reach the disk only through the destructor, so the 5 and the absent key below prove that
        // save.
        store.Flush();
        store.DeleteKey("Deleted");
        store.SetInt("CurrentLevel", 5);
        // Not flushed by hand: the store saves what is pending when it goes away.
    }
    FilePreferenceStore reopened(dir_.Path());
    EXPECT_EQ(reopened.GetInt("CurrentLevel"), 5);
    EXPECT_EQ(reopened.GetInt("CoinCount"), -12);
    EXPECT_EQ(reopened.GetInt("Big"), std::numeric_limits<int>::max());
    EXPECT_EQ(reopened.GetInt("Small"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened.GetFloat("PlayerMaxSpeed"), 6.5f);
    EXPECT_EQ(reopened.GetInt("PlayerMaxSpeed"), 0) << "the type survives too";
    EXPECT_FALSE(reopened.HasKey("Deleted"));
}

TEST_F(FilePreferenceStoreTest, FileHasTheDocumentedShape) {
    {
        FilePreferenceStore store(dir_.Path());
        store.SetInt("CoinCount", 12);
        store.SetFloat("ThrowSpeed", 0.1f);
    }
    // parse throws on malformed text, which fails the test. The result is not const, so indexing
    // an absent section yields null and shows up as a failed comparison.
    auto json = nlohmann::json::parse(ReadFile(PrefsPath()));
    EXPECT_EQ(json["version"], 1);
    EXPECT_EQ(json["ints"]["CoinCount"], 12);
    // The comparison is made in double on purpose of precision: 0.1f widened to double is not
    // equal to 0.1, so the check passes only if the text itself parses to the double 0.1.
    EXPECT_EQ(json["floats"]["ThrowSpeed"].get<double>(), 0.1)
        << "shortest form, not 0.10000000149";
}

TEST_F(FilePreferenceStoreTest, FloatsRoundTripBitForBit) {
    // Values where a text form easily loses something: the sign of zero, fractions with no exact
    // binary form, the ends of the range and the smallest subnormal. 16777217 is the first whole
    // number a float cannot hold, so that entry is already 16777216. Infinities have no number
    // form in JSON and need another spelling in the file.
    const float table[] = {0.0f,
                           -0.0f,
                           0.1f,
                           1.0f / 3.0f,
                           -2.5f,
                           1e-30f,
                           1e30f,
                           1500.0f,
                           16777217.0f,
                           std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::epsilon(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    {
        FilePreferenceStore store(dir_.Path());
        for (size_t i = 0; i < std::size(table); ++i) {
            store.SetFloat("f" + std::to_string(i), table[i]);
        }
        // Kept out of the table because a NaN is only required to come back as some NaN, not with
        // the same bits.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    // Started after the writing store has closed and before the file is read again, so it counts
    // the warnings of loading alone.
    Log::Capture log;
    FilePreferenceStore reopened(dir_.Path());
    for (size_t i = 0; i < std::size(table); ++i) {
        float back = reopened.GetFloat("f" + std::to_string(i));
        EXPECT_TRUE(SameBits(back, table[i])) << "value " << table[i] << " read back as " << back;
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "a NaN must not make the file unreadable";
}

// 0.0f == -0.0f is true, so a store that detected changes with == would drop the second write.
// Both the pending flag and the saved bits are checked.
TEST_F(FilePreferenceStoreTest, ChangingZeroToNegativeZeroIsSaved) {
    {
        FilePreferenceStore store(dir_.Path());
        store.SetFloat("f", 0.0f);
        store.Flush();
        store.SetFloat("f", -0.0f);
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    EXPECT_TRUE(SameBits(FilePreferenceStore(dir_.Path()).GetFloat("f"), -0.0f));
}

// Uses the file's presence as the probe for a write: once it is deleted, an unneeded flush would
// give itself away by bringing it back.
TEST_F(FilePreferenceStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    FilePreferenceStore store(dir_.Path());
    // A store that has just been opened on an empty folder has nothing pending, so this flush must
    // not create even an empty file.
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(PrefsPath())) << "nothing to save yet";

    store.SetInt("a", 1);
    store.Flush();
    ASSERT_TRUE(std::filesystem::exists(PrefsPath()));

    // Remove the file: a flush without changes must not write it again.
    std::filesystem::remove(PrefsPath());
    store.Flush();
    store.SetInt("a", 1);  // same value: no change
    // A read must not mark the store as changed either.
    store.GetInt("a");
    store.Flush();
    EXPECT_FALSE(std::filesystem::exists(PrefsPath()));

    store.SetInt("a", 2);
    store.Flush();
    EXPECT_TRUE(std::filesystem::exists(PrefsPath()));
    // Saving goes by way of prefs.json.tmp, which has to be gone after a successful save.
    EXPECT_FALSE(std::filesystem::exists(PrefsPath() + ".tmp")) << "no temporary left behind";
}

TEST_F(FilePreferenceStoreTest, MissingDataDirIsCreated) {
    // Three levels, a, b and juggle-runner, are absent, so creating just the last one would not be
    // enough.
    std::string nested = dir_.File("a/b/juggle-runner");
    {
        FilePreferenceStore store(nested);
        store.SetInt("CurrentLevel", 3);
        store.Flush();
    }
    EXPECT_EQ(FilePreferenceStore(nested).GetInt("CurrentLevel"), 3);
}

// One unreadable file and the text its warning must contain. The contents are a std::string rather
// than a C string because one case holds a zero byte.
struct BadFileCase {
    // Also becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    std::string contents;
    const char* expectedProblem;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadFileCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds GetParam to the existing file fixture, which itself is an ordinary,
// unparameterised test class.
class BadPreferenceFileTest : public FilePreferenceStoreTest,
                              public ::testing::WithParamInterface<BadFileCase> {};

// Follows one bad file through the whole recovery: it is moved to a numbered name, one warning
// gives the path, the new name and the reason, and the same store then saves a good file in its
// place.
TEST_P(BadPreferenceFileTest, IsSetAsideReportedOnceAndTheStoreStartsEmpty) {
    const BadFileCase& bad = GetParam();
    WriteFile(PrefsPath(), bad.contents);

    Log::Capture log;
    FilePreferenceStore store(dir_.Path());
    EXPECT_FALSE(store.HasKey("CurrentLevel"));
    EXPECT_EQ(store.GetInt("CurrentLevel"), 0);
    // Stops the test here on a wrong count, because the failure messages below index the first
    // message and need it to exist.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(PrefsPath())) << log.Messages()[0].text;
    EXPECT_TRUE(log.Contains("prefs.json.corrupt-1")) << log.Messages()[0].text;
    EXPECT_TRUE(log.Contains(bad.expectedProblem)) << log.Messages()[0].text;

    // The file must have been moved, not copied, so that the path is free for the next save.
    EXPECT_FALSE(std::filesystem::exists(PrefsPath()));
    EXPECT_EQ(ReadFile(PrefsPath() + ".corrupt-1"), bad.contents) << "original bytes kept";

    // The game goes on and saves normally; nothing more is reported.
    store.SetInt("CurrentLevel", 2);
    store.Flush();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // A separate store reads the file back, which shows that the value reached the disk and not
    // just the memory of the first store.
    EXPECT_EQ(FilePreferenceStore(dir_.Path()).GetInt("CurrentLevel"), 2);
}

// A well-formed file from which the truncated case is cut. It has 62 characters, so half of it is
// 31 and ends inside a key, at "CurrentLe.
const std::string kGood = R"({"version":1,"ints":{"CurrentLevel":4},"floats":{"Speed":6.5}})";

// The cases run from broken syntax over wrong structure to wrong values. The garbage string passes
// its length of 11 because it contains a zero byte that would otherwise end it. 4294967296 is 2 to
// the power 32 and would turn into 0 if cut to 32 bits, and 1e300 lies far above the largest
// float, about 3.4e38. The last case uses one key in both sections, which would break the rule
// that a key has one type. The closing lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadPreferenceFileTest,
    ::testing::Values(
        BadFileCase{"Empty", "", "not valid JSON"},
        BadFileCase{"Truncated", kGood.substr(0, kGood.size() / 2), "not valid JSON"},
        BadFileCase{"Garbage", std::string("\x7f\x00\xffgarbage\n", 11), "not valid JSON"},
        BadFileCase{"TopLevelArray", "[1,2,3]", "not an object"},
        BadFileCase{"NoVersion", R"({"ints":{"CurrentLevel":4}})", "version"},
        BadFileCase{"NewerVersion", R"({"version":2,"ints":{}})", "version"},
        BadFileCase{"IntsNotObject", R"({"version":1,"ints":[4]})", "\"ints\""},
        BadFileCase{"IntAsString", R"({"version":1,"ints":{"CurrentLevel":"4"}})", "CurrentLevel"},
        BadFileCase{"IntWithFraction", R"({"version":1,"ints":{"CurrentLevel":4.5}})",
                    "CurrentLevel"},
        BadFileCase{"IntTooLarge", R"({"version":1,"ints":{"CoinCount":4294967296}})", "CoinCount"},
        BadFileCase{"FloatAsBool", R"({"version":1,"floats":{"Speed":true}})", "Speed"},
        BadFileCase{"FloatOutOfRange", R"({"version":1,"floats":{"Speed":1e300}})", "Speed"},
        BadFileCase{"KeyInBothSections",
                    R"({"version":1,"ints":{"CurrentLevel":4},"floats":{"CurrentLevel":4.0}})",
                    "CurrentLevel"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

// Two bad files in a row must get the numbers 1 and 2. Opening a store is enough to set a file
// aside, so the blocks have nothing else to do.
TEST_F(FilePreferenceStoreTest, EarlierSetAsideFilesAreNeverOverwritten) {
    WriteFile(PrefsPath(), "first bad");
    { FilePreferenceStore store(dir_.Path()); }
    WriteFile(PrefsPath(), "second bad");
    // Capturing starts after the first file was handled, so the name ending in 2 must come from
    // the second.
    Log::Capture log;
    { FilePreferenceStore store(dir_.Path()); }
    EXPECT_TRUE(log.Contains("prefs.json.corrupt-2"));
    EXPECT_EQ(ReadFile(PrefsPath() + ".corrupt-1"), "first bad");
    EXPECT_EQ(ReadFile(PrefsPath() + ".corrupt-2"), "second bad");
}

TEST_F(FilePreferenceStoreTest, AFolderInPlaceOfTheFileIsSetAside) {
    std::filesystem::create_directory(PrefsPath());
    Log::Capture log;
    FilePreferenceStore store(dir_.Path());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // The folder is moved whole and stays a folder. That frees the name, so the save below can
    // create a regular file.
    EXPECT_TRUE(std::filesystem::is_directory(PrefsPath() + ".corrupt-1"));
    store.SetInt("a", 1);
    store.Flush();
    EXPECT_EQ(FilePreferenceStore(dir_.Path()).GetInt("a"), 1);
}

// What stands in place of prefs.json must not block or stall the start: each is set aside.
struct NotAPreferenceFileCase {
    const char* name;
    // Creates the obstacle at the given path. It is a plain function pointer, so the lambdas in
    // the list must not capture anything, and it returns void, as gtest's ASSERT macros demand of
    // the function they stand in.
    void (*make)(const std::string& path);
    const char* expectedProblem;
};

void PrintTo(const NotAPreferenceFileCase& c, std::ostream* os) {
    *os << c.name;
}

// A suite of its own because these cases need code to set them up, where the bad files above need
// only bytes.
class NotAPreferenceFileTest : public FilePreferenceStoreTest,
                               public ::testing::WithParamInterface<NotAPreferenceFileCase> {};

TEST_P(NotAPreferenceFileTest, IsSetAsideWithItsReasonAndTheGameSavesAfresh) {
    // Has to come before the store is built, since the constructor is what meets the obstacle.
    GetParam().make(PrefsPath());
    Log::Capture log;
    FilePreferenceStore store(dir_.Path());
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(GetParam().expectedProblem)) << log.Messages()[0].text;
    EXPECT_TRUE(log.Contains("prefs.json.corrupt-1")) << log.Messages()[0].text;
    // symlink_status examines the entry itself. A plain exists would follow the device case's link
    // and answer for its target instead.
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::symlink_status(PrefsPath() + ".corrupt-1")));
    // If the obstacle were still in place, this save could end up in it. Reading 3 back through a
    // new store shows that a regular file took over the name.
    store.SetInt("CurrentLevel", 3);
    store.Flush();
    EXPECT_EQ(FilePreferenceStore(dir_.Path()).GetInt("CurrentLevel"), 3);
}

// Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so reading
// either one like a normal file would hang. The oversized file is valid JSON, because trailing
// spaces are allowed, so only its size can get it refused: 39 characters of text plus the limit in
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAPreferenceFileTest,
    ::testing::Values(
        NotAPreferenceFileCase{
            "Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
            "a FIFO"},
        NotAPreferenceFileCase{
            "Device",
            [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
            "a device"},
        NotAPreferenceFileCase{"Oversized",
                               [](const std::string& path) {
                                   // Valid, but far larger than anything the game writes.
                                   WriteFile(path, R"({"version":1,"ints":{"CurrentLevel":4}})" +
                                                       std::string(kPreferenceFileLimit, ' '));
                               },
                               "too large"}),
    [](const ::testing::TestParamInfo<NotAPreferenceFileCase>& info) { return info.param.name; });

// Pins the exact bytes of the file, so a change of indentation, key order or number format fails
// here even if the values still load.
TEST_F(FilePreferenceStoreTest, SavedTextKeepsItsLayout) {
    {
        FilePreferenceStore store(dir_.Path());
        // Set before the key starting with A, yet expected after it: the sections are written in
        // key order, not in the order of the calls.
        store.SetInt("CoinCount", 12);
        store.SetInt("A \"quoted\" key", -1);
        store.SetFloat("Speed", 6.5f);
        store.SetFloat("Far", std::numeric_limits<float>::infinity());
    }
    // Tabs indent, quotes in keys are escaped, infinity is a string, and the text ends with a line
    // break.
    EXPECT_EQ(ReadFile(PrefsPath()),
              "{\n\t\"version\": 1,\n\t\"ints\": {\n\t\t\"A \\\"quoted\\\" key\": -1,\n"
              "\t\t\"CoinCount\": 12\n\t},\n\t\"floats\": {\n\t\t\"Far\": \"Infinity\",\n"
              "\t\t\"Speed\": 6.5\n\t}\n}\n");
    {
        // This store first loads the escaped key and then removes both floats. The emptied section
        // must remain as {} and the ints must come through unchanged.
        FilePreferenceStore store(dir_.Path());
        store.DeleteKey("Far");
        store.DeleteKey("Speed");
    }
    EXPECT_EQ(ReadFile(PrefsPath()),
              "{\n\t\"version\": 1,\n\t\"ints\": {\n\t\t\"A \\\"quoted\\\" key\": -1,\n"
              "\t\t\"CoinCount\": 12\n\t},\n\t\"floats\": {}\n}\n");
}

TEST_F(FilePreferenceStoreTest, ManyKeysRoundTrip) {
    // At up to 21 bytes a line this makes a file of about 400 KB, which must still be accepted on
    // loading. If it were set aside, the warning count below would show it.
    constexpr int kKeys = 20000;
    {
        FilePreferenceStore store(dir_.Path());
        for (int i = 0; i < kKeys; ++i) {
            store.SetInt("key" + std::to_string(i), i);
        }
    }
    Log::Capture log;
    FilePreferenceStore reopened(dir_.Path());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Mismatches are counted so that a broken load gives one failure and not thousands.
    int wrong = 0;
    for (int i = 0; i < kKeys; ++i) {
        wrong += reopened.GetInt("key" + std::to_string(i)) == i ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
}

// Walks through failure, recovery and a second failure with one store, because the once-only
// reporting is state kept between flushes.
TEST_F(FilePreferenceStoreTest, SaveFailureIsReportedOnceAndRetriedUntilItWorks) {
    // The data dir lies under a plain file, so it cannot be created.
    std::string blocker = dir_.File("blocker");
    WriteFile(blocker, "x");
    std::string dataDir = blocker + "/data";

    Log::Capture log;
    FilePreferenceStore store(dataDir);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "an absent file is simply an empty store";
    // The value differs in each round, and even the first 0 is a change because the key was
    // absent. Each flush therefore has something to save and fails.
    for (int frame = 0; frame < 5; ++frame) {
        store.SetInt("frame", frame);
        store.Flush();
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "reported once, not every frame";
    EXPECT_TRUE(log.Contains(dataDir + "/prefs.json"));
    // A failed save must not cost the game its values: memory keeps the latest one and the store
    // stays marked as unsaved.
    EXPECT_EQ(store.GetInt("frame"), 4);
    EXPECT_TRUE(store.HasUnsavedChanges());

    // The folder becomes usable: the pending values are saved at the next flush.
    std::filesystem::remove(blocker);
    // Nothing was set since the last failure, so the pending mark alone has to trigger this write.
    store.Flush();
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(FilePreferenceStore(dataDir).GetInt("frame"), 4);

    // A later failure is reported afresh.
    std::filesystem::remove_all(blocker);
    // By now blocker is a folder holding data/prefs.json, which is why it took remove_all to make
    // room for the plain file.
    WriteFile(blocker, "x");
    store.SetInt("frame", 9);
    store.Flush();
    // The successful save in between ends the silence, so the count goes from 1 to 2.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

// The disk fills while the temporary file is written.
class FullDiskCalls : public FileCalls {
  public:
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (!full) {
            return FileCalls::Write(fd, data, size);
        }
        errno = ENOSPC;
        return -1;
    }
    bool full = true;
};

TEST_F(FilePreferenceStoreTest, FullDiskKeepsTheOldFile) {
    {
        FilePreferenceStore store(dir_.Path());
        store.SetInt("CoinCount", 10);
    }
    const std::string before = ReadFile(PrefsPath());
    FullDiskCalls calls;

    Log::Capture log;
    {
        FilePreferenceStore store(dir_.Path(), {}, calls);
        store.SetInt("CoinCount", 11);
        store.Flush();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("No space left")) << log.Messages().at(0).text;
        EXPECT_EQ(ReadFile(PrefsPath()), before);
        EXPECT_FALSE(std::filesystem::exists(PrefsPath() + ".tmp")) << "the failed one is removed";
        EXPECT_EQ(store.GetInt("CoinCount"), 11);
        calls.full = false;
    }  // space again: the last save on the way out succeeds
    EXPECT_EQ(FilePreferenceStore(dir_.Path()).GetInt("CoinCount"), 11);
}

}  // namespace
}  // namespace platform
