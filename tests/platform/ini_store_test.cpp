// The INI store: what it accepts from other writers, what a write keeps,
// and that a failed write leaves the old file whole.
#include "platform/ini_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/harness.h"

namespace kv {
namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(IniStore, ReadsWhatCommonWritersProduce) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"[SAVE]\nCAT1=12\n", 12},
        {"[SAVE]\nCAT1 = 12\n", 12},
        {"[ SAVE ]\n  CAT1\t=\t12  \n", 12},
        {"[SAVE]\nCAT1=\"12.000000\"\n", 12},
        {"[SAVE]\r\nCAT1=12.000000\r\n", 12},
        {"\xEF\xBB\xBF[SAVE]\nCAT1=7\n", 7},
        {"; made by hand\n# another comment\n[SAVE]\n; CAT1=99\nCAT1=3\n", 3},
        {"[SAVE]\nCAT1=-4.5\n", -4.5},
        {"[SAVE]\nCAT1=twelve\n", -1},  // not a number: the default
        {"[SAVE]\nCAT1=12abc\n", -1},
        {"[SAVE]\nCAT1=\n", -1},
        {"[SAVE]\nCAT1=1e999\n", -1},  // out of range
        {"[OTHER]\nCAT1=5\n", -1},     // wrong section
        {"CAT1=5\n", -1},              // no section at all
        {"[SAVE]\ncat1=5\n", -1},      // keys match exactly
        {"\x01\x02garbage\xff\n[SAVE\nCAT1=5\n", -1},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        dir.write("save.ini", c.text);
        IniStore store(dir.file("save.ini"));
        EXPECT_DOUBLE_EQ(store.read("SAVE", "CAT1", -1), c.expected) << c.text;
    }
    IniStore missing(dir.file("none.ini"));
    EXPECT_EQ(missing.read("SAVE", "CAT1", 0), 0);
}

TEST(IniStore, WriteReplacesOneKeyAndKeepsEverythingElse) {
    test::TempDir dir;
    dir.write("save.ini", "; keep me\r\n[SAVE]\r\nCAT1 = 3\r\nscore=40\r\n\r\n[GLOBALES]\r\nsonido=1\r\n");
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "CAT1", 4));
    ASSERT_TRUE(store.write("GLOBALES", "musica", 1));
    ASSERT_TRUE(store.write("OTRA", "x", 2.5));
    EXPECT_EQ(store.read("SAVE", "CAT1", 0), 4);
    EXPECT_EQ(store.read("SAVE", "score", 0), 40);
    EXPECT_EQ(store.read("GLOBALES", "sonido", 0), 1);
    EXPECT_EQ(store.read("GLOBALES", "musica", 0), 1);
    EXPECT_EQ(store.read("OTRA", "x", 0), 2.5);
    const std::string text = slurp(dir.file("save.ini"));
    EXPECT_NE(text.find("; keep me"), std::string::npos);
    EXPECT_NE(text.find("CAT1=4\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.ini.tmp")));
}

TEST(IniStore, DuplicateKeysCollapseSoTheNewValueWins) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nscore=1\nscore=2\n");
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "score", 9));
    EXPECT_EQ(store.read("SAVE", "score", 0), 9);
}

TEST(IniStore, FailedWriteLeavesTheOldFileAndReportsIt) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nscore=5\n");
    // A folder where the temporary file should go makes the write fail, for root too.
    std::filesystem::create_directory(dir.file("save.ini.tmp"));
    IniStore store(dir.file("save.ini"));
    EXPECT_FALSE(store.write("SAVE", "score", 6));
    EXPECT_EQ(slurp(dir.file("save.ini")), "[SAVE]\nscore=5\n");
    EXPECT_EQ(store.read("SAVE", "score", 0), 5);
}

TEST(IniStore, FailedWriteIntoAMissingFolderIsReported) {
    test::TempDir dir;
    IniStore store(dir.file("no/such/save.ini"));
    EXPECT_FALSE(store.write("SAVE", "score", 6));
}

TEST(IniStore, RemoveDeletesTheFileAndAMissingFileCountsAsRemoved) {
    test::TempDir dir;
    IniStore store(dir.file("save.ini"));
    ASSERT_TRUE(store.write("SAVE", "score", 1));
    EXPECT_TRUE(store.remove());
    EXPECT_FALSE(std::filesystem::exists(dir.file("save.ini")));
    EXPECT_TRUE(store.remove());
    EXPECT_EQ(store.read("SAVE", "score", 0), 0);
}

}  // namespace
}  // namespace kv
