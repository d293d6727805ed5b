/*
 * Checks that a SpritePreparer requests the sprites in a draw list from another thread and has
 * finished by the end of its scope. A recording Media stands in for the installed one and notes
 * the requests. It has no lock, so the test reads it only after the preparer is gone.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/media.hpp"
#include "platform/sdl/sprite_preparer.hpp"

namespace {

using platform::DrawItem;

// Records which sprites are asked for and on which thread; texts and sounds are not its business.
class RecordingMedia : public platform::Media {
public:
    const platform::Image& sprite(std::string_view path) override {
        asked.emplace_back(path);
        askedOn = std::this_thread::get_id();
        return picture;
    }
    const platform::SoundClip& sound(std::string_view) override { return clip; }
    platform::Image text(std::string_view, int, bool) override {
        ++texts;
        return {};
    }

    std::vector<std::string> asked;
    std::thread::id askedOn;
    int texts = 0;
    platform::Image picture;
    platform::SoundClip clip;
};

TEST(SpritePreparer, EverySpriteOfTheListIsPaintedOnAnotherThreadByTheTimeItIsGone) {
    // The installed media is put back before the checks, since the recording is a local that ends
    // with the test.
    platform::Media& installed = platform::media();
    RecordingMedia recording;
    platform::installMedia(recording);
    DrawItem background, title, logo;
    background.sprite = "Splash/Background";
    title.kind = DrawItem::Kind::Text;
    title.text = "Tablorix";
    logo.sprite = "Ui/Logo";
    { const platform::sdl::SpritePreparer preparing({background, title, logo}); }
    platform::installMedia(installed);

    // The title between the two sprites is skipped, and the sprites keep their list order.
    EXPECT_EQ(recording.asked, (std::vector<std::string>{"Splash/Background", "Ui/Logo"}));
    EXPECT_NE(recording.askedOn, std::this_thread::get_id());
    EXPECT_EQ(recording.texts, 0);
}

} // namespace
