#include "framework/app/MireloApp.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace framework {
namespace {
platform::Ref<MireloApp> g_instance;
std::vector<std::string>& DebugLog() {
    static std::vector<std::string> log;
    return log;
}
constexpr size_t MAX_LOG_LINES = 500;
}  // namespace

MireloApp* MireloApp::Instance() {
    return g_instance.Get();
}

void MireloApp::AddLineToLog(const std::string& line) {
    auto& log = DebugLog();
    log.push_back(line);
    if (log.size() > MAX_LOG_LINES)
        log.erase(log.begin());
    platform::Log::Info(line);
}

const std::vector<std::string>& MireloApp::GetLog() {
    return DebugLog();
}

void MireloApp::LoadAppScene(const std::string& sceneName) {
    platform::SceneManager::LoadScene(sceneName);
}

void MireloApp::Awake() {
    if (g_instance && g_instance.Get() != this) {
        // A later copy of the application object removes itself.
        platform::Destroy(gameObject());
        return;
    }
    g_instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void MireloApp::Start() {
    EnsureInitialized();
}

void MireloApp::EnsureInitialized() {
    if (g_instance.Get() != this || initialized)
        return;
    initialized = true;
    FirstTimeSpecificInitialization();
}

void MireloApp::OnDestroy() {
    if (g_instance.Get() == this)
        g_instance = nullptr;
}

}  // namespace framework
