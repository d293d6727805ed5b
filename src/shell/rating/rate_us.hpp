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

    /// The game's own page, which Rate and More games open instead of the store's where a build sets it
    /// (the browser's: a web player has no app store).
    static inline std::string gamePage;
    /// Whether the build links to an app store; one that does not, and has no `gamePage`, hides Rate and
    /// More games and never asks for a rating.
    static inline bool storeLinks = true;
    static bool linksShown() { return storeLinks || !gamePage.empty(); }

    /// https://<storeHost>/store/apps/details?id=com.Orvandel.Tablorix
    static std::string StorePageUrl();
    /// What the rate button opens: the game's own page where one is set, else the store page.
    static std::string RatePageUrl();

protected:
    void Update() override;
};
