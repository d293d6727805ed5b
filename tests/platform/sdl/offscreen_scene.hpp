#pragma once

#include <cstdint>
#include <cstdlib>
#include <ios>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "art/image.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/sprite_renderer.hpp"

/// A bare engine on the headless backend with a main camera, for drawing small scenes offscreen.
/// Leaves `Screen` at the design size again when done.
class OffscreenScene : public ::testing::Test {
public:
    static constexpr std::uint32_t kBackground = 0xFF203040;

protected:

    OffscreenScene() : backend(engine) {
        platform::SceneObject& object = engine.CreateObject("Main Camera");
        object.setTag("MainCamera");
        object.setLocalPosition({0, 0, -10});
        camera = &object.addComponent<platform::Camera>();
        camera->backgroundColor = platform::Color::rgb(kBackground & 0xFFFFFFu);
    }
    ~OffscreenScene() override {
        platform::Screen::width = 720;
        platform::Screen::height = 1280;
    }

    platform::SceneObject& addSprite(const std::string& name, std::string_view path, platform::Vec3 position,
                                     platform::Vec2 size, platform::Color tint = platform::Color::white(),
                                     int order = 0) {
        platform::SceneObject& object = engine.CreateObject(name);
        object.setLocalPosition(position);
        auto& renderer = object.addComponent<platform::SpriteRenderer>(
            platform::Sprite::load(std::string(path)), size, order);
        renderer.color = tint;
        return object;
    }

    platform::Engine engine;
    platform::HeadlessBackend backend;
    platform::Camera* camera = nullptr;
};

/// The largest difference of one colour channel (alpha ignored).
inline int channelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu));
        worst = d > worst ? d : worst;
    }
    return worst;
}

/// Colours that a person would not tell apart: every channel within `tolerance`.
inline ::testing::AssertionResult looksLike(std::uint32_t actual, std::uint32_t expected, int tolerance = 8) {
    if (channelDistance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "colour 0x" << (actual & 0xFFFFFFu) << " where 0x"
                                         << (expected & 0xFFFFFFu) << " was expected";
}
