/*
 * Folds the scene and the interface into one 64-bit hash by feeding values in a fixed order into a
 * running state. PictureDigest starts a new Fingerprint, walks the scene tree from its root, then
 * adds the widget rectangles, the pointer state and the tooltip. Object addresses are hashed too,
 * so digests compare only within one run of the program.
 */
#include "platform/session/picture_digest.h"

#include <string>

namespace tf::desktop {

namespace {

// FNV-1a over the bytes of each value in turn.
struct Fingerprint {
    uint64_t h = 1469598103934665603ull;

    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the object's own bytes, so T should be a scalar or a pointer: a struct's padding
    // would add stray bytes, and a std::string its internals instead of its characters.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    // The length goes first to keep the boundary between neighbouring texts: "ab" then "c" differs
    // from "a" then "bc".
    void Text(const std::string& s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Vec(const Vec3& v) { Value(v.x), Value(v.y), Value(v.z); }
    void Tint(const Colour& c) { Value(c.r), Value(c.g), Value(c.b), Value(c.a); }

    void Parts(const SceneObject& o) {
        if (const Visual* v = o.visual.get()) Text(v->mesh), Text(v->texture), Value(v->enabled), Tint(v->tint);
        if (const TextElement* t = o.text.get()) Text(t->text), Tint(t->colour);
        if (const Image* i = o.image.get()) Text(i->picture), Value(i->shown);
        if (const Button* b = o.button.get()) Text(b->label), Value(b->interactable);
        if (const Dropdown* d = o.dropdown.get()) {
            Value(d->value), Value(d->interactable), Value(d->options.size());
            for (const std::string& option : d->options) Text(option);
        }
        if (const Slider* s = o.slider.get()) Text(s->label), Value(s->value), Value(s->interactable);
        if (const CameraPart* c = o.camera.get()) Value(c->fov), Value(c->enabled);
        if (const Animator* a = o.animator.get()) Text(a->state);
        if (const Layout* l = o.layout.get()) Value(l->x), Value(l->y), Value(l->w), Value(l->h), Value(l->anchor), Value(l->fontSize);
    }

    // Inactive objects and what lies under them are drawn by nobody.
    void Tree(const SceneObject& o) {
        // With the address in, an object replaced by an equal one still counts as a change.
        Value(&o);
        Value(o.activeSelf());
        if (!o.activeSelf()) return;
        Vec(o.position), Vec(o.rotation), Vec(o.scale);
        Parts(o);
        // The count ahead of the children tells a last child from a next sibling.
        Value(o.ChildCount());
        o.ForEachChild([this](const SceneObject& c) { Tree(c); });
    }
};

}  // namespace

uint64_t PictureDigest(Scene& scene, const ui::WidgetLayer& layer, uint64_t extra) {
    Fingerprint f;
    f.Value(extra);
    f.Tree(scene.Root());
    for (const ui::Widget& w : layer.Widgets()) f.Value(w.obj), f.Value(w.rect.x), f.Value(w.rect.y), f.Value(w.rect.w), f.Value(w.rect.h);
    f.Value(layer.Hovered()), f.Value(layer.Pressed()), f.Value(layer.OpenDropdown()), f.Value(layer.HeldSlider());
    f.Value(layer.HoveredOption()), f.Value(layer.PixelRatio()), f.Value(layer.InterfaceSize());
    const ui::Tooltip& tip = layer.Tip();
    const std::string* text = tip.Text();
    // Hashed with or without a tooltip, so one appearing or going changes the digest.
    f.Value(text != nullptr);
    if (text) f.Text(*text), f.Value(tip.AnchorX()), f.Value(tip.AnchorY());
    return f.h;
}

}  // namespace tf::desktop
