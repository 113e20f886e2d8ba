#pragma once
// Pauses and resumes game time for the menus, keeping the base time scale (10 in scripted runs).
namespace game {

class TimeManager {
  public:
    static constexpr float INITIAL_BASE_SCALE = 1.0f;

    void Pause();
    void Resume();
    bool IsPaused() const { return !running; }
    void SetBaseScale(float baseScale);

  private:
    float lastScale = INITIAL_BASE_SCALE;
    bool running = true;
};

}  // namespace game
