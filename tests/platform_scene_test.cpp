/*
 * Each test builds a small scene from nothing and checks what the scene graph promises to code
 * that uses it. Objects hang in a tree under the scene's root, while templates live outside that
 * tree and enter it only as copies made by Instantiate. The tests hold both counted references and
 * raw pointers, because the two differ after Destroy: references read as null at once, whereas the
 * memory stays readable until EndFrame. Positions are stored relative to the parent, so many
 * checks compare a local position with the world position it adds up to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"

namespace tf {
namespace {

// Carries one value, so a test can tell whether Instantiate copied the component's state and not
// merely its type.
struct Counter : CopyableComponent<Counter> {
    int hits = 0;
};

// A behaviour that cannot be copied: Instantiate leaves it out.
struct Unique : Component {};

// A null reference becomes "(null)" in the list, so a failed comparison shows it in place rather
// than crashing on it.
std::vector<std::string> Names(const std::vector<SceneRef>& refs) {
    std::vector<std::string> out;
    for (auto& r : refs) out.push_back(r ? r->name : "(null)");
    return out;
}

std::vector<std::string> Names(const std::vector<SceneObject*>& objs) {
    std::vector<std::string> out;
    for (auto* o : objs) out.push_back(o->name);
    return out;
}

// Compares each axis on its own with a tolerance of 1e-5, for positions that went through float
// sums. Values that are merely stored and read back are compared with == instead.
bool Near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
}

TEST(PlatformScene, BuildsATreeWithParentsAndChildrenInOrder) {
    Scene scene;
    auto box = scene.Create("Box");
    // The second argument is the parent. Box was created without one and therefore hangs under the
    // scene's root.
    auto a = scene.Create("A", box.get());
    auto b = scene.Create("B", box.get());
    EXPECT_EQ(box->Parent(), &scene.Root());
    EXPECT_EQ(a->Parent(), box.get());
    EXPECT_EQ(Names(box->Children()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(box->ChildCount(), 2u);
    EXPECT_EQ(box->FindInTree("B"), b.get());
}

TEST(PlatformScene, FindsByNameAndTagInactiveObjectsIncluded) {
    Scene scene;
    auto panel = scene.Create("Panel");
    auto label = scene.Create("Txt_Turn", panel.get());
    label->tag = "Label";
    auto other = scene.Create("Txt_Other");
    other->tag = "Label";
    // Label ends up inactive twice over, by its own flag and through its parent, and the lookups
    // below must still find it.
    panel->SetActive(false);
    label->SetActive(false);

    EXPECT_EQ(scene.Find("Txt_Turn"), label.get());
    EXPECT_FALSE(label->ActiveInHierarchy());
    EXPECT_TRUE(other->ActiveInHierarchy());
    // Two objects carry the tag. The first in tree order wins: Txt_Turn lies under Panel, which
    // was created before Txt_Other.
    EXPECT_EQ(scene.FindWithTag("Label"), label.get());
    EXPECT_EQ(Names(scene.FindAllWithTag("Label")), (std::vector<std::string>{"Txt_Turn", "Txt_Other"}));
    EXPECT_EQ(scene.Find("Nobody"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Nobody"), nullptr);
}

TEST(PlatformScene, TemplatesAreInvisibleToFind) {
    Scene scene;
    auto tmpl = scene.CreateTemplate("Hex");
    tmpl->tag = "HexTag";
    // A child made under a template is hidden along with it, although it was created by the
    // ordinary Create.
    scene.Create("Child", tmpl.get());
    EXPECT_EQ(scene.Find("Hex"), nullptr);
    EXPECT_EQ(scene.Find("Child"), nullptr);
    EXPECT_EQ(scene.FindWithTag("HexTag"), nullptr);
    EXPECT_TRUE(scene.All().empty());

    // The returned reference is dropped, yet the copy stays, since the scene itself keeps its
    // objects alive. The Child found next is the copy's, not the template's.
    scene.Instantiate(*tmpl, {}, {});
    EXPECT_NE(scene.Find("Child"), nullptr);
}

TEST(PlatformScene, InstantiateDeepCopiesPartsComponentsAndChildren) {
    Scene scene;
    auto tmpl = scene.CreateTemplate("Counter");
    tmpl->tag = "Unit";
    tmpl->visual = std::make_unique<Visual>(Visual{"counter", "face3", true, {}});
    tmpl->AddComponent<Counter>().hits = 4;
    tmpl->AddComponent<Unique>();
    // The child is given a local offset, a text and an inactive flag, so the test can see each of
    // them carried into the copy.
    auto badge = scene.Create("HQ", tmpl.get());
    badge->position = {0, 0.5f, 0};
    badge->text = std::make_unique<TextElement>(TextElement{"HQ", {}});
    badge->SetActive(false);

    auto copy = scene.Instantiate(*tmpl, {3, 0, 4}, {0, 90, 0});
    // The ASSERT forms stop the test here, because the lines after them dereference what was
    // checked.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->tag, "Unit");
    EXPECT_EQ(copy->position, (Vec3{3, 0, 4}));
    EXPECT_EQ(copy->rotation, (Vec3{0, 90, 0}));
    ASSERT_NE(copy->visual, nullptr);
    EXPECT_EQ(copy->visual->texture, "face3");
    auto* counter = copy->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->hits, 4);
    // The owner must point at the copy. A plain member-wise copy would leave it pointing at the
    // template's object.
    EXPECT_EQ(counter->owner, copy.get());
    EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);

    SceneObject* hq = copy->FindInTree("HQ");
    ASSERT_NE(hq, nullptr);
    EXPECT_NE(hq, badge.get());
    EXPECT_EQ(hq->Parent(), copy.get());
    EXPECT_FALSE(hq->activeSelf());
    // The copy stands at (3, 0, 4) and the child's offset is (0, 0.5, 0), which gives (3, 0.5, 4).
    // The copy's turn of 90 about y cannot shift an offset that lies along y.
    EXPECT_TRUE(Near(hq->WorldPosition(), {3, 0.5f, 4}));

    // The copy owns its own parts: changing it leaves the template alone.
    copy->visual->texture = "face7";
    hq->text->text = "changed";
    counter->hits = 9;
    EXPECT_EQ(tmpl->visual->texture, "face3");
    EXPECT_EQ(badge->text->text, "HQ");
    EXPECT_EQ(tmpl->GetComponent<Counter>()->hits, 4);
}

TEST(PlatformScene, InstantiateUnderAParentPlacesTheCopyAtTheWorldPosition) {
    Scene scene;
    auto box = scene.Create("Box");
    box->position = {10, 0, 10};
    auto tmpl = scene.CreateTemplate("Marker");
    // The position passed in is a world position even when a parent is given. The local one is
    // what remains after taking off the parent's: (1 - 10, 2 - 0, 3 - 10) = (-9, 2, -7).
    auto copy = scene.Instantiate(*tmpl, {1, 2, 3}, {}, box.get());
    EXPECT_EQ(copy->Parent(), box.get());
    EXPECT_TRUE(Near(copy->WorldPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(copy->position, {-9, 2, -7}));
}

TEST(PlatformScene, WorldPositionAddsTheParentsPositions) {
    struct Case {
        std::vector<Vec3> chain;  // positions from the top-level object down
        Vec3 world;
    };
    // The world position is the sum down the chain. In the last case x is 5 - 5 + 0.5 = 0.5, y is
    // 5 + 0 - 5 = 0 and z is 5 + 1 + 1 = 7.
    const Case cases[] = {
        {{{1, 2, 3}}, {1, 2, 3}},
        {{{1, 0, 0}, {0, 2, 0}}, {1, 2, 0}},
        {{{5, 5, 5}, {-5, 0, 1}, {0.5f, -5, 1}}, {0.5f, 0, 7}},
    };
    for (const auto& c : cases) {
        Scene scene;
        // Null makes the first object top-level. Each new object then becomes the parent of the
        // next, so after the loop this points at the deepest one.
        SceneObject* parent = nullptr;
        for (Vec3 p : c.chain) {
            auto obj = scene.Create("n", parent);
            obj->position = p;
            parent = obj.get();
        }
        EXPECT_TRUE(Near(parent->WorldPosition(), c.world)) << c.chain.size();
        // Setting the world position must work out a local one that cancels all the ancestors. In
        // the last case they add up to (0, 5, 6), so the local position has to become (0, -5, -6).
        parent->SetWorldPosition({0, 0, 0});
        EXPECT_TRUE(Near(parent->WorldPosition(), {0, 0, 0}));
    }
}

TEST(PlatformScene, SetParentKeepsTheWorldPosition) {
    Scene scene;
    auto left = scene.Create("Left");
    left->position = {-4, 0, 0};
    auto right = scene.Create("Right");
    right->position = {4, 1, 0};
    auto item = scene.Create("Item", left.get());
    item->position = {1, 0, 2};  // world (-3, 0, 2)

    // The item stays at world (-3, 0, 2), so its local position is recomputed against the new
    // parent at (4, 1, 0): (-3 - 4, 0 - 1, 2 - 0) = (-7, -1, 2).
    item->SetParent(right.get());
    EXPECT_EQ(item->Parent(), right.get());
    EXPECT_EQ(left->ChildCount(), 0u);
    EXPECT_TRUE(Near(item->WorldPosition(), {-3, 0, 2}));
    EXPECT_TRUE(Near(item->position, {-7, -1, 2}));

    item->SetParent(nullptr);  // back to the top level
    EXPECT_EQ(item->Parent(), &scene.Root());
    EXPECT_TRUE(Near(item->WorldPosition(), {-3, 0, 2}));
    EXPECT_EQ(scene.Find("Item"), item.get());
}

TEST(PlatformScene, SetParentRefusesToMakeALoop) {
    Scene scene;
    auto top = scene.Create("Top");
    auto mid = scene.Create("Mid", top.get());
    auto leaf = scene.Create("Leaf", mid.get());
    // Hanging an object under its own descendant, or under itself, would cut the branch off from
    // the root and make walks over it endless. Both calls are ignored and the tree stays as it
    // was.
    top->SetParent(leaf.get());
    top->SetParent(top.get());
    EXPECT_EQ(top->Parent(), &scene.Root());
    EXPECT_EQ(leaf->Parent(), mid.get());
    EXPECT_EQ(Names(scene.All()), (std::vector<std::string>{"Top", "Mid", "Leaf"}));
}

TEST(PlatformScene, DestroyNullsEveryReferenceToTheObjectAndItsDescendants) {
    Scene scene;
    auto box = scene.Create("Box");
    auto figure = scene.Create("Figure", box.get());
    auto base = scene.Create("_Base", figure.get());
    auto badge = scene.Create("HQ", base.get());
    auto sibling = scene.Create("Sibling", box.get());
    // These are separate references, some copied and some obtained through Ref, taken before the
    // destruction. All of them must turn null, not just the one handed to Destroy.
    std::vector<SceneRef> refs = {figure, base, badge, figure->Ref(), base->Ref()};

    scene.Destroy(figure);
    for (auto& r : refs) {
        EXPECT_FALSE(r);
        EXPECT_TRUE(r == nullptr);
    }
    EXPECT_EQ(scene.Find("HQ"), nullptr);
    EXPECT_EQ(Names(box->Children()), (std::vector<std::string>{"Sibling"}));
    // The references were null before this call. Here the memory goes, and they must still read as
    // null afterwards.
    scene.EndFrame();
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_TRUE(sibling);
    scene.Destroy(figure);  // twice, or a null reference: nothing happens
    scene.Destroy(SceneRef());
    EXPECT_EQ(box->ChildCount(), 1u);
}

TEST(PlatformScene, AHandlerMayDestroyItsOwnObjectAndKeepWorkingUntilEndFrame) {
    Scene scene;
    auto button = scene.Create("Btn_Fire");
    // The handler needs a raw pointer, since the reference turns null as soon as Destroy runs. The
    // pointer is good only until EndFrame.
    SceneObject* self = button.get();
    std::string seen;
    self->button = std::make_unique<Button>();
    // The object owns the button, and the button owns this very handler. Freeing the object inside
    // Destroy would therefore free the function while it is still running.
    self->button->onClick = [&] {
        scene.Destroy(self);
        seen = self->name;  // still readable: the memory goes at the end of the frame
        self->button->interactable = false;
    };
    self->button->onClick();
    EXPECT_EQ(seen, "Btn_Fire");
    EXPECT_TRUE(self->Destroyed());
    EXPECT_FALSE(button);
    scene.EndFrame();
    EXPECT_FALSE(button);
}

TEST(PlatformScene, CreatingUnderADestroyedParentGivesADestroyedObject) {
    Scene scene;
    // Kept as a raw pointer so that it can still be passed as a parent after the destruction. That
    // is valid only until EndFrame, which is why EndFrame comes last.
    SceneObject* box = scene.Create("Box").get();
    auto tmpl = scene.CreateTemplate("Mark");
    scene.Destroy(box);
    EXPECT_FALSE(scene.Create("Late", box));
    EXPECT_FALSE(scene.Instantiate(*tmpl, {}, {}, box));
    EXPECT_EQ(scene.Find("Late"), nullptr);
    EXPECT_EQ(scene.Find("Mark"), nullptr);
    EXPECT_TRUE(scene.All().empty());
    scene.EndFrame();
}

TEST(PlatformScene, DescendantsComeDepthFirstInChildOrder) {
    Scene scene;
    auto root = scene.Create("R");
    auto a = scene.Create("A", root.get());
    scene.Create("A1", a.get());
    scene.Create("A2", a.get());
    auto b = scene.Create("B", root.get());
    scene.Create("B1", b.get());
    // An inactive branch is still listed. Descendants leaves out the object it is called on, while
    // All includes the top-level R.
    b->SetActive(false);
    EXPECT_EQ(Names(root->Descendants()), (std::vector<std::string>{"A", "A1", "A2", "B", "B1"}));
    EXPECT_EQ(Names(scene.All()), (std::vector<std::string>{"R", "A", "A1", "A2", "B", "B1"}));
}

TEST(PlatformScene, DropdownTellsItsHandlerOnlyOfRealChanges) {
    Dropdown dd;
    dd.options = {"Low", "Medium", "High"};
    std::vector<int> heard;
    dd.onChange = [&](int v) { heard.push_back(v); };
    // The value starts at 0, so choosing 0 changes nothing and is not reported. Then 2 is heard,
    // the repeated 2 is silent, and 1 is heard, which leaves {2, 1}.
    dd.Choose(0);
    dd.Choose(2);
    dd.Choose(2);
    dd.Choose(1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    EXPECT_EQ(dd.value, 1);
}

}  // namespace
}  // namespace tf
