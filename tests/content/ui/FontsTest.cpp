// The display face is loaded once in a run and let go with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ui/Fonts.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Font.h"
#include "support/EngineFixture.h"

namespace {

using Fonts = testsupport::EngineTest;

TEST_F(Fonts, TheDisplayFaceIsLoadedOncePerRun) {
    platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    std::weak_ptr<platform::Font> first = content::DisplayFont();
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(content::DisplayFont(), first.lock());

    engine.reset();
    EXPECT_TRUE(first.expired());  // nothing outside the run holds it
    engine = std::make_unique<platform::Engine>();
    platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    EXPECT_TRUE(content::DisplayFont());
}

}  // namespace
