/*
 * Keeps three layouts per interface element and writes the one for the current screen class into
 * the scene object. Update passes on the screen's measurements from the input, and Apply does
 * nothing further while the class they give matches applied_. Adding or changing an entry sets
 * applied_ to -1, so the next Apply places the layouts again.
 */
#include "platform/ui/adaptive_layout.h"

#include <memory>

namespace tf::ui {

const Layout& LayoutSet::For(ScreenClass c) const {
    switch (c) {
        case ScreenClass::Short: return shortScreen;
        case ScreenClass::Narrow: return narrow;
        default: return wide;
    }
}

void AdaptiveLayouts::Add(const SceneRef& obj, const LayoutSet& set) {
    entries_.push_back({obj, set});
    applied_ = -1;
}

void AdaptiveLayouts::Set(const SceneRef& obj, const LayoutSet& set) {
    for (Entry& e : entries_)
        if (e.obj == obj) {
            e.set = set;
            applied_ = -1;
            return;
        }
    Add(obj, set);
}

void AdaptiveLayouts::SetShort(const SceneRef& obj, const Layout& l) {
    for (Entry& e : entries_)
        if (e.obj == obj) {
            e.set.shortScreen = l;
            applied_ = -1;
            return;
        }
    // An element not added before keeps its present layout for wide and narrow screens; without
    // one, the short layout serves all three classes.
    const Layout own = obj->layout ? *obj->layout : l;
    Add(obj, LayoutSet{own, l, own});
}

void AdaptiveLayouts::Apply(int fbW, int fbH, float pixelRatio, float uiSize) {
    const ScreenClass c = ClassOf(fbW, fbH, pixelRatio, uiSize);
    if (int(c) == applied_) return;
    applied_ = int(c);
    for (const Entry& e : entries_)
        if (SceneObject* o = e.obj.get()) {
            if (o->layout)
                *o->layout = e.set.For(c);
            else
                o->layout = std::make_unique<Layout>(e.set.For(c));
        }
}

void AdaptiveLayouts::Update(float) {
    if (input_) Apply(input_->screenW, input_->screenH, input_->pixelRatio, input_->interfaceSize);
}

}  // namespace tf::ui
