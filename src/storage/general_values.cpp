/*
 * Keeps single values under keys the caller names, committing each as it is saved. Bools go
 * through the int pair as 1 or 0, and a vector is spread over three float keys.
 */
#include "storage/io_manager.h"

namespace tf {

namespace {

void SaveVec(PrefStore& prefs, const std::string& key, Vec3 v) {
    prefs.SetFloat(key + "X", v.x);
    prefs.SetFloat(key + "Y", v.y);
    prefs.SetFloat(key + "Z", v.z);
    // One commit after all three axes, not one for each.
    prefs.Save();
}

Vec3 LoadVec(const PrefStore& prefs, const std::string& key) {
    return {prefs.GetFloat(key + "X"), prefs.GetFloat(key + "Y"), prefs.GetFloat(key + "Z")};
}

}  // namespace

void IOManagerCS::SaveInt(const std::string& key, int v) {
    pf_.Prefs().SetInt(key, v);
    pf_.Prefs().Save();
}

int IOManagerCS::LoadInt(const std::string& key) { return pf_.Prefs().GetInt(key); }

void IOManagerCS::SaveBool(const std::string& key, bool v) { SaveInt(key, v ? 1 : 0); }

// Any int other than 1 reads as false.
bool IOManagerCS::LoadBool(const std::string& key) { return LoadInt(key) == 1; }

void IOManagerCS::SavePosition(const std::string& key, const SceneObject* obj) {
    // A null object writes nothing, so an earlier value stays.
    if (obj) SaveVec(pf_.Prefs(), key, obj->WorldPosition());
}

// Uses the same suffixes as SavePosition, so one key cannot hold both.
void IOManagerCS::SaveRotation(const std::string& key, const SceneObject* obj) {
    if (obj) SaveVec(pf_.Prefs(), key, obj->rotation);
}

Vec3 IOManagerCS::LoadPosition(const std::string& key) { return LoadVec(pf_.Prefs(), key); }

Vec3 IOManagerCS::LoadRotation(const std::string& key) { return LoadVec(pf_.Prefs(), key); }

}  // namespace tf
