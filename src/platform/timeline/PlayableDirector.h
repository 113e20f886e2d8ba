#pragma once
// Plays a timeline asset on game time. With play on awake (the default) the timeline starts
// from its beginning each time the director's object is activated; deactivating the object
// stops it quietly. At the end it stops (and reports it) or, set to hold, stays on its last
// frame.
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/timeline/TimelineAsset.h"

namespace platform {

enum class PlayState { Stopped, Playing, Paused };
enum class DirectorWrapMode { None, Hold };

class PlayableDirector : public Component {
  public:
    const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
    void playableAsset(std::shared_ptr<const TimelineAsset> asset) { asset_ = std::move(asset); }
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    // Called when the timeline reaches its end or Stop() ends it.
    std::function<void(PlayableDirector&)> stopped;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    PlayState state() const { return state_; }
    bool isPlaying() const { return state_ == PlayState::Playing; }

    // Seconds into the timeline. Setting it jumps there: steps before it count as done, moves
    // under way take their place at once.
    double time() const { return time_; }
    void time(double seconds);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }

    // Advances by `deltaTime` seconds (Update calls it with the frame's game time).
    void Advance(float deltaTime);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Evaluate(double t0, double t1, bool includeStart);
    void Finish();
    std::shared_ptr<const TimelineAsset> asset_;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0.0;
    bool fresh_ = true;
    std::vector<bool> moveDone_;
    int generation_ = 0;  // changes on play and stop; steps check it after each call
};

}  // namespace platform
