/*
 * Builds the Saves screen once, hidden, and wires its buttons to the SavesScreen component that
 * does the work. BuildSavesScene makes the component, the shade and the panel first, since the
 * rows, commands and name field are all children of the panel and store their links in the
 * component. Each widget inside the shade is given three layouts, in the order wide, short,
 * narrow, and is registered with the shared AdaptiveLayouts. The click handlers keep a reference
 * to the component, so it has to outlive the buttons.
 */
#include <string>

#include "content/scene_builder.h"
#include "interface/saves_screen.h"
#include "interface/ui_manager.h"
#include "platform/ui/adaptive_layout.h"

// The Saves screen: a column of save rows with their pictures, the commands beside them (below them
// on a narrow screen), and a line saying what the last command did. Positions as in the rest of the
// interface: a 1920 x 1080 canvas, the short landscape one of 1280 x 720 and the narrow one of 720 across.

namespace tf::content {

namespace {

enum Anchor { TopLeft = 0, Centre = 4 };

// Carries the scene and the layout registry through the build, so that no widget is made without
// being registered. Text and Btn both go through Node for this reason.
struct Maker {
    Scene& s;
    ui::AdaptiveLayouts& adapt;

    SceneRef Node(const std::string& name, const SceneRef& parent, const ui::LayoutSet& at) {
        SceneRef o = s.Create(name, parent.get());
        // The wide layout is the starting one; the full set goes to the registry on the next line.
        o->layout = std::make_unique<Layout>(at.wide);
        adapt.Add(o, at);
        return o;
    }
    SceneRef Text(const std::string& name, const SceneRef& parent, const std::string& text, const ui::LayoutSet& at) {
        SceneRef t = Node(name, parent, at);
        t->text = std::make_unique<TextElement>();
        t->text->text = text;
        return t;
    }
    SceneRef Btn(const std::string& name, const SceneRef& parent, const std::string& label, const ui::LayoutSet& at) {
        SceneRef b = Node(name, parent, at);
        b->button = std::make_unique<Button>();
        b->button->label = label;
        return b;
    }
};

Layout At(float x, float y, float w, float h, float font = 28) { return Layout{x, y, w, h, TopLeft, font}; }

// Makes one button per visible row, with the picture and text as its children, so their positions
// count from the row's corner. On a wide screen the rows are 108 high and 118 apart, leaving a gap
// of 10; the picture ends at x = 8 + 166 = 174 and the text starts at 190.
void BuildRows(Maker& m, SavesScreen& screen) {
    for (int r = 0; r < SavesScreen::kRows; ++r) {
        const std::string n = std::to_string(r + 1);
        SavesScreen::Row row;
        row.button = m.Btn("Btn_SaveRow" + n, screen.panel, "",
                           {At(40, 100 + 118.0f * r, 1060, 108), At(24, 64 + 100.0f * r, 820, 96),
                            At(16, 80 + 128.0f * r, 656, 120)});
        row.picture = m.Node("Img_SaveRow" + n, row.button,
                             {At(8, 8, 166, 92), At(6, 8, 140, 80), At(6, 10, 176, 100)});
        row.picture->image = std::make_unique<Image>();
        // The row under it takes the press.
        row.picture->image->catchesPointer = false;
        row.text = m.Text("Txt_SaveRow" + n, row.button, "",
                          {At(190, 6, 860, 96, 24), At(156, 4, 656, 88, 24), At(192, 4, 456, 112, 24)});
        // The row number is captured by value because r changes with the loop; the handler passes
        // the place on the page, counted from 0, while the object names count from 1.
        row.button->button->onClick = [&screen, r] { screen.Choose(r); };
        // Rows are added in order, so the index in rows matches the number given to Choose.
        screen.rows.push_back(row);
    }
}

// Makes the command buttons from a table that pairs each label with the method it calls and the
// member of SavesScreen that keeps the button.
void BuildCommands(Maker& m, SavesScreen& screen) {
    struct Command {
        const char* name;
        const char* label;
        void (SavesScreen::*press)();
        SceneRef SavesScreen::*link;
    };
    // The loop below places buttons by their position here: 6 and 7 are the paging pair and 8 is
    // Close. Adding or moving an entry means changing those numbers and the loop's count too.
    const Command commands[] = {
        {"Btn_SaveHere", "Save here", &SavesScreen::SaveHere, &SavesScreen::saveBtn},
        {"Btn_SaveLoad", "Load", &SavesScreen::Load, &SavesScreen::loadBtn},
        {"Btn_SaveRename", "Rename", &SavesScreen::StartRename, &SavesScreen::renameBtn},
        {"Btn_SaveDelete", "Delete", &SavesScreen::Delete, &SavesScreen::deleteBtn},
        {"Btn_SaveExport", "Export", &SavesScreen::Export, &SavesScreen::exportBtn},
        {"Btn_SaveImport", "Import", &SavesScreen::AskImport, &SavesScreen::importBtn},
        {"Btn_SavesOlder", "Previous", &SavesScreen::Older, &SavesScreen::olderBtn},
        {"Btn_SavesNewer", "Next", &SavesScreen::Newer, &SavesScreen::newerBtn},
        {"Btn_SavesClose", "Close", &SavesScreen::Close, nullptr},
    };
    for (int i = 0; i < 9; ++i) {
        const Command& c = commands[i];
        const bool paging = i == 6 || i == 7;
        // Wide and short: the commands in a column (two on a short screen), the paging under the rows.
        const int k = i == 8 ? 6 : i;
        // Close takes slot 6, which the paging pair leaves free in the column: on a wide screen it
        // lands at y = 100 + 88 * 6 = 628, right under Import at 540.
        const Layout wide = paging ? At(700 + 210.0f * (i - 6), 812, 190, 64) : At(1140, 100 + 88.0f * k, 380, 72);
        // With two columns, slot 6 is column 0 of row 3, y = 12 + 84 * 3 = 264, and the paging
        // pair follows one step lower at 348.
        const Layout shortAt = paging ? At(868 + 178.0f * (i - 6), 348, 170, 76)
                                      : At(868 + 178.0f * (k % 2), 12 + 84.0f * (k / 2), 170, 76);
        // The narrow screen keeps the plain index in a 3 x 3 grid, so Close comes last, at x = 16
        // + 224 * 2 = 464 and y = 852 + 88 * 2 = 1028.
        const Layout narrow = At(16 + 224.0f * (i % 3), 852 + 88.0f * (i / 3), 208, 80);
        SceneRef b = m.Btn(c.name, screen.panel, c.label, {wide, shortAt, narrow});
        // Copied out of the table, which is local and gone by the time anyone presses the button.
        auto press = c.press;
        b->button->onClick = [&screen, press] { (screen.*press)(); };
        // Close has no member to be kept in, so its link is null and is skipped.
        if (c.link) screen.*c.link = b;
    }
}

// The name field starts at the same corner as the status line in all three layouts, so the two
// would overlap if shown together with text in the status.
void BuildNameField(Maker& m, SavesScreen& screen) {
    screen.status = m.Text("Txt_SavesStatus", screen.panel, "",
                           {At(1140, 720, 380, 260, 24), At(868, 436, 348, 256, 24), At(16, 1116, 656, 124, 24)});
    screen.nameField = m.Node("Fld_SaveName", screen.panel,
                              {At(1140, 720, 380, 72), At(868, 436, 348, 76), At(16, 1116, 400, 80)});
    screen.nameField->field = std::make_unique<TextField>();
    screen.nameOk = m.Btn("Btn_SaveNameOk", screen.panel, "OK",
                          {At(1140, 800, 180, 72), At(868, 520, 170, 76), At(424, 1116, 120, 80)});
    screen.nameCancel = m.Btn("Btn_SaveNameCancel", screen.panel, "Cancel",
                              {At(1340, 800, 180, 72), At(1046, 520, 170, 76), At(552, 1116, 120, 80)});
    // The handler reads the text at the moment of the press. It holds a bare pointer, so the name
    // field must keep this same TextField while the OK button can be used.
    TextField* field = screen.nameField->field.get();
    screen.nameOk->button->onClick = [&screen, field] { screen.FinishRename(field->text); };
    screen.nameCancel->button->onClick = [&screen] { screen.CancelRename(); };
    for (const SceneRef& o : {screen.nameField, screen.nameOk, screen.nameCancel}) o->SetActive(false);
}

}  // namespace

void BuildSavesScene(Platform& pf, UIManagerCS& ui) {
    Scene& s = pf.Scn();
    SceneObject* layouts = s.Find("ScreenLayouts");
    // Without the interface's layout registry nothing is built, and ui.SavesPanel is left as it
    // was.
    if (!layouts) return;
    Maker m{s, *layouts->GetComponent<ui::AdaptiveLayouts>()};
    // The component sits on an object of its own, outside the shade, so hiding the shade doesn't
    // switch off its owner.
    auto& screen = s.Create("SavesKeeper")->AddComponent<SavesScreen>(pf, ui);
    ui.SavesPanel = &screen;
    // Over an invisible shade across the whole screen, so a press beside the panel lands nowhere.
    screen.shade = s.Create("SavesScreen");
    // This one bypasses the Maker: at 8000 units square it covers any of the three canvases, so it
    // needs no layout per screen shape.
    screen.shade->layout = std::make_unique<Layout>(Layout{0, 0, 8000, 8000, Centre});
    screen.shade->image = std::make_unique<Image>();
    screen.panel = m.Node("UIPnl_Saves", screen.shade,
                          {Layout{0, 0, 1560, 1000, Centre}, Layout{0, 0, 1240, 700, Centre}, Layout{0, 0, 688, 1248, Centre}});
    screen.panel->image = std::make_unique<Image>();
    screen.panel->image->picture = "panel";
    m.Text("Txt_SavesTitle", screen.panel, "Saves", {At(40, 24, 600, 60, 40), At(24, 12, 400, 50, 32), At(24, 16, 300, 56, 36)});
    screen.pageText = m.Text("Txt_SavesPage", screen.panel, "",
                             {At(40, 820, 600, 50, 26), At(430, 12, 400, 50, 24), At(340, 16, 324, 56, 24)});
    BuildRows(m, screen);
    BuildCommands(m, screen);
    BuildNameField(m, screen);
    screen.shade->SetActive(false);
    // The questions the screen asks stand over it.
    if (ui.ConfirmBox) ui.ConfirmBox->SetParent(nullptr);
}

}  // namespace tf::content
