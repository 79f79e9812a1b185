#pragma once
// The map camera: drag to pan, pinch or wheel to zoom, within fixed bounds; reset and place it.

#include <array>

#include "platform/platform.h"

namespace tf {

struct PixelPoint {
    float x = 0, y = 0;
};

class ZCam : public Component {
public:
    explicit ZCam(Platform& pf) : pf_(pf) { showsOnly = true; }

    static constexpr float PanSpeed = 20;          // scene units per full view of drag
    static constexpr float ZoomSpeedTouch = 0.1f;  // degrees of view per pixel of pinch
    static constexpr float ZoomSpeedMouse = 3;     // degrees of view per unit of wheel
    static constexpr std::array<float, 2> BoundsX{-100, 100};
    static constexpr std::array<float, 2> BoundsZ{-80, -10};
    static constexpr std::array<float, 2> ZoomBounds{10, 85};
    // Held keys: one full view of drag per second, ten wheel steps of zoom per second.
    static constexpr float KeyPanSpeed = PanSpeed;
    static constexpr float KeyZoomSpeed = 10 * ZoomSpeedMouse;

    // The start view keeps the counters' lettering at least this tall, in CSS pixels.
    static constexpr float kLegiblePoints = 12;

    CameraPart* cam = nullptr;
    // World height of the smallest lettering on a counter, told by the content; 0 leaves the
    // start view at its widest.
    float labelHeight = 0;
    Vec3 lastPanPosition;  // screen pixels, z 0
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;
    std::array<PixelPoint, 2> lastZoomPositions{};

    void Awake() override;
    void Update(float dt) override;

    void PanCamera(Vec3 newPanPosition);
    void ZoomCamera(float offset, float speed);
    // Zooms so that the ground under pixel `at` stays under it (as far as the bounds allow).
    void ZoomAbout(PixelPoint at, float offset, float speed);
    // The keyboard's share of a frame: pan and zoom for as long as the keys are held.
    void HandleKeys(const Input& in, float dt);
    void InitCameraPosition();
    // The start view's field of view for the screen (legible_zoom.cpp).
    float DefaultFov() const;
    void SetCameraPosition(float x, float z);
    // Moves the view over the map as a drag would, within the bounds; false when they held it short.
    bool PanBy(float east, float north);
    bool IsPointerOverUIObject() const;

    // The camera component on the scene's "Main Camera", if there is one.
    static ZCam* OnMainCamera(Scene& scene);

private:
    Platform& pf_;

    CameraPart* Cam();
    // Every move of the camera over the map goes through here, and so through the bounds.
    // A move stops with the ground at the view's centre at the map's edge, and a camera placed
    // beyond the bounds may come back but never goes further out.
    // Returns whether the whole move was made.
    bool MoveWithinBounds(Vec3 delta);
    bool GroundUnder(PixelPoint at, Vec3& hit) const;
    void HandleTouch(const Input& in);
    void HandleMouse(const Input& in);
};

}  // namespace tf
