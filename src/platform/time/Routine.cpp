/*
 * Runs coroutines on the engine's frame schedule. Starting a routine moves its frame from the
 * Routine into a shared RoutineState, lists it and resumes it at once up to its first wait. Each
 * await_suspend only records in that state what is awaited; RunRoutines later checks the record
 * and calls ResumeRoutine. Waits on another routine are not polled: the child's end resumes its
 * waiters directly. A frame must not be destroyed while it is executing, which is what the running
 * and stopped flags guard.
 */
#include "platform/time/Routine.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineInternal.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
RoutineState& StateOf(Routine::Handle h) {
    return *h.promise().state;
}

// Records the frame number too, so RunRoutines can hold the wait until a later frame.
void BeginWait(Routine::Handle h, WaitKind kind, double until = 0.0) {
    RoutineState& s = StateOf(h);
    s.wait = kind;
    s.until = until;
    s.frame = Engine::Current().time().frameCount;
}
}  // namespace

// Returning normally sends the coroutine to its final suspend point, so a routine that threw
// counts as done and its waiters still resume.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a routine stopped on an error: ") + e.what());
    } catch (...) {
        Log::Error("a routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this), {}};
}

// Starts the child under the parent's component. Returning false resumes the parent immediately,
// which also covers a child that was refused.
bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineState& ps = StateOf(parent);
    started =
        EngineInternal::StartRoutineState(Engine::Current(), ps.ownerComponent, child.Release());
    if (!started.IsRunning())
        return false;  // finished at once: carry on
    // Set only after the child has suspended; the child's end looks for this wait kind before it
    // resumes the parent.
    ps.wait = WaitKind::Child;
    started.state()->waiters.push_back(ps.self);
    return true;
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.wait = WaitKind::Child;
    state_->waiters.push_back(s.self);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, WaitKind::Seconds, Engine::Current().time().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    BeginWait(h, WaitKind::RealSeconds, Engine::Current().time().unscaledTime + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, WaitKind::NextFrame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    BeginWait(h, WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    BeginWait(h, WaitKind::Until);
    StateOf(h).predicate = predicate;
}

// Shares the Until wait by storing the negated condition.
void WaitWhile::await_suspend(Routine::Handle h) {
    BeginWait(h, WaitKind::Until);
    auto p = predicate;
    StateOf(h).predicate = [p] { return !p(); };
}

// The engine's schedule of routines.

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    return StartRoutineState(owner, routine.Release());
}

// Takes ownership of the frame: it is either destroyed here on refusal or kept in the new state.
RoutineHandle Engine::StartRoutineState(Component* owner, Routine::Handle handle) {
    if (!handle)
        return {};
    if (!owner || !owner->IsAlive() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("a routine could not start: its object is inactive or gone");
        handle.destroy();
        return {};
    }
    auto st = std::make_shared<RoutineState>();
    st->handle = handle;
    st->owner = owner->Life();
    st->ownerComponent = owner;
    st->self = st;
    // The waits reach the state through this raw pointer, so it must be set before the first
    // resume.
    handle.promise().state = st.get();
    // Listed before it runs, so StopRoutinesOf can find it even during its first stretch.
    routines_.push_back(st);
    ResumeRoutine(st);
    return RoutineHandle(st);
}

// Runs the routine to its next wait or its end, then frees the frame if it finished or was stopped
// meanwhile.
void Engine::ResumeRoutine(const std::shared_ptr<RoutineState>& st) {
    if (st->done || st->stopped || !st->handle)
        return;
    // Cleared before resuming because the routine may set a new wait while it runs.
    st->wait = WaitKind::None;
    st->predicate = nullptr;
    st->running = true;
    st->handle.resume();
    st->running = false;
    if (st->handle.done() || st->stopped) {
        bool finished = st->handle.done();
        st->handle.destroy();
        st->handle = {};
        // Only a routine that reached its end wakes its waiters.
        if (!finished)
            return;
        st->done = true;
        auto waiters = std::move(st->waiters);
        for (auto& w : waiters) {
            // Waiters are held weakly, and one may have been stopped or lost its owner since it
            // began waiting.
            auto parent = w.lock();
            if (parent && parent->wait == WaitKind::Child && parent->owner->alive)
                ResumeRoutine(parent);
        }
    }
}

void Engine::StopRoutine(const std::shared_ptr<RoutineState>& st) {
    if (st->done || st->stopped)
        return;
    st->stopped = true;
    // A routine that stops itself is still executing, so its frame is left for ResumeRoutine to
    // destroy once control returns.
    if (!st->running && st->handle) {
        st->handle.destroy();
        st->handle = {};
    }
}

void Engine::StopRoutinesOf(const Component* owner) {
    if (routines_.empty())
        return;
    // Copy: destroying a frame can run destructors that start or stop routines.
    auto list = routines_;
    for (auto& st : list) {
        if (st->ownerComponent == owner)
            StopRoutine(st);
    }
}

void Engine::RunRoutines(bool endOfFrame) {
    const int frame = time_.frameCount;
    // The count is taken up front, so routines started during this pass are not visited in it.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        // Holds its own reference, as a resumed routine may start others and make the list
        // reallocate.
        std::shared_ptr<RoutineState> st = routines_[i];
        if (st->done || st->stopped)
            continue;
        if (!st->owner->alive) {
            StopRoutine(st);
            continue;
        }
        bool ready = false;
        // A NextFrame wait begun in frame 10 is ready from frame 11.
        bool later = frame > st->frame;  // every wait but end-of-frame lasts at least one frame
        switch (st->wait) {
            case WaitKind::EndOfFrame:
                ready = endOfFrame;
                break;
            case WaitKind::NextFrame:
                ready = !endOfFrame && later;
                break;
            case WaitKind::Seconds:
                // The small tolerance keeps rounding in the summed time from costing an extra
                // frame.
                ready = !endOfFrame && later && time_.time + 1e-6 >= st->until;
                break;
            case WaitKind::RealSeconds:
                ready = !endOfFrame && later && time_.unscaledTime + 1e-6 >= st->until;
                break;
            case WaitKind::Until:
                ready = !endOfFrame && later && st->predicate && st->predicate();
                break;
            case WaitKind::None:
            case WaitKind::Child:
                break;
        }
        if (ready)
            ResumeRoutine(st);
    }
}

}  // namespace platform
