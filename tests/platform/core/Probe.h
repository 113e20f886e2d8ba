/*
 * Each hook hands its name to Add, which puts the probe's id in front, so several probes can share
 * one log and their lines stay in the order they ran.
 */
#pragma once
// A component that writes every hook it receives into a shared journal of lines.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace testsupport {

struct HookLog {
    std::vector<std::string> lines;
    void Add(const std::string& who, const std::string& what) { lines.push_back(who + ":" + what); }
    void Clear() { lines.clear(); }
};

class Probe : public platform::Component {
  public:
    // Not owned, and must outlive the probe, since OnDisable and OnDestroy write to it too. While
    // null, hooks leave no line.
    HookLog* log = nullptr;
    std::string id = "probe";
    // False leaves out the two per-frame lines; other hooks are still written.
    bool logUpdates = true;

  protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        if (logUpdates)
            Add("Update");
    }
    void LateUpdate() override {
        if (logUpdates)
            Add("LateUpdate");
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

  private:
    void Add(const std::string& what) {
        if (log)
            log->Add(id, what);
    }
};

}  // namespace testsupport
