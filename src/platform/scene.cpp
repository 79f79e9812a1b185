/*
 * Keeps the game's objects in a tree under one root, with templates held outside it so that
 * searches pass them by. Parents own their children through shared pointers, and children point
 * back with raw ones, which Attach and Detach keep in step. Destroy marks a subtree and moves it
 * to a graveyard, and EndFrame then drops those references.
 */
#include "platform/scene.h"

#include <algorithm>
#include <cmath>

namespace tf {

bool Slider::Set(float v) {
    // NaN would pass through clamp, so it is refused here along with the infinities.
    if (!std::isfinite(v)) return false;
    // Clamps to 0..1 and snaps to hundredths: 0.456 becomes 0.46 and 1.7 becomes 1.
    const float next = std::round(std::clamp(v, 0.0f, 1.0f) * 100) / 100;
    if (next == value) return false;
    // Stored before the callback, so a handler that reads the slider sees the new value, and one
    // that sets the same value again ends at the check above.
    value = next;
    if (onChange) onChange(value);
    return true;
}

SceneObject::SceneObject(std::string n) : name(std::move(n)) {}
SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// Hands the caller a shared pointer, and so a hold on the object. An object without a parent is
// returned as it is.
std::shared_ptr<SceneObject> SceneObject::Detach() {
    if (!parent_) return shared_from_this();
    auto& sibs = parent_->children_;
    auto it = std::find_if(sibs.begin(), sibs.end(), [this](auto& c) { return c.get() == this; });
    // Taken before the erase, which could otherwise drop the last reference and free this object
    // in the middle of the call.
    std::shared_ptr<SceneObject> self = it != sibs.end() ? *it : shared_from_this();
    if (it != sibs.end()) sibs.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::Attach(std::shared_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// An object counts as in its own subtree, so SetParent also refuses to put an object under itself.
bool SceneObject::IsInSubtreeOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

SceneObject* SceneObject::TopOfTree() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (destroyed_ || !parent_) return;  // the scene root and templates stay where they are
    // A null parent means the top of the object's current tree, which for an object inside a
    // template is that template, not the scene root.
    if (!parent) parent = TopOfTree();
    // A cycle would leak the whole loop and hang every walk over the tree.
    if (parent == parent_ || parent->destroyed_ || parent->IsInSubtreeOf(this)) return;
    // Read before the move, while the old parents still count; the local position is then reworked
    // so the object stays put in the world.
    Vec3 world = WorldPosition();
    parent->Attach(Detach());
    SetWorldPosition(world);
}

std::vector<SceneRef> SceneObject::Children() const {
    std::vector<SceneRef> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.emplace_back(c);
    return out;
}

std::vector<SceneRef> SceneObject::Descendants() const {
    std::vector<SceneRef> out;
    for (auto& c : children_) {
        out.emplace_back(c);
        auto sub = c->Descendants();
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

SceneObject* SceneObject::FindInTree(const std::string& n) {
    if (name == n) return this;
    for (auto& c : children_)
        if (auto* f = c->FindInTree(n)) return f;
    return nullptr;
}

// Only positions add up along the parents; their rotation and scale play no part. A child at x 2
// under a parent at x 5 is at x 7.
Vec3 SceneObject::WorldPosition() const {
    Vec3 p = position;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = p + o->position;
    return p;
}

void SceneObject::SetWorldPosition(Vec3 p) {
    Vec3 base = parent_ ? parent_->WorldPosition() : Vec3{};
    position = p - base;
}

// Depth first, each parent before its children, leaving out the starting object. A visitor that
// returns true stops the whole walk. It must not add or remove children, since that would upset
// the loops over children_.
template <class F>
bool SceneObject::Walk(F&& visit) const {
    for (auto& c : children_)
        if (visit(*c) || c->Walk(visit)) return true;
    return false;
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : children_) c->MarkDestroyed();
}

Scene::Scene() : root_(std::make_shared<SceneObject>("(root)")) {}
Scene::~Scene() = default;

SceneRef Scene::Create(const std::string& name, SceneObject* parent) {
    auto obj = std::make_shared<SceneObject>(name);
    SceneObject* p = parent ? parent : root_.get();
    p->Attach(obj);
    // A child made under a destroyed parent is born destroyed, so the whole subtree agrees.
    if (p->destroyed_) obj->MarkDestroyed();
    return SceneRef(obj);
}

SceneRef Scene::CreateTemplate(const std::string& name) {
    templates_.push_back(std::make_shared<SceneObject>(name));
    return SceneRef(templates_.back());
}

std::shared_ptr<SceneObject> Scene::CopyTree(const SceneObject& src) {
    auto dst = std::make_shared<SceneObject>(src.name);
    dst->tag = src.tag;
    dst->position = src.position;
    dst->rotation = src.rotation;
    dst->scale = src.scale;
    dst->active_ = src.active_;
    auto copy = [](const auto& part) {
        using T = typename std::decay_t<decltype(part)>::element_type;
        // Each part is copied into an allocation of its own, so changing a copy leaves the
        // template alone.
        return part ? std::make_unique<T>(*part) : nullptr;
    };
    dst->visual = copy(src.visual);
    dst->text = copy(src.text);
    dst->image = copy(src.image);
    dst->button = copy(src.button);
    dst->dropdown = copy(src.dropdown);
    dst->slider = copy(src.slider);
    dst->field = copy(src.field);
    dst->camera = copy(src.camera);
    dst->animator = copy(src.animator);
    dst->layout = copy(src.layout);
    for (auto& c : src.components_) {
        // A component whose Clone gives null is left out of the copy.
        if (auto cc = c->Clone()) {
            cc->owner = dst.get();
            dst->components_.push_back(std::move(cc));
        }
    }
    for (auto& child : src.children_) {
        dst->Attach(CopyTree(*child));
    }
    return dst;
}

SceneRef Scene::Instantiate(const SceneObject& tmpl, Vec3 pos, Vec3 rot, SceneObject* parent) {
    auto obj = CopyTree(tmpl);
    obj->position = pos;
    obj->rotation = rot;
    // Attached to the root first because SetParent ignores objects without a parent; it then keeps
    // the world position, so `pos` is not relative to `parent`.
    root_->Attach(obj);
    // SetParent would refuse a destroyed parent and leave the copy at the root, so the copy is
    // destroyed and an empty reference returned.
    if (parent && parent->destroyed_) {
        Destroy(obj.get());
        return SceneRef();
    }
    if (parent) obj->SetParent(parent);
    return SceneRef(obj);
}

void Scene::Destroy(SceneObject* obj) {
    if (!obj || obj == root_.get() || obj->destroyed_) return;
    obj->MarkDestroyed();
    // The graveyard keeps the object alive until EndFrame, so raw pointers to it hold for the rest
    // of the frame.
    graveyard_.push_back(obj->Detach());
    // A destroyed template is let go too, so its memory does not outlive the frame.
    auto t = std::find(templates_.begin(), templates_.end(), graveyard_.back());
    if (t != templates_.end()) templates_.erase(t);
}

void Scene::EndFrame() { graveyard_.clear(); }

// The first match in walk order, or null. Inactive objects are found too; destroyed ones have left
// the tree.
SceneObject* Scene::Find(const std::string& name) {
    SceneObject* found = nullptr;
    root_->Walk([&](SceneObject& o) {
        if (o.name == name) found = &o;
        return found != nullptr;
    });
    return found;
}

SceneObject* Scene::FindWithTag(const std::string& tag) {
    SceneObject* found = nullptr;
    root_->Walk([&](SceneObject& o) {
        if (o.tag == tag) found = &o;
        return found != nullptr;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(const std::string& tag) {
    std::vector<SceneObject*> out;
    root_->Walk([&](SceneObject& o) {
        if (o.tag == tag) out.push_back(&o);
        // False keeps the walk going, so every match is gathered.
        return false;
    });
    return out;
}

std::vector<SceneObject*> Scene::All() {
    std::vector<SceneObject*> out;
    root_->Walk([&](SceneObject& o) {
        out.push_back(&o);
        return false;
    });
    return out;
}

}  // namespace tf
