/*
 * Damages a valid preferences text at random and checks that the parser either refuses it, leaving
 * its output alone, or reads values that survive being written and read again. Sample builds the
 * sound text, Mutate damages it up to three times a round, and ToStore turns parsed values back
 * into a store for Serialize. One generator with a fixed seed drives the choices, so a failing
 * round comes up again on the next run.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/file_prefs.h"
#include "platform/random.h"

namespace tf {
namespace {

std::string Sample() {
    MemoryPrefStore store;
    store.SetInt("CheckPoint", 1);
    store.SetInt("Turn", -12);
    store.SetFloat("Volume", 0.75f);
    store.SetFloat("Zoom", -3.5e-7f);
    // Holds real tabs and a backslash followed by the letter n, so the sample contains escapes for
    // the damage to hit.
    store.SetString("Units", "1\t2\t3\\n");
    store.SetString("Name", "Alpha\nSquad");
    return FilePrefStore::Serialize(store);
}

// One random change of the kinds a bad disk or a careless edit makes.
std::string Mutate(std::string text, SeededRandom& rng) {
    const char interesting[] = {'\t', '\n', '\\', '\0', '-', '.', 'e', '9', 'i', 'f', 's', '\r', '\xff'};
    const int n = int(text.size());
    // Needs text that is not empty for this to be a valid index; the caller checks that before
    // each change.
    const int at = rng.Range(0, n);
    switch (rng.Range(0, 6)) {
        case 0: text[at] = char(rng.Range(0, 256)); break;
        case 1: text[at] = interesting[rng.Range(0, int(sizeof interesting))]; break;
        case 2: text.erase(at, rng.Range(1, 8)); break;
        case 3: text.insert(at, 1, interesting[rng.Range(0, int(sizeof interesting))]); break;
        case 4: text.resize(at); break;
        default: {
            // Copies up to 19 characters to another spot, which can repeat a key or a whole short
            // line.
            const int from = rng.Range(0, n), len = rng.Range(1, 20);
            text.insert(at, text.substr(from, len));
        }
    }
    return text;
}

MemoryPrefStore ToStore(const std::map<std::string, PrefStore::Value>& values) {
    MemoryPrefStore store;
    for (auto& [key, value] : values) {
        if (auto* v = std::get_if<int>(&value)) store.SetInt(key, *v);
        if (auto* v = std::get_if<float>(&value)) store.SetFloat(key, *v);
        if (auto* v = std::get_if<std::string>(&value)) store.SetString(key, *v);
    }
    return store;
}

TEST(PlatformPrefsFuzz, DamagedTextIsEitherReadWholeOrRefused) {
    const std::string sample = Sample();
    SeededRandom rng(20240611);
    int refused = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = sample;
        const int changes = rng.Range(1, 4);
        for (int k = 0; k < changes && !text.empty(); ++k) text = Mutate(text, rng);
        // The marker entry shows whether a refused parse cleared or added to its output.
        std::map<std::string, PrefStore::Value> out{{"untouched", 0}};
        if (!FilePrefStore::Parse(text, out)) {
            ++refused;
            ASSERT_EQ(out.size(), 1u) << "a refused text must leave the output alone";
            continue;
        }
        // Whatever was accepted is a store in its own right: it writes back and reads the same.
        const std::string written = FilePrefStore::Serialize(ToStore(out));
        std::map<std::string, PrefStore::Value> reread;
        ASSERT_TRUE(FilePrefStore::Parse(written, reread)) << text;
        // Texts are compared rather than maps because a NaN value would not equal itself.
        ASSERT_EQ(FilePrefStore::Serialize(ToStore(reread)), written);
    }
    EXPECT_GT(refused, 2000) << "most damage must be noticed";
}

}  // namespace
}  // namespace tf
