#pragma once
// The engine's input service: events wait in a queue and become this frame's touches and keys
// at the start of the frame. A touch changes phase at most once a frame (a down and an up in
// the same frame show as Began, then Ended a frame later), so no tap is lost.
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace platform {

class InputState : public EngineService {
  public:
    InputState();
    ~InputState() override;

    void Enqueue(const InputEvent& event) { queue_.push_back(event); }
    // Turns queued events into this frame's state (called in the Input phase).
    void BeginFrame();

    // Called first in every frame with the frame's real time (journal players inject here).
    std::function<void(double realtime)> beforeFrame;
    // Called with every event at the frame it takes effect (the journal recorder listens here).
    std::function<void(const InputEvent&, double realtime)> onApplied;

    std::vector<Touch> touches;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> down{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> up{};
    float wheel = 0.0f;
    Vector2 lastPointer;
    bool pendingBackRelease = false;

  private:
    bool Apply(const InputEvent& event, std::vector<int>& changed);
    std::deque<InputEvent> queue_;
    int hook_ = 0;
};

}  // namespace platform
