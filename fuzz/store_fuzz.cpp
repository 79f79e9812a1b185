// libFuzzer target: any bytes as the preference file. What parses must write back to text that
// parses to the same store; a checkpoint in it must be refused whole or load without fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/file_prefs.h"
#include "storage/battle_invariants.h"
#include "storage/checkpoint_check.h"
#include "tanglefire.h"

namespace {

void Fill(tf::PrefStore& store, const std::map<std::string, tf::PrefStore::Value>& values) {
    store.DeleteAll();
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            store.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&v))
            store.SetFloat(key, *f);
        else
            store.SetString(key, std::get<std::string>(v));
    }
}

// One game for every input: building the scene per input would leave no time for fuzzing.
tf::Host& Game() {
    static const std::unique_ptr<tf::Host> host = [] {
        auto h = std::make_unique<tf::Host>(tf::HostOptions{1, ""});
        h->Start();
        return h;
    }();
    return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, tf::PrefStore::Value> values;
    if (!tf::FilePrefStore::Parse(text, values)) return 0;
    tf::MemoryPrefStore store;
    Fill(store, values);
    const std::string written = tf::FilePrefStore::Serialize(store);
    std::map<std::string, tf::PrefStore::Value> again;
    if (!tf::FilePrefStore::Parse(written, again) || tf::FilePrefStore::Serialize([&] {
            tf::MemoryPrefStore s;
            Fill(s, again);
            return s;
        }()) != written)
        std::abort();  // what the store writes, it must read back as it was

    tf::checkpoint::CheckPoint cp;
    if (!tf::checkpoint::ReadCheckPoint(store, cp)) return 0;
    tf::Host& host = Game();
    Fill(host.Prefs(), values);
    const bool loaded = host.IO().LoadGame();
    host.GetScene().EndFrame();  // the figures of the battle before go now, not at the end of the run
    if (!loaded) std::abort();  // the check said it would load
    // The loaded battle keeps every rule a pulse keeps.
    if (!tf::BattleFaults(tf::RunningBattle()).empty()) std::abort();
    return 0;
}
