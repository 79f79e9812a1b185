#pragma once
// The Saves screen: the autosaves and the twenty slots, a page of rows at a time, each with its
// name, mission, turn, score, when it was made and a small picture of the map drawn from its
// records. From the start screen it loads, renames, deletes, exports and imports; from the
// settings panel in battle it also saves into the chosen slot.

#include <string>
#include <vector>

#include "platform/platform.h"
#include "storage/save_shelf.h"

namespace tf {

class UIManagerCS;

class SavesScreen : public Component {
public:
    static constexpr int kRows = 6;

    SavesScreen(Platform& pf, UIManagerCS& ui) : pf_(pf), ui_(ui) {}

    struct Row {
        SceneRef button, picture, text;
    };
    SceneRef shade, panel, status, pageText, nameField, nameOk, nameCancel;
    SceneRef saveBtn, loadBtn, renameBtn, deleteBtn, exportBtn, importBtn, olderBtn, newerBtn;
    std::vector<Row> rows;

    // Over the start screen, or over the settings panel of a battle (which may then save).
    void Open();
    void Close();
    bool IsOpen() const { return shade && shade->activeSelf(); }

    void Choose(int row);
    void SaveHere();
    void Load();
    void StartRename();
    void FinishRename(const std::string& name);
    void CancelRename();
    void Delete();
    void Export();
    void AskImport();
    void Older();
    void Newer();
    // A file brought in from outside: read and checked, then kept in the first empty slot.
    // The screen says what happened if it is open or can be opened, the report line otherwise.
    void Import(const std::string& fileName, const std::string& bytes);
    // A line for the player about the saves: on this screen if it is open or can be opened (the
    // start screen or settings panel is up), else in the report line; `select` chooses a save.
    void Tell(const std::string& line, const std::string& select = "");

    const std::vector<saves::Entry>& Entries() const { return entries_; }
    int Selected() const { return selected_; }
    int Page() const { return page_; }
    std::string Status() const;

private:
    Platform& pf_;
    UIManagerCS& ui_;
    std::vector<saves::Entry> entries_;
    int page_ = 0, selected_ = -1;
    bool fromBattle_ = false;

    saves::Shelf* Shelf() const;
    const saves::Entry* Chosen() const;
    void Refresh();
    void Show();
    void ShowRow(const Row& row, const saves::Entry* e, bool chosen);
    void Say(const std::string& line);
    void SelectKey(const std::string& key);
};

}  // namespace tf
