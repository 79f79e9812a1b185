#pragma once
// Interface elements that stand elsewhere when the screen has less room across: each keeps a
// layout per screen class, and the one for the current screen is put in place when that changes.

#include <vector>

#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui/screen_layout.h"

namespace tf::ui {

struct LayoutSet {
    Layout wide, shortScreen, narrow;
    const Layout& For(ScreenClass c) const;
};

class AdaptiveLayouts : public Component {
public:
    explicit AdaptiveLayouts(const Input* input) : input_(input) { showsOnly = true; }

    void Add(const SceneRef& obj, const LayoutSet& set);
    // Every layout of an element added already, or added now.
    void Set(const SceneRef& obj, const LayoutSet& set);
    // The element's layout on a short screen; its others stay as added, or its own layout if none.
    void SetShort(const SceneRef& obj, const Layout& l);
    // Gives every element its layout for a framebuffer of this size.
    void Apply(int fbW, int fbH, float pixelRatio = 1, float uiSize = 1);
    void Update(float) override;

private:
    struct Entry {
        SceneRef obj;
        LayoutSet set;
    };
    const Input* input_;
    std::vector<Entry> entries_;
    int applied_ = -1;  // the screen class in place, -1 before the first
};

}  // namespace tf::ui
