#pragma once
// The long-lived services that the application object drives but that live in modules of their
// own (sound, advertising, consent, the store-asset simulator). Each module installs its
// implementation when its service starts; with none installed, the application skips the step.
#include <optional>
#include <string>
#include <vector>

#include "framework/text/MireloLanguage.h"
#include "framework/text/TextHost.h"

namespace framework {

class InterfaceScene;

// The sound service: set up once at start-up, told of every scene start.
class AppAudioService {
  public:
    virtual ~AppAudioService() = default;
    // Once per run, after the framework's stored values are read (sound setting included).
    virtual void InitializeAudio() = 0;
    // Registers the sounds the player added from outside the game.
    virtual void RegisterExternalGallery() {}
    virtual void OnSceneStarted() = 0;
    // The player switched the sound on or off.
    virtual void OnSoundEnabledChanged(bool /*enabled*/) {}
    // A button of the framework's own screens was tapped: the game's click.
    virtual void PlayButtonClick() {}
};

// The advertising service: status, consent-dependent state and the banner.
class AppAdService {
  public:
    virtual ~AppAdService() = default;
    virtual void UpdateAdManagerStatus() = 0;
    virtual void UpdateAdsState() = 0;
    virtual void ManageBannerState(bool shouldHaveBanner, bool showBannerNow) = 0;
};

// What the framework needs of the consent module: the stored choice.
class AppConsentService {
  public:
    virtual ~AppConsentService() = default;
    virtual ConsentChoice GetStoredConsentStatus() const = 0;
    virtual std::optional<LocalDateTime> GetStoredConsentDate() const { return std::nullopt; }
    virtual bool AllowChangeConsent() const { return false; }
};

// The store-asset simulator: told when a scene has loaded; takes the video simulations.
class AppSimulatorService {
  public:
    virtual ~AppSimulatorService() = default;
    virtual void OnSceneLoaded(InterfaceScene* sceneInterface) = 0;
    virtual void AddVideoSimulations(const std::vector<MireloLanguage>& languages) = 0;
};

struct AppServices {
    // nullptr uninstalls; an installed service must outlive its installation
    static void Install(AppAudioService* service);
    static void Install(AppAdService* service);
    static void Install(AppConsentService* service);
    static void Install(AppSimulatorService* service);
    static AppAudioService* Audio();
    static AppAdService* Ads();
    static AppConsentService* Consent();
    static AppSimulatorService* Simulator();
    // The installed audio service's click for a tapped button; nothing without one.
    static void PlayButtonClick();
};

}  // namespace framework
