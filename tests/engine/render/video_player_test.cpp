/*
 * Checks film playback through captured pixels, events and recorded sound. A film made on the spot
 * has its own colour for each of four frames and a mark in one corner, so one pixel tells which
 * frame is up and whether it is upright. The tests of the player open a scene and move the clock
 * on; the last two use the decoder and the loader directly.
 */
#include "engine/render/video/video_player.h"

#include "engine/render/display.h"
#include "engine/render/video/video_decoder.h"
#include "support/app_test.h"
#include "support/film.h"
#include "support/sound_recorder.h"

namespace {

using namespace engine;

constexpr Color kMark = Color::Hex(0xffd040);
constexpr Color kFrameColors[] = {Color::Hex(0xe03030), Color::Hex(0x30c050), Color::Hex(0x3050e0), kWhite};

/// A colour for each frame, and a mark over the top left quarter.
std::string FourFrames() {
  // x and y are fractions of the picture, y upwards; frame must stay within the four entries of
  // kFrameColors.
  return test::Film(4, [](int frame, float x, float y) { return x < 0.5f && y > 0.5f ? kMark : kFrameColors[frame]; });
}

// Passes when the worst channel is less than 0.04 off, about 10 steps of 255, since film
// compression shifts colours a little.
testing::AssertionResult Shows(int x, int y, Color expected) {
  const Color seen = Display::Capture().At(x, y);
  const Color off = seen - expected;
  if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.04f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
}

class VideoPlayerTest : public test::AppTest {
 protected:
  void Configure(AppOptions& options, Registry& /*registry*/) override { options.size = {320, 120}; }

  Ref<VideoPlayer> Open(const std::string& fields) {
    WriteContent("intro.ogv", FourFrames());
    OpenScene("[{name: Camera, Camera: {size: 3, background: '#000000'}}, {name: Film, at: [4, 0], VideoPlayer: {" +
              fields + "}}]");
    return Named("Film")->Get<VideoPlayer>();
  }
};

TEST_F(VideoPlayerTest, AFullScreenFilmFollowsTheClockWithItsSoundAndTellsItsEnd) {
  auto& recorder = test::SoundRecorder::Start();
  WriteContent("jingle.opus", test::ToneClip(500, 0.4f));
  const auto player = Open("clip: intro, sound: jingle, fullScreen: true");
  std::vector<std::string> events;
  player->OnPrepared().Add({player, [&] { events.emplace_back("prepared"); }});
  player->OnFinished().Add({player, [&] { events.emplace_back("finished"); }});

  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  Play(0.05f);
  EXPECT_TRUE(Shows(2, 117, kMark)) << "it fills the screen, upright";
  EXPECT_TRUE(Shows(317, 2, kFrameColors[0]));

  // This brings the film to 0.25 s, in its third frame at a tenth of a second each. The second
  // played under pause must not count: 0.2 s more gives 0.45 s, just past the end at 0.4 s.
  Play(0.2f);
  App::SetPaused(true);
  Play(1);
  EXPECT_TRUE(Shows(317, 2, kFrameColors[2]));
  EXPECT_THAT(events, testing::ElementsAre("prepared"));

  App::SetPaused(false);
  Play(0.2f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(Shows(317, 2, kFrameColors[3]));
  EXPECT_THAT(events, testing::ElementsAre("prepared", "finished"));
  // The pause neither cuts the jingle short nor lets it run on.
  EXPECT_NEAR(recorder.Take().AudibleSeconds(), 0.4f, 0.02f);

  player->Play();
  EXPECT_TRUE(Shows(317, 2, kFrameColors[0]));
}

TEST_F(VideoPlayerTest, InTheWorldItStandsAtItsObjectUntilItIsStopped) {
  const auto player = Open("clip: intro, size: [4, 4], playOnAwake: true");
  Play(0.15f);
  // At 20 pixels a unit the film's centre, x = 4, lands on pixel 240, and its 4 by 4 units cover
  // 200 to 280 across and 20 to 100 up. Pixel 196 is just outside.
  EXPECT_TRUE(Shows(204, 96, kMark));
  EXPECT_TRUE(Shows(230, 70, kMark));
  EXPECT_TRUE(Shows(250, 70, kFrameColors[1]));
  EXPECT_TRUE(Shows(230, 50, kFrameColors[1]));
  EXPECT_TRUE(Shows(196, 96, kBlack));
  player->Stop();
  EXPECT_TRUE(Shows(230, 70, kBlack));
}

TEST_F(VideoPlayerTest, EachFrameIsDecodedIntoTheMemoryOfTheOneBefore) {
  WriteContent("intro.ogv", FourFrames());
  VideoDecoder decoder(Resources::Load<VideoClip>("intro"));
  Pixels first = decoder.Decode(0);
  const uint8_t* memory = first.rgba.data();
  const Pixels second = decoder.Decode(1, std::move(first));
  EXPECT_EQ(second.rgba.data(), memory);
  EXPECT_EQ(second.rgba.size(), size_t{60} * 44 * Pixels::kChannels);
  EXPECT_LT(std::abs(second.At(50, 5).g - kFrameColors[1].g), 0.04f);
  EXPECT_LT(std::abs(second.At(5, 40).r - kMark.r), 0.04f);
}

TEST_F(VideoPlayerTest, AMalformedFilmNamesItself) {
  const std::string good = FourFrames();
  std::string altered = good;
  altered[good.size() / 2] ^= 1;
  // In turn: no bytes, sound without a picture, a cut-off end, and one flipped bit, which an Ogg
  // page's checksum gives away.
  for (const std::string& bytes :
       {std::string(), test::ToneClip(500, 0.1f), good.substr(0, good.size() - 5), altered}) {
    WriteContent("bad.ogv", bytes);
    EXPECT_THAT([] { Resources::Load<VideoClip>("bad"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("bad.ogv: ")));
  }
}

}  // namespace
