/*
 * Checks the preference stores: one kept in memory, and one that saves its values to a text file.
 * The disk tests write through one FilePrefStore, or put the file's text down by hand, then open
 * another store on the same path, so what they compare has been through the disk. They also look
 * at the folder afterwards, since a save or a load must not lose the old file or leave strays.
 * Each of them works in a TempDir of its own, and the parsing tests need no disk.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "platform/file_prefs.h"
#include "temp_folder.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

using fixtures::ReadFile;
using fixtures::TempDir;
using fixtures::WriteFile;

// Compares floats by their bits, because == calls -0.0f and 0.0f equal and would let a lost sign
// pass.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

TEST(PlatformPrefs, MemoryStoreSetsGetsTestsAndForgets) {
    MemoryPrefStore store;
    store.SetInt("Quality", 3);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "Alpha");
    EXPECT_EQ(store.GetInt("Quality"), 3);
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store.GetString("Name"), "Alpha");
    EXPECT_TRUE(store.HasKey("Name"));
    EXPECT_FALSE(store.HasKey("name"));

    store.SetString("Quality", "high");  // a key holds one value of one type
    // The string has replaced the int 3, so a read as int gives the caller's default. A read of
    // the wrong type is not converted: Volume holds 0.5 but reads as "none", not as text made from
    // the number.
    EXPECT_EQ(store.GetInt("Quality", -1), -1);
    EXPECT_EQ(store.GetFloat("Name", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("Volume", "none"), "none");
    EXPECT_EQ(store.GetInt("Missing", 7), 7);

    store.DeleteKey("Name");
    EXPECT_FALSE(store.HasKey("Name"));
    store.DeleteAll();
    EXPECT_TRUE(store.Values().empty());
    EXPECT_TRUE(store.Save());
    store.failSaves = true;
    EXPECT_FALSE(store.Save());
}

TEST(PlatformPrefs, FileStoreRoundTripsEveryValueExactly) {
    TempDir dir;
    const std::string path = dir / "sub/folder/prefs";  // folders are made on the first save
    // 0.1f and 1.0f / 3 have no short exact decimal form, so they come back bit for bit only if
    // enough digits are written. 1e-45f rounds to the smallest subnormal, below FLT_MIN.
    const float floats[] = {0.1f, 1.0f / 3, -0.0f, FLT_MIN, 1e-45f, FLT_MAX, -123456.789f, INFINITY, -INFINITY};
    // Tabs and newlines divide the file's fields and lines, so inside a value they must be
    // escaped. A real backslash followed by n must not come back as a newline, and "end\t3" must
    // not pass for the closing line. The length 8 keeps the NUL and the four letters after it.
    const std::string texts[] = {"", "plain", "tab\there", "two\nlines", "back\\slash\\", "\\n not a newline",
                                 "cr\r\nlf", "Tanglefire: Việt Nam — ☂", std::string("nul\0byte", 8), "end\t3"};
    {
        // The scope ends this store before the second one opens the same path.
        FilePrefStore store(path);
        EXPECT_TRUE(store.Values().empty());
        EXPECT_EQ(store.LoadWarning(), "");
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetInt("zero", 0);
        for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        // NaN never equals itself and need not keep its exact bits, so it stays out of the array
        // and is checked with isnan.
        store.SetFloat("nan", NAN);
        // The key carries the same awkward text after a tab, so keys are put through the escaping
        // as well as values.
        for (size_t i = 0; i < std::size(texts); ++i) store.SetString("key\t" + texts[i], texts[i]);
        ASSERT_TRUE(store.Save());
    }
    FilePrefStore back(path);
    EXPECT_EQ(back.LoadWarning(), "");
    EXPECT_EQ(back.GetInt("min"), INT_MIN);
    EXPECT_EQ(back.GetInt("max"), INT_MAX);
    EXPECT_TRUE(back.HasKey("zero"));
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(Bits(back.GetFloat("f" + std::to_string(i))), Bits(floats[i])) << floats[i];
    EXPECT_TRUE(std::isnan(back.GetFloat("nan")));
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(back.GetString("key\t" + texts[i]), texts[i]);
    // 3 ints, 9 floats, the NaN and 10 texts make 23 entries. A key mangled into another one would
    // lower the count.
    EXPECT_EQ(back.Values().size(), 3 + std::size(floats) + 1 + std::size(texts));
    const std::vector<std::string> kept = {"prefs", "prefs.lock"};
    EXPECT_EQ(fixtures::Names(fs::path(path).parent_path()), kept) << "left behind";
}

TEST(PlatformPrefs, DeleteAllThenSaveLeavesAnEmptyStore) {
    TempDir dir;
    const std::string path = dir / "prefs";
    FilePrefStore store(path);
    store.SetInt("CheckPoint", 1);
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    // A store saved with no entries is a valid file and loads without a warning, unlike a file of
    // zero bytes, which counts as damaged.
    FilePrefStore back(path);
    EXPECT_TRUE(back.Values().empty());
    EXPECT_EQ(back.LoadWarning(), "");
}

// Each way a save can fail must leave what was there before exactly as it was.
TEST(PlatformPrefs, AFailedSaveReturnsFalseAndKeepsThePreviousFile) {
    struct Case {
        const char* what;
        bool (*breakIt)(const TempDir& dir);  // false: cannot here
        void (*mend)();
    };
    const Case cases[] = {
        {"the disk is full",
         [](const TempDir&) {
             // Writes past the limit fail as on a full disk.
             std::signal(SIGXFSZ, SIG_IGN);
             // With SIGXFSZ ignored, a write past the limit returns an error instead of killing
             // the process. Only the soft limit is lowered, so mend may raise it again without
             // privileges.
             rlimit lim;
             ::getrlimit(RLIMIT_FSIZE, &lim);
             lim.rlim_cur = 64;
             return ::setrlimit(RLIMIT_FSIZE, &lim) == 0;
         },
         [] {
             rlimit lim;
             ::getrlimit(RLIMIT_FSIZE, &lim);
             lim.rlim_cur = lim.rlim_max;
             ::setrlimit(RLIMIT_FSIZE, &lim);
         }},
        {"the folder is read-only",
         [](const TempDir& dir) {
             if (::geteuid() == 0) return false;  // root writes anywhere
             // 0500 still lets the folder be listed and its files read, so the checks below work,
             // but nothing in it can be created, renamed or removed.
             return ::chmod(dir.path.c_str(), 0500) == 0;
         },
         [] {}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir / "prefs";
        FilePrefStore store(path);
        store.SetString("Saved", "first\tversion");
        ASSERT_TRUE(store.Save());
        const std::string before = ReadFile(path);
        if (!c.breakIt(dir)) {
            std::printf("skipped: %s\n", c.what);
            continue;
        }
        // This value alone is 70 bytes, past the limit of 64 set above.
        store.SetString("Saved", "second version, never written, and long enough to pass any small limit");
        store.SetInt("More", 5);
        // The result is held until mend has run, because the size limit binds the whole process
        // and would also hit test output sent to a file.
        const bool saved = store.Save();
        c.mend();
        EXPECT_FALSE(saved) << c.what;
        EXPECT_EQ(ReadFile(path), before) << c.what;
        EXPECT_EQ(FilePrefStore(path).GetString("Saved"), "first\tversion") << c.what;
        const std::vector<std::string> kept = {"prefs", "prefs.lock"};
        EXPECT_EQ(fixtures::Names(dir.path), kept) << c.what;
    }
}

TEST(PlatformPrefs, ASaveToAPathThatCannotHoldAFileFails) {
    TempDir dir;
    WriteFile(dir / "plain-file", "not a folder");
    ::mkdir((dir / "a-folder").c_str(), 0700);
    // The first path needs a folder where a plain file stands; the second is itself a folder.
    for (const std::string& path : {dir / "plain-file/prefs", dir / "a-folder"}) {
        FilePrefStore store(path);
        EXPECT_FALSE(store.Attached()) << path;
        EXPECT_NE(store.LoadWarning(), "") << path;
        store.SetInt("Quality", 2);
        EXPECT_FALSE(store.Save()) << path;
    }
    EXPECT_EQ(ReadFile(dir / "plain-file"), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir / "a-folder"));
}

TEST(PlatformPrefs, AFolderWhereTheFileShouldBeIsLeftAloneWithAWarning) {
    TempDir dir;
    ::mkdir((dir / "prefs").c_str(), 0700);
    FilePrefStore store(dir / "prefs");
    EXPECT_TRUE(store.Values().empty());
    EXPECT_NE(store.LoadWarning(), "");
    EXPECT_TRUE(fs::is_directory(dir / "prefs"));
    // A damaged file is renamed to this name, but a folder must not be.
    EXPECT_FALSE(fs::exists(dir / "prefs.corrupt.1"));
}

// Gives the text of a store with one entry of each type, made without touching the disk.
std::string ValidFile() {
    MemoryPrefStore store;
    store.SetInt("CheckPoint", 1);
    store.SetFloat("Volume", 0.75f);
    store.SetString("Units", "a\tb");
    return FilePrefStore::Serialize(store);
}

TEST(PlatformPrefs, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const std::string valid = ValidFile();
    // The cases below cut 6 bytes to drop the whole end line, whose 3 is the number of entries.
    // Were the ending different, they would damage something else than they say.
    ASSERT_EQ(valid.substr(valid.size() - 6), "end\t3\n");
    const std::string header = "tanglefire-prefs 1\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text should fail for its own reason only. The duplicate key, for example, has two
    // entries and a matching count of 2, so the repeated k is all that is wrong.
    const Case cases[] = {
        {"empty", ""},
        {"cut in the end line", valid.substr(0, valid.size() - 2)},
        {"cut before the final newline", valid.substr(0, valid.size() - 1)},
        {"cut mid-entry", valid.substr(0, valid.size() / 2)},
        {"garbage bytes", std::string("\x00\xff\x13\x80garbage\n", 13)},
        {"no end line", valid.substr(0, valid.size() - 6)},
        {"count too small", valid.substr(0, valid.size() - 6) + "end\t2\n"},
        {"count too large", valid.substr(0, valid.size() - 6) + "end\t4\n"},
        {"duplicate key", header + "i\tk\t1\ni\tk\t2\nend\t2\n"},
        {"another version", "tanglefire-prefs 2\nend\t0\n"},
        {"unknown kind", header + "x\tk\t1\nend\t1\n"},
        {"bad escape", header + "s\tk\tbad\\q\nend\t1\n"},
        {"int too large", header + "i\tk\t99999999999\nend\t1\n"},
        {"not a number", header + "f\tk\t1.5x\nend\t1\n"},
        {"a NUL inside a number", header + std::string("i\tk\t5\0" "7\nend\t1\n", 12)},
        {"text after the end", valid + "i\tk\t1\n"},
        {"a CR line end without its newline", header.substr(0, header.size() - 1) + "\r\nend\t0\r"},
        {"a blank line", header + "\r\nend\t0\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir / "prefs";
        WriteFile(path, c.text);
        FilePrefStore store(path);
        EXPECT_TRUE(store.Values().empty()) << c.what;
        const std::string warning = store.LoadWarning();
        // The space after the 1 ends the name, so a warning about .corrupt.10 would not match.
        EXPECT_NE(warning.find(path + ".corrupt.1 "), std::string::npos) << c.what << ": " << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos) << c.what;
        EXPECT_FALSE(fs::exists(path)) << c.what;
        EXPECT_EQ(ReadFile(path + ".corrupt.1"), c.text) << c.what;

        // The next save writes a fresh file and keeps the damaged one for the player.
        store.SetInt("Quality", 1);
        ASSERT_TRUE(store.Save()) << c.what;
        EXPECT_EQ(FilePrefStore(path).GetInt("Quality"), 1) << c.what;
        EXPECT_EQ(ReadFile(path + ".corrupt.1"), c.text) << c.what;
    }
}

TEST(PlatformPrefs, CrLfLineEndsReadAsTheSameStore) {
    std::string crlf;
    for (char ch : ValidFile()) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::map<std::string, PrefStore::Value> plain, windows;
    ASSERT_TRUE(FilePrefStore::Parse(ValidFile(), plain));
    ASSERT_TRUE(FilePrefStore::Parse(crlf, windows));
    EXPECT_EQ(windows, plain);
}

TEST(PlatformPrefs, ParseRefusesBadTextWithoutTouchingItsOutput) {
    std::map<std::string, PrefStore::Value> out{{"kept", 1}};
    // The entry is sound but the end line is absent, so a parser that filled the map as it read
    // would leave k beside "kept".
    EXPECT_FALSE(FilePrefStore::Parse("tanglefire-prefs 1\ni\tk\t1\n", out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_TRUE(FilePrefStore::Parse(ValidFile(), out));
    // A good parse replaces the map; merging would leave 4 entries.
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(std::get<std::string>(out.at("Units")), "a\tb");
}

}  // namespace
}  // namespace tf
