/*
 * Steps a timeline forward once per frame and applies what falls inside the time just crossed.
 * Update hands the frame time to Advance, which has Evaluate place the moves and fire the one-off
 * steps of that window, then stores the new time and calls Finish at the end. A step can call back
 * into the director, so Play, Stop and OnDisable raise generation_, and a running pass quits when
 * it sees the number change.
 */
#include "platform/timeline/PlayableDirector.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Operations.h"

namespace platform {
namespace {
// Summed frame times land a hair short of a step's time.
constexpr double TIME_EPSILON = 1e-5;
}  // namespace

void PlayableDirector::OnEnable() {
    if (playOnAwake)
        Play();
}

void PlayableDirector::OnDisable() {
    ++generation_;
    state_ = PlayState::Stopped;
}

void PlayableDirector::Update() {
    Advance(Time::deltaTime());
}

void PlayableDirector::Play() {
    if (!asset_) {
        Log::Warning("PlayableDirector on '" + name() + "' has no timeline to play");
        return;
    }
    ++generation_;
    state_ = PlayState::Playing;
    time_ = 0.0;
    // Makes the first window include its own start, so that a step at 0 fires.
    fresh_ = true;
    moveDone_.assign(asset_->steps().size(), false);
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped)
        return;
    ++generation_;
    state_ = PlayState::Stopped;
    time_ = 0.0;
    // Called last, with state and time already reset, so the callback can start the timeline again
    // with Play.
    if (stopped)
        stopped(*this);
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing)
        state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (state_ == PlayState::Paused)
        state_ = PlayState::Playing;
}

void PlayableDirector::time(double seconds) {
    if (!asset_)
        return;
    if (state_ == PlayState::Stopped) {
        // Paused, so that Resume goes on from the chosen time; Play would begin at 0.
        state_ = PlayState::Paused;
        moveDone_.assign(asset_->steps().size(), false);
    }
    seconds = std::clamp(seconds, 0.0, duration());
    const auto& steps = asset_->steps();
    // The comparison is strict: after a jump to 3, a move from 1 to 3 is still open and the loop
    // below puts it at its end.
    for (size_t i = 0; i < steps.size(); ++i)
        moveDone_[i] = steps[i].time + steps[i].duration < seconds;
    time_ = seconds;
    fresh_ = false;
    // Moves under way take their place; earlier one-off steps are skipped.
    for (size_t i = 0; i < steps.size(); ++i) {
        const TimelineStep& s = steps[i];
        if (s.kind != TimelineStep::Kind::Move || !s.target || s.time > seconds || moveDone_[i])
            continue;
        float f = s.duration > 0.0f ? static_cast<float>((seconds - s.time) / s.duration) : 1.0f;
        Transform* t = s.target->transform();
        Vector3 p = s.path.EvaluateNormalized(Ease::Evaluate(s.ease, f));
        t->position(p);
    }
}

void PlayableDirector::Advance(float deltaTime) {
    if (state_ != PlayState::Playing || !asset_)
        return;
    double t0 = time_;
    double t1 = time_ + std::max(0.0f, deltaTime);
    bool includeStart = fresh_;
    // Cleared before the steps run, because a step that calls Play sets it again for the new run.
    fresh_ = false;
    int generation = generation_;
    Evaluate(t0, t1, includeStart);
    if (generation != generation_ || state_ != PlayState::Playing)
        return;
    time_ = t1;
    if (time_ + TIME_EPSILON >= duration())
        Finish();
}

void PlayableDirector::Evaluate(double t0, double t1, bool includeStart) {
    const auto& steps = asset_->steps();
    std::shared_ptr<const TimelineAsset> hold = asset_;  // a call may replace the asset
    int generation = generation_;
    for (size_t i = 0; i < steps.size(); ++i) {
        const TimelineStep& s = steps[i];
        double at = s.time;
        // Relies on the steps being sorted by time.
        if (at > t1 + TIME_EPSILON)
            break;
        if (s.kind == TimelineStep::Kind::Move) {
            if (moveDone_[i] || !s.target)
                continue;
            // A move at 2 lasting 4 has f = 0.25 when t1 is 3. Moves do not look at t0, so a long
            // frame that passes the end still lands on the last point.
            double f = s.duration > 0.0f ? (t1 - at) / s.duration : 1.0;
            if (f + TIME_EPSILON >= 1.0) {
                f = 1.0;
                moveDone_[i] = true;
            }
            Transform* t = s.target->transform();
            Vector3 p = s.path.EvaluateNormalized(Ease::Evaluate(s.ease, static_cast<float>(f)));
            if (s.lookAt) {
                Vector3 dir = *s.lookAt - p;
                if (dir.sqrMagnitude() > 1e-8f)
                    t->SetPositionAndRotation(p, Quaternion::LookRotation(dir));
                else
                    t->position(p);
            } else {
                t->position(p);
            }
            continue;
        }
        // Shifting both ends by the epsilon makes a step fire once: a step at 1.0 fires in a
        // window ending at 0.999995, and the next window, starting there, no longer counts it as
        // due.
        bool due = includeStart ? at + TIME_EPSILON >= t0 : at > t0 + TIME_EPSILON;
        if (!due)
            continue;
        if (s.kind == TimelineStep::Kind::SetActive) {
            if (s.target)
                s.target->SetActive(s.active);
        } else if (s.action) {
            s.action();
        } else {
            Operations::Call(s.target.Get(), s.operation);
        }
        // The step may have stopped, restarted or switched off this director.
        if (!IsAlive() || generation != generation_)
            return;
    }
}

void PlayableDirector::Finish() {
    // The state stays Playing and stopped is not called; later frames pull the time back to the
    // end again.
    if (extrapolationMode == DirectorWrapMode::Hold) {
        time_ = duration();
        return;
    }
    Stop();
}

}  // namespace platform
