/*
 * Runs the Saves screen from its own copy of the shelf's entries, an index for the chosen save and
 * a page number. Saving, renaming and deleting act on the chosen entry through the shelf, then
 * follow one path: Refresh takes a new list, SelectKey finds the save again by its key, Say sets
 * the status line and Show redraws. Refresh replaces the list, so a pointer from Chosen must not
 * be used after it. Imported files and notes about saves come in through UIManagerCS and end in
 * Tell, which picks this screen or the report line.
 */
#include "interface/saves_screen.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/general_functions.h"
#include "interface/ui_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {

// The picture's colours by hex code: the five terrains, dense jungle, the platoon, a known enemy.
const Colour kHexColours[] = {
    {0.62f, 0.58f, 0.38f, 1}, {0.22f, 0.40f, 0.17f, 1}, {0.70f, 0.54f, 0.34f, 1}, {0.27f, 0.46f, 0.66f, 1},
    {0.55f, 0.64f, 0.28f, 1}, {0.11f, 0.25f, 0.10f, 1}, {1.00f, 0.90f, 0.25f, 1}, {1.00f, 0.22f, 0.16f, 1},
};
const Colour kEmptyPicture{0.10f, 0.13f, 0.08f, 1};

void SetText(const SceneRef& obj, const std::string& text) {
    if (obj && obj->text) obj->text->text = text;
}

void Enable(const SceneRef& b, bool on) {
    if (b && b->button) b->button->interactable = on;
}

std::string MissionName(int mission) {
    std::string l1, l2;
    return GeneralFunctions::GetMissionText(mission, l1, l2);
}

// Slot 3 with a nameless save gives "Slot 3: (no name)"; an entry whose slot is 0 gets no slot
// prefix. An unreadable save shows the reason for its refusal in place of a name.
std::string Heading(const saves::Entry& e) {
    const std::string where = e.slot > 0 ? "Slot " + std::to_string(e.slot) + ": " : "";
    if (e.empty) return where + "empty";
    if (e.state != saves::Opened::Ok) return where + saves::RefusalText(e.state);
    return where + (e.summary.name.empty() ? "(no name)" : e.summary.name);
}

std::string Details(const saves::Entry& e, const WallClock& clock) {
    if (e.empty || e.state != saves::Opened::Ok) return "";
    const saves::Summary& s = e.summary;
    // With a known limit the turn reads "7/20"; a maxTurn of 0 leaves just "7".
    const std::string turns = s.maxTurn > 0 ? std::to_string(s.turn) + "/" + std::to_string(s.maxTurn) : std::to_string(s.turn);
    return MissionName(s.mission) + "  \u00b7  Turn " + turns + "  \u00b7  Score " + std::to_string(s.score) + "\n" +
           LocalStamp(clock, s.when);
}

std::string DefaultName() {
    const auto& gs = GameManagerCS::GameStats;
    return MissionName(gs.MissionType) + ", turn " + std::to_string(gs.CurTurn);
}

}  // namespace

saves::Shelf* SavesScreen::Shelf() const { return ui_.IO().Shelf(); }

// Points into entries_, so it lasts only until the next Refresh. Null when nothing is chosen or
// the index lies past the end of the list.
const saves::Entry* SavesScreen::Chosen() const {
    return selected_ >= 0 && selected_ < int(entries_.size()) ? &entries_[selected_] : nullptr;
}

std::string SavesScreen::Status() const { return status && status->text ? status->text->text : ""; }

void SavesScreen::Say(const std::string& line) { SetText(status, line); }

void SavesScreen::Open() {
    if (!shade) return;
    // Must be read before the panels are hidden below: an active settings panel is the sign that a
    // battle is behind this screen, and Close uses it to find the way back.
    fromBattle_ = ui_.GameSettings && ui_.GameSettings->activeSelf();
    if (ui_.GameStart) ui_.GameStart->SetActive(false);
    if (ui_.GameSettings) ui_.GameSettings->SetActive(false);
    shade->SetActive(true);
    Refresh();
    selected_ = -1;
    // In battle the first empty numbered slot is preselected, ready for a new save; from the start
    // screen it is the first entry that holds something.
    for (int i = 0; i < int(entries_.size()) && selected_ < 0; ++i)
        if (fromBattle_ ? entries_[i].slot > 0 && entries_[i].empty : !entries_[i].empty) selected_ = i;
    if (selected_ < 0) selected_ = int(entries_.size()) > 0 ? 0 : -1;
    // Entry 13 with six rows a page opens page 2, counted from 0; max turns the -1 of an empty
    // list into page 0.
    page_ = std::max(0, selected_) / kRows;
    Say(fromBattle_ ? "Choose a slot and press Save here." : "Choose a save to load, rename, delete or export.");
    Show();
}

void SavesScreen::Close() {
    if (!IsOpen()) return;
    // Ends any typing first, or the name field would go on editing behind a hidden screen.
    CancelRename();
    shade->SetActive(false);
    if (fromBattle_ && ui_.GameSettings) ui_.GameSettings->SetActive(true);
    if (!fromBattle_ && ui_.GameStart) ui_.ShowGameStartScreen();
}

// Neither redraws nor moves the selection: selected_ and page_ keep their numbers, which may now
// mean another entry until SelectKey runs.
void SavesScreen::Refresh() {
    saves::Shelf* shelf = Shelf();
    entries_ = shelf ? shelf->List() : std::vector<saves::Entry>{};
}

// A key that is not in the list leaves both the selection and the page as they were.
void SavesScreen::SelectKey(const std::string& key) {
    for (int i = 0; i < int(entries_.size()); ++i)
        if (entries_[i].key == key) {
            selected_ = i;
            page_ = i / kRows;
        }
}

void SavesScreen::ShowRow(const Row& row, const saves::Entry* e, bool chosen) {
    // A row past the end of the list has no entry and is hidden, as on a last page that is not
    // full.
    if (row.button) row.button->SetActive(e != nullptr);
    if (!e) return;
    SetText(row.text, (chosen ? "\u00bb " : "") + Heading(*e) + "\n" + Details(*e, *pf_.wall));
    Image& pic = *row.picture->image;
    const bool shown = !e->empty && e->state == saves::Opened::Ok;
    pic.cells.clear();
    pic.cellColumns = GameManagerCS::maxCl;
    if (!shown) {
        // The old picture is gone by now, so a row without a readable save gets a full grid of the
        // plain colour.
        pic.cells.assign(size_t(GameManagerCS::maxCl) * GameManagerCS::maxRw, kEmptyPicture);
        return;
    }
    // Codes above 7 are drawn with the last colour, so a 9 in the record cannot index past the
    // table.
    for (uint8_t code : e->summary.hexes) pic.cells.push_back(kHexColours[std::min<size_t>(code, 7)]);
}

void SavesScreen::Show() {
    // Rounds up: 22 entries give (22 + 5) / 6 = 4 pages, and an empty list still counts as one.
    const int pages = std::max(1, (int(entries_.size()) + kRows - 1) / kRows);
    // Older and Newer step page_ without checking it and rely on this clamp.
    page_ = std::clamp(page_, 0, pages - 1);
    for (int r = 0; r < int(rows.size()); ++r) {
        const int i = page_ * kRows + r;
        ShowRow(rows[r], i < int(entries_.size()) ? &entries_[i] : nullptr, i == selected_);
    }
    SetText(pageText, "Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages));
    const saves::Entry* e = Chosen();
    // Load, rename and export need a save that opened properly; delete below needs only a filled
    // entry, so an unreadable save can still be removed.
    const bool readable = e && !e->empty && e->state == saves::Opened::Ok;
    Enable(saveBtn, fromBattle_ && e && e->slot > 0);
    Enable(loadBtn, readable);
    Enable(renameBtn, readable);
    Enable(deleteBtn, e && !e->empty);
    Enable(exportBtn, readable);
    Enable(importBtn, Shelf() != nullptr);
    Enable(olderBtn, page_ > 0);
    Enable(newerBtn, page_ + 1 < pages);
}

void SavesScreen::Choose(int row) {
    // Row 2 on page 1 is entry 1 * 6 + 2 = 8.
    const int i = page_ * kRows + row;
    if (i < 0 || i >= int(entries_.size())) return;
    // FinishRename works on whichever entry is chosen, so a name still being typed must be dropped
    // before the choice moves.
    CancelRename();
    selected_ = i;
    Show();
}

void SavesScreen::Older() {
    --page_;
    Show();
}

void SavesScreen::Newer() {
    ++page_;
    Show();
}

void SavesScreen::SaveHere() {
    const saves::Entry* e = Chosen();
    saves::Shelf* shelf = Shelf();
    if (!fromBattle_ || !e || e->slot <= 0 || !shelf) return;
    const int slot = e->slot;
    const bool over = !e->empty;
    // Saving over a readable save keeps the name it has; an empty slot or an unreadable save gets
    // the mission and turn as its name.
    const std::string name = over && e->state == saves::Opened::Ok ? e->summary.name : DefaultName();
    // Slot and name are captured by value because the step may run only after the player's answer,
    // when the entry it came from may have been replaced.
    auto save = [this, slot, name] {
        saves::Shelf* s = Shelf();
        if (!s) return;
        const saves::Outcome out = s->SaveInto(slot, name);
        if (out.ok && pf_.app) pf_.app->AfterSave();
        Refresh();
        if (out.ok) SelectKey(out.key);
        Say(out.message);
        Show();
    };
    // An empty slot loses nothing, so it is saved into without a question.
    if (!over) return save();
    ui_.Ask("Save over \"" + Heading(*e) + "\"?", save, false);
}

void SavesScreen::Load() {
    const saves::Entry* e = Chosen();
    if (!e) return;
    // Copied along with the rest before the load starts, so the call does not depend on entries_
    // staying as it is.
    const std::string key = e->key;
    std::string why;
    CancelRename();
    // Until the load has succeeded nothing on screen changes.
    shade->SetActive(false);
    // Only the shade was hidden, not the whole screen closed, so after a refusal showing it again
    // brings back the same selection and page, now with the reason.
    if (ui_.LoadSaved(key, why)) return;
    shade->SetActive(true);
    Say(why);
}

void SavesScreen::StartRename() {
    const saves::Entry* e = Chosen();
    if (!e || e->empty || !nameField || !nameField->field) return;
    // A finger has no keyboard until the system's own question brings one.
    std::string typed;
    // If the system's question is not available or returns false, the screen's own text field
    // opens instead.
    if (pf_.input && pf_.input->fingerPointer && pf_.app && pf_.app->AskText("Name of the save", e->summary.name, typed))
        return FinishRename(typed);
    TextField& f = *nameField->field;
    f.text = e->summary.name;
    f.maxChars = saves::kMaxNameChars;
    f.editing = true;
    // Both endings of the edit come back here: a finished name goes on to FinishRename, a
    // cancelled one only closes the field.
    f.onDone = [this](const std::string& typed) { FinishRename(typed); };
    f.onCancel = [this] { CancelRename(); };
    for (const SceneRef& o : {nameField, nameOk, nameCancel})
        if (o) o->SetActive(true);
    Say("Type the new name, then OK or Enter.");
}

void SavesScreen::FinishRename(const std::string& name) {
    const saves::Entry* e = Chosen();
    saves::Shelf* shelf = Shelf();
    // Comes before the check, so the field and its buttons close even when there is nothing to
    // rename.
    CancelRename();
    if (!e || !shelf) return;
    // Refresh below destroys the entry e points to, so the key is copied to find the save again
    // afterwards.
    const std::string key = e->key;
    const saves::Outcome out = shelf->Rename(key, name);
    Refresh();
    SelectKey(key);
    Say(out.message);
    Show();
}

void SavesScreen::CancelRename() {
    if (nameField && nameField->field) nameField->field->editing = false;
    for (const SceneRef& o : {nameField, nameOk, nameCancel})
        if (o) o->SetActive(false);
}

void SavesScreen::Delete() {
    const saves::Entry* e = Chosen();
    if (!e || e->empty) return;
    // The question is answered later, so the step holds the key and not the entry or its index.
    const std::string key = e->key;
    ui_.Ask("Delete \"" + Heading(*e) + "\"? It cannot be brought back.",
            [this, key] {
                saves::Shelf* shelf = Shelf();
                if (!shelf) return;
                const saves::Outcome out = shelf->Delete(key);
                Refresh();
                SelectKey(key);
                Say(out.message);
                Show();
            },
            false);
}

void SavesScreen::Export() {
    const saves::Entry* e = Chosen();
    saves::Shelf* shelf = Shelf();
    std::string fileName, bytes, where;
    // A save the shelf will not export ends here with the status line unchanged.
    if (!e || !shelf || !pf_.app || !shelf->Export(e->key, fileName, bytes)) return;
    // ExportFile fills where in both cases: the place on success, the text shown to the player on
    // failure.
    if (pf_.app->ExportFile(fileName, bytes, where))
        Say("Exported to " + where);
    else
        Say("Could not export: " + where);
}

void SavesScreen::AskImport() {
    if (pf_.app && pf_.app->PickImportFile()) return;
    Say("To import a save, drop its file on this window, or start the game with --open FILE.");
}

void SavesScreen::Import(const std::string& fileName, const std::string& bytes) {
    saves::Shelf* shelf = Shelf();
    if (!shelf) return;
    const saves::Outcome out = shelf->Import(bytes);
    if (out.ok && pf_.app) pf_.app->AfterSave();
    // An empty key in the outcome makes Tell leave the selection alone.
    Tell(fileName + ": " + out.message, out.key);
}

void SavesScreen::Tell(const std::string& line, const std::string& select) {
    const bool onStart = ui_.GameStart && ui_.GameStart->activeSelf();
    const bool inSettings = ui_.GameSettings && ui_.GameSettings->activeSelf();
    // With neither the start screen nor the settings panel up, opening would cover a running
    // battle, so the line goes to the report.
    if (!IsOpen() && !onStart && !inSettings) {
        ui_.AddToReport(line, false);
        return;
    }
    // Open writes its own status line and selection, so it has to come before SelectKey and Say.
    if (!IsOpen()) Open();
    Refresh();
    if (!select.empty()) SelectKey(select);
    Say(line);
    Show();
}

void UIManagerCS::ShowSaves() {
    // Does not open while a question is waiting for its answer.
    if (SavesPanel && !IsAsking()) SavesPanel->Open();
}

void UIManagerCS::NoteSaves(const std::string& line) {
    if (!SavesPanel) return;
    // Below what the screen said of the save that raised it.
    const std::string said = SavesPanel->IsOpen() ? SavesPanel->Status() : "";
    SavesPanel->Tell(said.empty() ? line : said + "\n" + line);
}

void UIManagerCS::ImportFile(const std::string& fileName, const std::string& bytes) {
    if (SavesPanel) SavesPanel->Import(fileName, bytes);
}

}  // namespace tf
