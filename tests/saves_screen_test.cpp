/*
 * Drives the saves screen as a player would, finding scene objects by name, pressing their buttons
 * and reading back the texts shown. The tests come in from the start screen or a battle's
 * settings, and their steps build on each other, since the buttons act on the row chosen before.
 * Some go past the screen to the host's shelf or storage, to prepare a slot or to check its bytes.
 * The last test leaves the screen's flow aside and feeds keys straight to the name field.
 */
#include <gtest/gtest.h>

#include <string>

#include "checkpoint_fixture.h"
#include "platform/key_codes.h"
#include "platform/ui/widgets.h"
#include "storage/save_shelf.h"
#include "tanglefire.h"

namespace tf {
namespace {

using GM = GameManagerCS;

// The game as the player meets it, pressing the buttons they would.
struct Screen {
    Host host{HostOptions{31, ""}};
    Screen() { host.Start(); }
    SceneObject& Obj(const std::string& name) { return *host.Find(name); }
    // Runs the button's handler directly, but only if a player could press it: a hidden or
    // disabled button gives false, so asserting the click also checks that the button was open.
    bool Click(const std::string& name) {
        SceneObject& o = Obj(name);
        if (!o.ActiveInHierarchy() || !o.button->interactable) return false;
        o.button->onClick();
        return true;
    }
    bool Open(const std::string& name) { return Obj(name).ActiveInHierarchy() && Obj(name).button->interactable; }
    bool Shown() { return Obj("SavesScreen").activeSelf(); }
    std::string Status() { return Obj("Txt_SavesStatus").text->text; }
    std::string Row(int r) { return Obj("Txt_SaveRow" + std::to_string(r)).text->text; }
    // The row of the save whose heading begins so, on the page shown.
    int RowOf(const std::string& heading) {
        // Rows count from 1, and 0 means not found. The chosen row begins with » and a space,
        // three bytes in UTF-8, so a heading starts at byte 3 at the latest and a match further in
        // is ignored. A heading given with the » finds only the chosen row.
        for (int r = 1; r <= SavesScreen::kRows; ++r) {
            const std::string t = Row(r);
            if (t.find(heading) != std::string::npos && t.find(heading) <= 3) return r;
        }
        return 0;
    }
    // A heading not on the page gives 0, which stops here before a button for row 0 is looked up.
    bool Choose(const std::string& heading) { return RowOf(heading) && Click("Btn_SaveRow" + std::to_string(RowOf(heading))); }
    void Battle() {
        ckpt::StartMission(host, 0);
        host.Advance(0.2f);
    }
};

TEST(SavesScreen, SavingIsForABattleAndLoadingForTheStartScreenToo) {
    Screen s;
    ASSERT_TRUE(s.Click("Btn_Saves"));
    EXPECT_TRUE(s.Shown());
    EXPECT_FALSE(s.Obj("GameStart").activeSelf());
    EXPECT_FALSE(s.Open("Btn_SaveHere")) << "no battle to save";
    EXPECT_FALSE(s.Open("Btn_SaveLoad")) << "nothing to load";
    // With no battle yet there is no autosave, so slot 1 has the first row.
    EXPECT_EQ(s.Row(1), "\u00bb Slot 1: empty\n");
    ASSERT_TRUE(s.Click("Btn_SavesClose"));
    EXPECT_TRUE(s.Obj("GameStart").activeSelf());

    s.Battle();
    ASSERT_TRUE(s.Click("Btn_Settings"));
    ASSERT_TRUE(s.Click("Btn_SettingsSaves"));
    EXPECT_FALSE(s.Obj("GameSettings").activeSelf());
    // The first empty slot is chosen, under the battle's own autosave.
    EXPECT_EQ(s.RowOf("Autosave, turn 1"), 1);
    EXPECT_EQ(s.RowOf("\u00bb Slot 1: empty"), 2);
    // An empty slot is filled without a question, under a name made from the mission and the turn.
    ASSERT_TRUE(s.Click("Btn_SaveHere"));
    EXPECT_EQ(s.Status(), "Saved as \"Search and Destroy, turn 1\".");
    EXPECT_NE(s.Row(2).find("Slot 1: Search and Destroy, turn 1\nSearch and Destroy  \u00b7  Turn 1"), std::string::npos);
    // Over a filled slot the screen asks first.
    ASSERT_TRUE(s.Click("Btn_SaveHere"));
    EXPECT_TRUE(s.Obj("ConfirmBox").activeSelf());
    EXPECT_EQ(s.Obj("Txt_Confirm").text->text, "Save over \"Slot 1: Search and Destroy, turn 1\"?");
    ASSERT_TRUE(s.Click("Btn_ConfirmNo"));
    // Closing returns to where the screen was opened from: the settings here, the start screen
    // earlier. The battle stays paused.
    ASSERT_TRUE(s.Click("Btn_SavesClose"));
    EXPECT_TRUE(s.Obj("GameSettings").activeSelf());
    EXPECT_EQ(GM::GameStats.Status, "PAUSED");
}

TEST(SavesScreen, LoadRenameDeleteAndRefuseADamagedSave) {
    Screen s;
    s.Battle();
    ASSERT_TRUE(s.host.IO().Shelf()->SaveInto(3, "Kept").ok);
    // Written past the shelf, with the first line of a real store file and junk after it, so it
    // counts as damaged and not as foreign.
    s.host.Pf().saves->Write(saves::Shelf::SlotKey(4), "tanglefire-prefs 1\nnot a save\n");
    s.host.UI().ShowGameStartScreen();
    ASSERT_TRUE(s.Click("Btn_Saves"));
    ASSERT_TRUE(s.Choose("Slot 4: This save is damaged"));
    EXPECT_FALSE(s.Open("Btn_SaveLoad"));
    EXPECT_TRUE(s.Open("Btn_SaveDelete")) << "a damaged save can still be thrown away";
    // The autosave and twenty slots take four pages.
    EXPECT_FALSE(s.Open("Btn_SavesOlder"));
    // One autosave and 20 slots are 21 entries. Slot 20, the last, is in row 3 of page 4, so the
    // three pages before it hold 18, six each.
    for (int page = 2; page <= 4; ++page) ASSERT_TRUE(s.Click("Btn_SavesNewer"));
    EXPECT_EQ(s.Obj("Txt_SavesPage").text->text, "Page 4 of 4");
    EXPECT_EQ(s.Row(3), "Slot 20: empty\n");
    EXPECT_FALSE(s.Obj("Btn_SaveRow4").activeSelf());
    EXPECT_FALSE(s.Open("Btn_SavesNewer"));
    // Back to page 1, because Choose looks only at the rows shown.
    for (int page = 3; page >= 1; --page) ASSERT_TRUE(s.Click("Btn_SavesOlder"));
    ASSERT_TRUE(s.Choose("Slot 3: Kept"));
    ASSERT_TRUE(s.Click("Btn_SaveRename"));
    TextField& field = *s.Obj("Fld_SaveName").field;
    EXPECT_TRUE(field.editing);
    EXPECT_EQ(field.text, "Kept");
    field.text = "Kept at the ford";
    ASSERT_TRUE(s.Click("Btn_SaveNameOk"));
    EXPECT_FALSE(s.Obj("Fld_SaveName").activeSelf());
    EXPECT_EQ(s.RowOf("\u00bb Slot 3: Kept at the ford"), 4);

    ASSERT_TRUE(s.Click("Btn_SaveDelete"));
    EXPECT_EQ(s.Obj("Txt_Confirm").text->text, "Delete \"Slot 3: Kept at the ford\"? It cannot be brought back.");
    ASSERT_TRUE(s.Click("Btn_ConfirmYes"));
    EXPECT_EQ(s.Status(), "Deleted.");
    // Deleting empties the slot but keeps its row, the fourth after the autosave and slots 1 and
    // 2, and it stays chosen.
    EXPECT_EQ(s.RowOf("\u00bb Slot 3: empty"), 4);

    ASSERT_TRUE(s.Choose("Autosave, turn 1"));
    ASSERT_TRUE(s.Click("Btn_SaveLoad"));
    EXPECT_FALSE(s.Shown());
    EXPECT_FALSE(s.Obj("GameStart").activeSelf());
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
}

TEST(SavesScreen, ExportThenImportKeepsTheSameBytesInTheNextEmptySlot) {
    Screen s;
    s.Battle();
    ASSERT_TRUE(s.host.IO().Shelf()->SaveInto(1, "Travels").ok);
    s.host.UI().ShowGameStartScreen();
    ASSERT_TRUE(s.Click("Btn_Saves"));
    ASSERT_TRUE(s.Choose("Slot 1: Travels"));
    ASSERT_TRUE(s.Click("Btn_SaveExport"));
    ASSERT_EQ(s.host.GetApp().exports.size(), 1u);
    const auto& file = s.host.GetApp().exports[0];
    EXPECT_EQ(s.Status(), "Exported to exports/" + file.fileName);
    // The original still fills slot 1, so the copy goes to slot 2 and the choice moves there with
    // it.
    s.host.UI().ImportFile(file.fileName, file.bytes);
    EXPECT_EQ(s.Status(), file.fileName + ": Imported \"Travels\" into slot 2.");
    EXPECT_NE(s.Row(s.RowOf("\u00bb Slot 2")).find("Slot 2: Travels"), std::string::npos);
    std::string stored;
    // Read from the storage itself, to show that neither export nor import rewrote the bytes.
    ASSERT_TRUE(s.host.Pf().saves->Read(saves::Shelf::SlotKey(2), stored));
    EXPECT_EQ(stored, file.bytes);
    // Dropped while a battle runs, a foreign file is refused on the report line and nothing opens.
    ASSERT_TRUE(s.Click("Btn_SavesClose"));
    s.Battle();
    s.host.UI().ImportFile("notes.txt", "hello");
    EXPECT_FALSE(s.Shown());
    EXPECT_EQ(s.host.Report().back(), "notes.txt: This is not a Tanglefire: VietNam save. Nothing was changed.");
}

// The text field takes the keyboard while it is edited: characters, Backspace, Enter and Escape.
TEST(SavesScreen, TheNameFieldTakesTypingUntilEnterOrEscape) {
    Screen s;
    SceneObject& f = s.Obj("Fld_SaveName");
    SceneObject& shade = s.Obj("SavesScreen");
    shade.SetActive(true);
    f.SetActive(true);
    // No edit below ends in a dash, so done tells whether onDone ran.
    std::string done = "-";
    bool cancelled = false;
    f.field->text = "Ab";
    f.field->maxChars = 4;
    f.field->onDone = [&](const std::string& t) { done = t; };
    f.field->onCancel = [&] { cancelled = true; };
    ui::WidgetLayer layer;
    Input& in = s.host.GetInput();
    struct Step {
        std::string typed;
        int key;
        std::string text;
    };
    f.field->editing = true;
    // A key of -1 means none is pressed. Backspace removes the é whole, though it is two bytes in
    // UTF-8, and of "cdef" only two letters fit under the limit of 4 characters.
    const Step steps[] = {{"\u00e9", -1, "Ab\u00e9"}, {"", keys::Backspace, "Ab"}, {"cdef", -1, "Abcd"}};
    for (const Step& st : steps) {
        in.typed = st.typed;
        in.keysPressed = st.key >= 0 ? std::vector<int>{st.key} : std::vector<int>{};
        layer.Update(s.host.GetScene(), in);
        EXPECT_TRUE(in.keysTaken);
        EXPECT_EQ(f.field->text, st.text);
        // Drops this step's input, so "cdef" is not still waiting when Enter is sent below.
        in.ClearFrame();
    }
    in.keysPressed = {keys::Enter};
    layer.Update(s.host.GetScene(), in);
    EXPECT_EQ(done, "Abcd");
    EXPECT_FALSE(f.field->editing);
    in.ClearFrame();
    layer.Update(s.host.GetScene(), in);
    EXPECT_FALSE(in.keysTaken) << "a field no longer edited leaves the keyboard to the game";
    // Enter ended the editing, so it is switched on again for Escape to have something to cancel.
    f.field->editing = true;
    in.keysPressed = {keys::Escape};
    layer.Update(s.host.GetScene(), in);
    EXPECT_TRUE(cancelled);
}

}  // namespace
}  // namespace tf
