/*
 * Renders a small registered scene to a PNG file, reads the file back with libpng and compares
 * single pixels with the panel's art and the camera's background. The scene is built under number
 * 3 and its panel stays hidden for the first frames, so the picture also tells how many frames ran
 * before it was taken. The tests share the fixture's engine and file path; the destructor removes
 * the file and restores the static `Screen` size.
 */
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/art_book.hpp"
#include "art/sprite_names.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/sprite_renderer.hpp"
#include "platform/sdl/offscreen_scene.hpp"
#include "platform/sdl/sdl_app.hpp"

namespace {

struct Png {
    int width = 0, height = 0;
    std::vector<png_byte> rgba;
    // Turns libpng's R, G, B, A bytes into 0xAARRGGBB. Four bytes per pixel and no padding between
    // rows: in a picture 1280 wide, (1276, 716) starts at byte (716 * 1280 + 1276) * 4 = 3671024.
    // The place must lie inside the picture.
    std::uint32_t pixel(int x, int y) const {
        const png_byte* p =
            &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return art::argb(p[3], p[0], p[1], p[2]);
    }
};

// A file that cannot be read gives an empty picture of size 0 × 0, which the size assertions
// catch; width and height are set only once the pixels have been decoded.
Png readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png out;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return out;
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) == 0) return {};
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        // The builder captures nothing and finds the engine through `platform::engine()` when the
        // scene is loaded.
        engine.scenes().add(3, [] {
            auto& camera = platform::engine().CreateObject("Main Camera");
            camera.setTag("MainCamera");
            camera.addComponent<platform::Camera>().backgroundColor = platform::Color::rgb(0x102030);
            // Shown only from the fifth frame on.
            auto& late = platform::engine().CreateObject("Late");
            late.setLocalPosition({0, 5, 0});
            late.addComponent<platform::SpriteRenderer>(platform::Sprite::load(std::string(art::sprite::kUiPanel)),
                                                        platform::Vec2{4, 4});
            late.addComponent<ShowAfter>().frames = 5;
        });
    }
    ~ScreenshotTest() override {
        std::filesystem::remove(path);
        platform::Screen::width = 720;
        platform::Screen::height = 1280;
    }

    // Hides its object's sprite in `Start` and counts down in `Update`: from 5 the fifth update
    // reaches 0 and shows it. Later updates go below 0 and merely show it again. `frames` can be
    // set after the component is added because `Start` does not read it.
    class ShowAfter : public platform::Component {
    public:
        int frames = 0;

    protected:
        void Start() override { gameObject().get<platform::SpriteRenderer>()->setEnabled(false); }
        void Update() override {
            if (--frames <= 0) gameObject().get<platform::SpriteRenderer>()->setEnabled(true);
        }
    };

    platform::Engine engine;
    // Tests may run in parallel processes: each writes its own file.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tablorix_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                         "_" + std::to_string(getpid()) + ".png"))
                           .string();
};

TEST_F(ScreenshotTest, WritesTheSceneAfterItsFramesAsADesignSizedPng) {
    ASSERT_TRUE(platform::sdl::renderScreenshot(engine, 3, path, 6));
    const Png shot = readPng(path);
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);
    const art::Image& panel = art::ArtBook::shared().sprite(art::sprite::kUiPanel);
    // One world unit is 36 pixels here, so the panel at y = 5 has its middle 180 pixels above the
    // picture's centre, at row 460. Being 4 units high it covers rows 388 to 532, which leaves row
    // 1000 to the background.
    EXPECT_TRUE(looksLike(shot.pixel(360, 640 - 5 * 36), panel.pixel(panel.width / 2, panel.height / 2)));
    EXPECT_TRUE(looksLike(shot.pixel(360, 1000), 0xFF102030));
    EXPECT_EQ(art::alphaOf(shot.pixel(0, 0)), 255u);
}

TEST_F(ScreenshotTest, AWindowSizeGivesAPictureOfThatSizeInTheArrangementThatFits) {
    ASSERT_TRUE(platform::sdl::renderScreenshot(engine, 3, path, 6, {1280, 720}));
    const Png shot = readPng(path);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    // The landscape design fills the picture: its background reaches the corners, no bars.
    EXPECT_TRUE(looksLike(shot.pixel(3, 3), 0xFF102030));
    EXPECT_TRUE(looksLike(shot.pixel(1276, 716), 0xFF102030));
    const art::Image& panel = art::ArtBook::shared().sprite(art::sprite::kUiPanel);
    EXPECT_TRUE(looksLike(shot.pixel(640, 360 - 5 * 36), panel.pixel(panel.width / 2, panel.height / 2)));
}

// After two frames the countdown from 5 has not reached 0, so the background shows where the
// panel's middle would be.
TEST_F(ScreenshotTest, FewerFramesShowTheSceneAsItWasThen) {
    ASSERT_TRUE(platform::sdl::renderScreenshot(engine, 3, path, 2));
    EXPECT_TRUE(looksLike(readPng(path).pixel(360, 640 - 5 * 36), 0xFF102030));
}

TEST_F(ScreenshotTest, UnknownSceneOrUnwritableFileFails) {
    EXPECT_FALSE(platform::sdl::renderScreenshot(engine, 42, path, 1));
    EXPECT_FALSE(platform::sdl::renderScreenshot(engine, 3, "/no/such/folder/shot.png", 1));
}

} // namespace
