#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.hpp"
#include "platform/engine/tap_target.hpp"

/// The rate button: a tap opens the app's page in the app store, writes the preference "RateUs" = 1 and
/// closes the dialog around the button, if it sits in one.
class RateUs : public platform::Component {
public:
    static constexpr std::string_view kPackageId = "com.Orvandel.Tablorix";
    static constexpr std::string_view kDefaultStoreHost = "play.google.com";
    /// The app store's web host; a build setting.
    static inline std::string storeHost{kDefaultStoreHost};

    /// https://<storeHost>/store/apps/details?id=com.Orvandel.Tablorix
    static std::string StorePageUrl();

protected:
    void Update() override;
};
