#pragma once
// A headless engine with a fixed frame time of 1/60 s, fresh for each test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine = std::make_unique<platform::Engine>(); }
    void TearDown() override { engine.reset(); }
    void Frames(int n) { engine->RunFrames(n); }
    std::unique_ptr<platform::Engine> engine;
};

}  // namespace testsupport
