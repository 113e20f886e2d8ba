/*
 * Builds an about row, adding the details link only when the details are text to read, not one of
 * the two action markers. Details together with an address are logged as an error, yet both are
 * kept.
 */
#include "framework/text/AboutBlock.h"

#include "framework/text/TextProvider.h"
#include "platform/core/Log.h"

namespace framework {

AboutBlock::AboutBlock(const std::string& text, const std::string& detailsText,
                       const std::string& url)
    : text_(text), detailsText_(detailsText), url_(url) {
    if (!detailsText.empty() && detailsText != DETAILS_GDPR && detailsText != COPY_LOG) {
        text_ = text + " - " + TextProvider::FormatLink(TextProvider::GetText("AboutViewDetails"));
    }
    if (!detailsText_.empty() && !url_.empty()) {
        platform::Log::Error("AboutBlock. Error for " + text);
    }
}

}  // namespace framework
