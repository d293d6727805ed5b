#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/ads.hpp"
#include "platform/services/preferences.hpp"
#include "platform/services/url_opener.hpp"
#include "scenes/scene_common.hpp"
#include "support/harness.hpp"

/// A harness with an empty in-memory preferences store, opened addresses recorded instead of handed to
/// the desktop, and room for scenes of the test's own. Whatever the test installs as the ads SDK is
/// taken away again at the end, so no other test sees it.
class ShellTest : public ::testing::Test {
protected:
    static constexpr int kTestScene = 90;

    ShellTest() {
        platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
        platform::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~ShellTest() override {
        platform::installAdsSdk(nullptr);
        platform::setUrlOpener(nullptr);
        platform::installPreferences(std::make_unique<platform::MemoryPreferenceStorage>());
    }

    /// Registers `builder` as a scene (after a main camera, the object "Main Camera") and loads it.
    void loadTestScene(const std::function<void()>& builder, int number = kTestScene) {
        h.engine().scenes().add(number, [builder] {
            scenes::addMainCamera();
            builder();
        });
        h.load(number);
    }

    platform::Preferences& prefs() { return platform::preferences(); }

    Harness h;
    std::vector<std::string> opened;
};
