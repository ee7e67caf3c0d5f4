// The book stage drawn offscreen at both phone sizes matches its reference picture, channel by channel
// within a small tolerance. HOUSE_UPDATE_GOLDEN=1 writes the pictures as the new references.
#include "BookStageScene.h"
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "ui/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Size {
    int width, height;
};

class GoldenStage : public testsupport::EngineTest, public ::testing::WithParamInterface<Size> {
protected:
    // The display closes last, so it is still open while the engine is torn down.
    void TearDown() override {
        EngineTest::TearDown();
        ui::Display::Close();
    }
};

// Works only for four bytes per pixel, which the conversion to RGBA32 ensures. Rows are found
// through pitch, as a row may be longer than width * 4. The caller keeps x, y and c in range.
int Channel(const SDL_Surface* s, int x, int y, int c) {
    return static_cast<const uint8_t*>(s->pixels)[size_t(y) * size_t(s->pitch) + size_t(x) * 4 + size_t(c)];
}

TEST_P(GoldenStage, MatchesTheReferencePicture) {
    const Size size = GetParam();
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    o.width = size.width;
    o.height = size.height;
    ASSERT_TRUE(ui::Display::Open(o));
    stagescene::BookStage stage;
    std::string error;
    ASSERT_TRUE(stagescene::BuildBookStage(std::string(HOUSE_BINARY_DIR) + "/data/characters", stage, error)) << error;
    // A fixed number of frames puts the animation at the same moment in each run.
    for (int i = 0; i < 40; ++i) Step();

    const std::string name = "book_stage_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    const std::string reference = std::string(HOUSE_FIXTURES_DIR) + "/render/" + name;
    const std::string actual = std::string(HOUSE_BINARY_DIR) + "/" + name;
    ASSERT_TRUE(ui::Display::SaveFrame(actual));
    const char* update = std::getenv("HOUSE_UPDATE_GOLDEN");
    // Only the value 1 writes a new reference. The comparison still runs afterwards, then against
    // the frame just saved.
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(ui::Display::SaveFrame(reference));
    }

    SDL_Surface* want = IMG_Load(reference.c_str());
    SDL_Surface* got = IMG_Load(actual.c_str());
    ASSERT_TRUE(want) << reference;
    ASSERT_TRUE(got) << actual;
    // Both pictures get the same layout, whatever format the loader returned, so that their bytes
    // can be compared directly.
    SDL_Surface* w = SDL_ConvertSurfaceFormat(want, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* g = SDL_ConvertSurfaceFormat(got, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
    // Equal sizes are asserted first because the loops read both pictures within the bounds of the
    // reference.
    ASSERT_EQ(w->w, g->w);
    ASSERT_EQ(w->h, g->h);
    constexpr int kTolerance = 3;
    int worst = 0, off = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < w->h; ++y) {
        for (int x = 0; x < w->w; ++x) {
            int d = 0;
            // Takes the largest difference of red, green and blue and leaves alpha out. (10, 20,
            // 30) against (12, 25, 30) gives 5, which is over the tolerance; a difference of
            // exactly 3 passes.
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(Channel(w, x, y, c) - Channel(g, x, y, c)));
            worst = std::max(worst, d);
            if (d > kTolerance) {
                // The count is tested before it goes up, so only the first bad pixel, in the
                // topmost row that has one, is remembered.
                if (off++ == 0) firstX = x, firstY = y;
            }
        }
    }
    SDL_FreeSurface(w);
    SDL_FreeSurface(g);
    EXPECT_EQ(off, 0) << "pixels off by more than " << kTolerance << " (worst " << worst << "), the first at (" << firstX
                      << ", " << firstY << " from the top); the frame is in " << actual;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, GoldenStage, ::testing::Values(Size{1080, 1920}, Size{540, 960}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence the plain x, as in 540x960.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
