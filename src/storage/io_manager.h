#pragma once
// Checkpoint and stored settings over the preference store.

#include <memory>
#include <string>

#include "core/records.h"
#include "platform/platform.h"

namespace tf {

class GameManagerCS;
class UIManagerCS;
namespace saves {
class Shelf;
}

class IOManagerCS : public Component {
public:
    explicit IOManagerCS(Platform& pf) : pf_(pf) {}
    void Start() override;

    SceneRef _UIManager, _GameManager;

    void GetQualitySetting();
    void SaveQualitySetting();
    // The player's sound switch, kept between runs; on until the player turns it off.
    bool soundOn = true;
    void GetSoundSetting();
    void SaveSoundSetting();
    // Whether End Turn asks while points are left; on until the player says not to ask again.
    bool askEndTurn = true;
    void GetEndTurnSetting();
    void SaveEndTurnSetting();
    // True only for a whole checkpoint that LoadGame would accept.
    bool HaveCheckPoint();

    // The one checkpoint slot. SaveGame is false when the store could not commit (the previous
    // checkpoint is then still whole); LoadGame is false, and changes nothing, for a checkpoint
    // that is missing or damaged.
    bool SaveGame();
    bool LoadGame();

    // The resume slot: the battle as it stood when the player's latest turn began, in the
    // checkpoint's format but a store of its own, so the player's checkpoint is never touched.
    // Each save replaces the whole slot in one commit. Without a slot (the simulator) they do nothing.
    // A save that fails says so once and empties the slot, so Continue never brings back an
    // older battle in this one's place.
    bool SaveResume();
    static constexpr const char* kResumeNotKept = "Battle could not be kept for Continue...";
    bool HaveResume();
    bool LoadResume();
    void ClearResume();

    // The player's saves; null where none are kept (the simulator).
    saves::Shelf* Shelf();
    // The save under the key into play, through the checkpoint's checks; false, with nothing
    // changed and `why` said, for a save that is missing, damaged or of another version.
    bool LoadSave(const std::string& key, std::string& why);
    // At the start of each player turn; nothing without a shelf.
    void Autosave();

    // Single values under a key of the caller's, each committed at once.
    void SaveInt(const std::string& key, int v);
    int LoadInt(const std::string& key);
    void SaveBool(const std::string& key, bool v);
    bool LoadBool(const std::string& key);
    // Three floats under key + "X", "Y" and "Z": the world position, or the rotation in degrees.
    void SavePosition(const std::string& key, const SceneObject* obj);
    void SaveRotation(const std::string& key, const SceneObject* obj);
    Vec3 LoadPosition(const std::string& key);
    Vec3 LoadRotation(const std::string& key);

    GameManagerCS& Game() const { return *gm_; }
    UIManagerCS& UI() const { return *ui_; }
    Platform& Pf() const { return pf_; }
    void LinkManagers();

private:
    bool LoadFrom(const PrefStore& store);
    void ResumeNotKept();

    Platform& pf_;
    std::shared_ptr<saves::Shelf> shelf_;
    GameManagerCS* gm_ = nullptr;
    UIManagerCS* ui_ = nullptr;
    bool resumeLost_ = false;  // a slot save failed and none has worked since
};

}  // namespace tf
