#pragma once
// Where the frame loop takes its time from: the real clock for play, a fixed step for tests,
// headless runs and replays of input journals.
#include <memory>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary origin; called once per frame.
    virtual double Now() = 0;
};

// Real time from a monotonic clock.
std::unique_ptr<Clock> MakeSteadyClock();

// Each call is `step` seconds later than the one before; the first call reads 0.
class FixedStepClock : public Clock {
  public:
    explicit FixedStepClock(double step) : step_(step) {}
    double Now() override {
        double t = now_;
        now_ += step_;
        return t;
    }
    double step() const { return step_; }

  private:
    double step_;
    double now_ = 0.0;
};

}  // namespace platform
