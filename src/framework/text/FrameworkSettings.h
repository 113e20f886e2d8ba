#pragma once
// Values the maker supplies for every app of the framework (company name, contact address, the
// ad network's name, web addresses), read once from the resource "Settings/Framework".
// A missing key reads "" and is logged once.
#include <map>
#include <string>

namespace framework {

class FrameworkSettings {
  public:
    static constexpr const char* COMPANY_NAME = "CompanyName";
    static constexpr const char* CONTACT_EMAIL = "ContactEmail";
    static constexpr const char* AD_PROVIDER_NAME = "AdProviderName";
    static constexpr const char* AD_PROVIDER_LIST_URL = "AdProviderListUrl";
    static constexpr const char* AD_SDK_NAME = "AdSdkName";
    static constexpr const char* AD_SDK_COPYRIGHT = "AdSdkCopyright";
    static constexpr const char* MAKER_WEBSITE_URL = "MakerWebsiteUrl";
    static constexpr const char* STORE_APP_DETAILS_URL = "StoreAppDetailsUrl";

    // Reads the settings file (again); false when it is missing or has bad lines (the good
    // lines are kept).
    static bool Load();
    // Replaces the values (tests, tools).
    static void Set(const std::map<std::string, std::string>& values);
    static std::string Get(const std::string& key);
};

}  // namespace framework
