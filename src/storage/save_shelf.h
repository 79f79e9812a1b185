#pragma once
// The player's saves: twenty named slots and the latest autosaves, each a whole save file kept
// under a key of its own in a store of whole values (a folder of files, the page's storage). Every
// change writes one value in one step, so a write the store refuses (a full disk, a full quota)
// leaves every earlier save as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_prefs.h"
#include "platform/wall_clock.h"
#include "storage/save_file.h"

namespace tf::saves {

inline constexpr int kSlots = 20;
inline constexpr int kAutosavesKept = 3;

struct Entry {
    std::string key;
    int slot = 0;           // 1 to kSlots; 0 for an autosave
    bool empty = true;      // a slot with nothing in it
    Opened state = Opened::Ok;  // what reading a filled one gave
    Summary summary;
};

struct Outcome {
    bool ok = false;
    std::string message;  // one line for the player
    std::string key;      // the save written, on success
};

class Shelf {
public:
    Shelf(TextStorage& storage, const WallClock& clock) : storage_(storage), clock_(clock) {}

    static std::string SlotKey(int slot);
    // The autosaves newest first, then every slot in order, empty ones too.
    std::vector<Entry> List();
    // The running battle into the slot, under the name.
    Outcome SaveInto(int slot, const std::string& name);
    // The running battle as the newest autosave; the oldest beyond the kept ones go only once it is written.
    Outcome Autosave();
    Outcome Rename(const std::string& key, const std::string& name);
    Outcome Delete(const std::string& key);
    // The save under the key, read and checked whole.
    Opening Read(const std::string& key);
    // A file brought in from outside into the first empty slot, after it is read and checked
    // whole; a refused file changes nothing.
    Outcome Import(const std::string& bytes);
    // The save's bytes and a plain file name for them.
    bool Export(const std::string& key, std::string& fileName, std::string& bytes);

private:
    TextStorage& storage_;
    const WallClock& clock_;

    std::vector<long> AutosaveNumbers();
    Outcome Write(const std::string& key, const std::string& bytes, const std::string& done);
};

}  // namespace tf::saves
