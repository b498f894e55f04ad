#pragma once
// The pointer, touches and keys as the game reads them each frame, and the routing of pointer
// presses to the interface and to world objects.
//
// Feeding it (the platform, or a script runner, before the frame): SetPointer(down, position)
// for the primary mouse button or the first finger, InjectKey(key, down). Positions are screen
// pixels, origin at the bottom-left (Screen.h). Injected changes are queued and taken at the
// start of the next frame (BeginFrame), at most ONE change of state per channel (the pointer,
// each key) per frame: the queue is read in order and reading stops before the second change of
// any channel in the frame, and for the pointer also before any event after its change. So a tap
// injected between two frames (down, then up) gives GetMouseButtonDown in one frame and
// GetMouseButtonUp in the next, and a press at A followed by a move to B presses at A.
// Moves without a change of state are merged (the last position wins).
//
// Routing, at the start of each frame, in this order:
//   press   -> the interface first (UiEventRouter): a widget under the pointer takes the press
//              and blocks the world. Otherwise the pickers look along the main camera's ray
//              through the pointer; the nearest hit object hears OnPointerDown on each of its
//              active, enabled components.
//   held    -> in every later frame while held: the interface hears the move, or the pressed
//              object hears OnPointerDrag (every frame, moved or not).
//   release -> the interface hears the release (clicks), or the pressed object hears
//              OnPointerUp, wherever the pointer is now.
// Each hook runs behind its own exception boundary.
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Subsystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Picker.h"
#include "engine/ui/UiEventRouter.h"

namespace eng {

class Engine;
class Scene;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Stationary;
};

class Input : public Subsystem {
  public:
    static Input* Find(Engine& engine);
    // The Input of the running engine, if it has one.
    static Input* Current();

    // --- feeding ---
    void SetPointer(bool down, glm::vec2 position);
    // A move that keeps the button as last injected.
    void MovePointer(glm::vec2 position);
    void InjectKey(KeyCode key, bool down);
    bool HasPendingEvents() const { return !queue_.empty(); }
    // What the player has done so far: presses, releases, keys and moves of the pointer from
    // where it was last seen (a window's first word of where the pointer rests is no move). None
    // while the game is left alone.
    std::uint64_t playerActions() const { return playerActions_; }
    void ClearPending() { queue_.clear(); }

    // --- this frame (button 0 is the pointer; other buttons are never down) ---
    bool GetMouseButtonDown(int button) const { return button == 0 && pointerDownEdge_; }
    bool GetMouseButton(int button) const { return button == 0 && pointerDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && pointerUpEdge_; }
    glm::vec2 mousePosition() const { return position_; }
    glm::vec2 mouseDelta() const { return delta_; }
    // The pointer as the first touch: counted while down and in the frame it was lifted.
    int touchCount() const { return (pointerDown_ || pointerUpEdge_) ? 1 : 0; }
    Touch GetTouch(int index) const;

    bool GetKey(KeyCode key) const { return keys_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return keyDown_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return keyUp_[Index(key)]; }
    bool GetBackKey() const { return GetKey(kBackKey); }
    bool GetBackKeyDown() const { return GetKeyDown(kBackKey); }
    bool GetBackKeyUp() const { return GetKeyUp(kBackKey); }
    // A key or the pointer is held / went down this frame.
    bool anyKey() const { return keys_.any() || pointerDown_; }
    bool anyKeyDown() const { return keyDown_.any() || pointerDownEdge_; }

    // --- routing ---
    bool routingEnabled = true;
    // Returns an id for RemovePicker.
    int AddPicker(Picker picker);
    void RemovePicker(int id);
    void ClearPickers() { pickers_.clear(); }
    std::size_t pickerCount() const { return pickers_.size(); }
    // The nearest world object under a screen point (no interface check), if any.
    std::optional<PickHit> PickAt(const Scene& scene, glm::vec2 screen) const;
    // Is an interface widget (a pointer-catching graphic) under the pointer now?
    bool IsPointerOverUi(const Scene& scene) const;
    // The world object holding the current press, or null.
    GameObject* pressedObject() const { return pressed_.get(); }
    // The current press went to the interface.
    bool pressOnUi() const { return pressOnUi_; }
    UiEventRouter& ui() { return router_; }

    // Where "tap <object>" should press: see ScreenPosition.h. The app may tell the world centre
    // of an object (its collider's centre) for objects without an interface rectangle.
    using WorldCenter = std::function<std::optional<glm::vec3>(const GameObject&)>;
    void SetWorldCenter(WorldCenter centre) { worldCenter_ = std::move(centre); }
    const WorldCenter& worldCenter() const { return worldCenter_; }

    // --- engine side ---
    void BeginFrame(Engine& engine) override;
    void SceneLoaded(Engine& engine, int sceneNumber) override;

  private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k) % kKeys; }

    struct Event {
        bool isKey = false;
        bool down = false;
        glm::vec2 position{0.0f};
        KeyCode key = KeyCode::Escape;
    };
    void TakeQueuedChanges();
    void Route(Scene& scene);

    std::deque<Event> queue_;
    std::uint64_t playerActions_ = 0;
    bool pointerSeen_ = false;  // an event has told where the pointer is
    bool queuedDown_ = false;   // the button state after everything queued
    bool pointerDown_ = false;
    bool pointerDownEdge_ = false;
    bool pointerUpEdge_ = false;
    glm::vec2 position_{0.0f};
    glm::vec2 delta_{0.0f};
    std::bitset<kKeys> keys_, keyDown_, keyUp_;

    std::vector<std::pair<int, Picker>> pickers_;
    int lastPickerId_ = 0;
    UiEventRouter router_;
    ObjectRef pressed_;
    bool pressOnUi_ = false;
    WorldCenter worldCenter_;
};

}  // namespace eng
