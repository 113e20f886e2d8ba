#pragma once
// This game's build-time features: the five languages it offers, in the order it lists them.
#include "framework/app/AppFeatures.h"

namespace game {

class RubblexAppFeatures : public framework::AppFeatures {
  public:
    std::vector<framework::MireloLanguage> GetAvailableLanguages() const override {
        using framework::MireloLanguage;
        return {MireloLanguage::English, MireloLanguage::Spanish, MireloLanguage::Polish,
                MireloLanguage::Catalan, MireloLanguage::Russian};
    }
};

}  // namespace game
