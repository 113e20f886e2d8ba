/*
 * Supplies real time as fractional seconds from the standard steady clock, which never runs
 * backwards, behind the Clock interface.
 */
#include "platform/time/Clock.h"

#include <chrono>

namespace platform {
namespace {
class SteadyClock : public Clock {
  public:
    double Now() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};
}  // namespace

std::unique_ptr<Clock> MakeSteadyClock() {
    return std::make_unique<SteadyClock>();
}

}  // namespace platform
