#pragma once
// One row of the about screen: the text shown, what a tap opens (details shown in an overlay,
// or one of the two action markers), and a web address.
#include <string>

namespace framework {

class AboutBlock {
  public:
    static constexpr const char* DETAILS_GDPR = "{link/gdpr}";
    static constexpr const char* COPY_LOG = "{link/log}";

    AboutBlock() = default;
    // A block with details to read gets " - (view details)" as a link after its text.
    AboutBlock(const std::string& text, const std::string& detailsText = "",
               const std::string& url = "");

    const std::string& Text() const { return text_; }
    void Text(std::string value) { text_ = std::move(value); }
    const std::string& DetailsText() const { return detailsText_; }
    void DetailsText(std::string value) { detailsText_ = std::move(value); }
    const std::string& Url() const { return url_; }
    void Url(std::string value) { url_ = std::move(value); }

  private:
    std::string text_;
    std::string detailsText_;
    std::string url_;
};

}  // namespace framework
