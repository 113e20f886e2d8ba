/*
 * Keeps one pointer per kind of service in a record held by the engine, through which the
 * application reaches modules it knows only by interface. Install replaces the earlier pointer and
 * takes no ownership; a getter returns nullptr until something is installed, so callers check
 * first.
 */
#include "framework/app/AppServices.h"
#include "platform/core/Engine.h"

namespace framework {
namespace {
// The services installed for this run.
struct Installed : platform::EngineService {
    AppAudioService* audio = nullptr;
    AppAdService* ads = nullptr;
    AppConsentService* consent = nullptr;
    AppSimulatorService* simulator = nullptr;
};
// Looked up at each call instead of cached, so the record is that of the current engine.
Installed& S() {
    return platform::Engine::Current().Service<Installed>();
}
}  // namespace

void AppServices::Install(AppAudioService* service) {
    S().audio = service;
}
void AppServices::Install(AppAdService* service) {
    S().ads = service;
}
void AppServices::Install(AppConsentService* service) {
    S().consent = service;
}
void AppServices::Install(AppSimulatorService* service) {
    S().simulator = service;
}
AppAudioService* AppServices::Audio() {
    return S().audio;
}
AppAdService* AppServices::Ads() {
    return S().ads;
}
AppConsentService* AppServices::Consent() {
    return S().consent;
}
void AppServices::PlayButtonClick() {
    if (AppAudioService* audio = S().audio)
        audio->PlayButtonClick();
}
AppSimulatorService* AppServices::Simulator() {
    return S().simulator;
}

}  // namespace framework
