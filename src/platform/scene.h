#pragma once
// The scene: a tree of named, tagged objects with optional parts. The game reaches the screen only
// through these objects; a backend draws them, the headless backend does not.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/vec.h"

namespace tf {

class SceneObject;
class Scene;

// A reference to a scene object that reads as null once the object is destroyed, so records may
// keep references to figures and markers that other code destroys.
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(std::nullptr_t) {}
    explicit SceneRef(const std::shared_ptr<SceneObject>& obj) : obj_(obj), raw_(obj.get()) {}

    // Called everywhere, every frame: the scene lives on one thread, so a live weak count makes the
    // raw pointer safe without taking a shared count each time.
    SceneObject* get() const;
    SceneObject* operator->() const { return get(); }
    SceneObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const SceneRef& o) const { return get() == o.get(); }

private:
    std::weak_ptr<SceneObject> obj_;
    SceneObject* raw_ = nullptr;
};

// Base of the behaviours attached to objects (the managers, a hex cell). Copied with its object
// when a template is instantiated.
class Component {
public:
    virtual ~Component() = default;
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void Awake() {}
    virtual void Start() {}
    // The default does nothing, and says so: the host then stops calling it every frame.
    virtual void Update(float dt) { wantsUpdate = false; }
    bool wantsUpdate = true;
    // It changes only what the screen shows: a host nobody watches never runs its Update.
    bool showsOnly = false;
    SceneObject* owner = nullptr;
};

// Implements Clone by copying, for components that are plain values.
template <class T>
class CopyableComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

struct Visual {
    std::string mesh;     // mesh kind, e.g. "hex", "tree", "counter"
    std::string texture;  // main texture name
    bool enabled = true;  // renderer on/off
    Colour tint;
};

struct TextElement {
    std::string text;
    Colour colour;
};

struct Image {
    std::string picture;
    bool shown = true;
    // False lets presses through to whatever lies beneath, as for a card that only informs.
    bool catchesPointer = true;
    // A picture the game draws itself, in place of a named one: `cellColumns` columns of coloured
    // cells, row by row, every odd column half a cell lower (a hex map's columns).
    std::vector<Colour> cells;
    int cellColumns = 0;
};

struct Button {
    bool interactable = true;
    bool marked = false;  // drawn with a heavy edge: the one step the player has left
    std::function<void()> onClick;
    std::string label;
    std::string tooltip;
    // Drawn as the object's own text alone, lit while the pointer is over it: a row of a list.
    bool flat = false;
};

struct Dropdown {
    std::vector<std::string> options;
    int value = 0;
    bool interactable = true;
    std::function<void(int)> onChange;

    // What a player's pick does: the handler hears of it only when the value really changes.
    void Choose(int v) {
        if (v == value) return;
        value = v;
        if (onChange) onChange(v);
    }
};

// A share from 0 to 1, moved by dragging along it, a press or tap on it, or the arrow keys.
struct Slider {
    float value = 1;
    float step = 0.1f;  // one key press
    bool interactable = true;
    std::string label;                    // shown before the value, as a percentage
    std::string tooltip;
    std::function<void(float)> onChange;  // at every change, each step of a drag too
    std::function<void()> onDone;         // once a change is complete: a drag let go, a key, a tap

    // The value clamped to 0..1 in hundredths; tells onChange and answers true when it moved.
    bool Set(float v);
};

// A line of text the player types into while it is being edited; the widget layer then takes the
// keyboard for it. Enter hands the text to onDone, Escape to onCancel.
struct TextField {
    std::string text;
    bool editing = false;
    size_t maxChars = 40;
    std::function<void(const std::string&)> onDone;
    std::function<void()> onCancel;
};

struct CameraPart {
    float fov = 60;
    bool enabled = true;
};

struct Animator {
    std::string state;
};

// Screen-space layout of an interface element, in reference pixels of a 1920 x 1080 canvas;
// anchor is where (x, y) is measured from: 0 = top-left, 1 = top-right, 2 = bottom-left,
// 3 = bottom-right, 4 = centre.
struct Layout {
    float x = 0, y = 0, w = 0, h = 0;
    int anchor = 0;
    float fontSize = 24;
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    explicit SceneObject(std::string name = "");
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag;
    Vec3 position;  // relative to the parent
    Vec3 rotation;  // Euler degrees
    Vec3 scale{1, 1, 1};

    std::unique_ptr<Visual> visual;
    std::unique_ptr<TextElement> text;
    std::unique_ptr<Image> image;
    std::unique_ptr<Button> button;
    std::unique_ptr<Dropdown> dropdown;
    std::unique_ptr<Slider> slider;
    std::unique_ptr<TextField> field;
    std::unique_ptr<CameraPart> camera;
    std::unique_ptr<Animator> animator;
    std::unique_ptr<Layout> layout;

    bool activeSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on) { active_ = on; }
    bool Destroyed() const { return destroyed_; }

    SceneObject* Parent() const { return parent_; }
    // Keeps the world position, as moving an object to a new parent does in play. Null moves the
    // object to the top of its tree (the scene root for a scene object). A parent inside the
    // object's own subtree, a destroyed object on either side, or an object with no parent (the
    // scene root, a template) leaves everything as it was.
    void SetParent(SceneObject* parent);
    std::vector<SceneRef> Children() const;
    size_t ChildCount() const { return children_.size(); }
    // The children not yet destroyed, in order, without copying the list; `visit` must not add or
    // remove children of this object.
    template <class F>
    void ForEachChild(F&& visit) const {
        for (auto& c : children_)
            if (!c->Destroyed()) visit(*c);
    }
    // Every descendant, depth first, inactive ones included.
    std::vector<SceneRef> Descendants() const;
    // This object or the first descendant (inactive ones included) with the name.
    SceneObject* FindInTree(const std::string& name);

    // Parents carry their children along by translation only: a parent's rotation and scale are
    // its own and do not turn or stretch the positions of its children.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        ref.owner = this;
        components_.push_back(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    SceneRef Ref() { return SceneRef(shared_from_this()); }

private:
    friend class Scene;
    bool active_ = true;
    bool destroyed_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    std::shared_ptr<SceneObject> Detach();
    void Attach(std::shared_ptr<SceneObject> child);
    void MarkDestroyed();
    bool IsInSubtreeOf(const SceneObject* ancestor) const;
    SceneObject* TopOfTree();
    // Depth first over the descendants; stops as soon as visit returns true.
    template <class F>
    bool Walk(F&& visit) const;
};

inline SceneObject* SceneRef::get() const { return obj_.expired() || raw_->Destroyed() ? nullptr : raw_; }

// A short text pinned to a point of the world, drawn flat over the map (under the interface).
struct WorldLabel {
    Vec3 at;
    std::string text;
};

class Scene {
public:
    Scene();
    ~Scene();

    // Written by the game, read by the renderer; empty, they cost a frame nothing.
    std::vector<WorldLabel> labels;

    // Parent of every top-level object; never destroyed.
    SceneObject& Root() { return *root_; }

    // An object created under a destroyed parent is destroyed with it.
    SceneRef Create(const std::string& name, SceneObject* parent = nullptr);
    // Templates live outside the scene: Find does not see them and they are never drawn.
    SceneRef CreateTemplate(const std::string& name);
    // A deep copy of the template (parts, components, children) at a world position and rotation.
    SceneRef Instantiate(const SceneObject& tmpl, Vec3 pos, Vec3 rot, SceneObject* parent = nullptr);

    // Takes the object and its descendants out of the scene at once; references to them read as
    // null from now on. The memory is released at the end of the frame, so a handler may destroy
    // the object it runs on, and raw pointers taken this frame stay valid until EndFrame.
    void Destroy(SceneObject* obj);
    void Destroy(const SceneRef& obj) { Destroy(obj.get()); }
    void EndFrame();

    SceneObject* Find(const std::string& name);  // by name, inactive objects included
    SceneObject* FindWithTag(const std::string& tag);
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag);
    // Every object of the scene, depth first from the root (the root itself excluded).
    std::vector<SceneObject*> All();

    // The cameras that may show the scene, the main one first, kept by whoever builds them so that
    // the renderer and the pointer take the one on without a walk over the tree every frame. Empty
    // in a scene whose builder keeps none.
    std::vector<SceneRef> cameras;

private:
    std::shared_ptr<SceneObject> root_;
    std::vector<std::shared_ptr<SceneObject>> templates_;
    std::vector<std::shared_ptr<SceneObject>> graveyard_;

    std::shared_ptr<SceneObject> CopyTree(const SceneObject& src);
};

}  // namespace tf
