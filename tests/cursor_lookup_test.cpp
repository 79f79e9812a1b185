#include <gtest/gtest.h>

#include "reference/forms.h"
#include "tanglefire.h"

namespace tf {
namespace {

class CursorLookupTest : public ::testing::Test {
protected:
    void SetUp() override { host.Start(); }
    Host host{HostOptions{5, ""}};
};

TEST_F(CursorLookupTest, CursorFoundThroughTheInterfaceAgreesWithTheWalk) {
    Scene& s = host.GetScene();
    ASSERT_NE(HandleCursor::OnMainCamera(s), nullptr);
    EXPECT_EQ(HandleCursor::OnMainCamera(s), reference::OnMainCamera(s));

    // Renamed: the handle is passed over and the walk finds the object now under the name.
    host.UI().mnCam->name = "Old Camera";
    SceneRef fresh = s.Create("Main Camera");
    HandleCursor& other = fresh->AddComponent<HandleCursor>(host.Pf());
    EXPECT_EQ(HandleCursor::OnMainCamera(s), &other);
    EXPECT_EQ(reference::OnMainCamera(s), &other);

    // Gone: the handle reads null.
    host.UI().mnCam = fresh;
    s.Destroy(fresh);
    EXPECT_EQ(HandleCursor::OnMainCamera(s), nullptr);
    EXPECT_EQ(reference::OnMainCamera(s), nullptr);
}

}  // namespace
}  // namespace tf
