/*
 * Test fixtures derive from this one to build a scene in code: the constructor puts a camera into
 * the engine and `addSprite` adds pictures, both on one engine that the headless backend is bound
 * to. A derived test may change the camera through the `camera` pointer, which the engine's object
 * owns.
 */
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/sdl/picture_checks.hpp"

/// A bare engine on the headless backend with a main camera, for drawing small scenes offscreen.
/// Leaves `Screen` at the design size again when done.
class OffscreenScene : public ::testing::Test {
public:
    // Opaque, as 0xAARRGGBB, so it compares directly with picture pixels; the camera is given only
    // the lower 24 bits, 0x203040.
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
        auto& renderer =
            object.addComponent<platform::SpriteRenderer>(platform::Sprite::load(std::string(path)), size, order);
        renderer.color = tint;
        return object;
    }

    // Must stay declared before `backend`, whose constructor takes it; members are destroyed in
    // reverse, so the engine also outlives the backend.
    platform::Engine engine;
    platform::HeadlessBackend backend;
    platform::Camera* camera = nullptr;
};
