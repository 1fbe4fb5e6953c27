/*
 * Plays clips through the recording audio object and checks what it reports back: an id for the
 * voice, a log of clip, loop flag and volume, and whether that voice still sounds. No engine is
 * built, since the tests need only the audio object.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"

namespace {

TEST(RecordingAudioTest, OnlyLoopsKeepSoundingUntilStopped) {
    eng::RecordingAudio audio;
    const int shot = audio.play("coin", false, 1.0f);
    const int music = audio.play("FoodTruckSong", true, 0.5f);
    const int sizzle = audio.play("sizzle", true, 0.8f);
    EXPECT_GT(shot, 0);
    EXPECT_GT(music, shot);
    EXPECT_GT(sizzle, music);
    EXPECT_FALSE(audio.isPlaying(shot));
    EXPECT_TRUE(audio.isPlaying(music));

    audio.stop(music);
    audio.stop(shot);
    // Stopping an id that was never handed out must do nothing; sizzle still playing below shows
    // it.
    audio.stop(12345);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(sizzle));

    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_EQ(audio.played()[1].clip, "FoodTruckSong");
    EXPECT_TRUE(audio.played()[1].loop);
    EXPECT_EQ(audio.played()[1].volume, 0.5f);
}

// Ids are never handed out twice, so an old id cannot stop a newer voice.
TEST(RecordingAudioTest, ClearingTheRecordDoesNotReuseIds) {
    eng::RecordingAudio audio;
    const int loop = audio.play("grill", true, 1.0f);
    audio.clear();
    EXPECT_TRUE(audio.played().empty());
    const int next = audio.play("grill", true, 1.0f);
    EXPECT_NE(next, loop);
    audio.stop(loop);
    EXPECT_TRUE(audio.isPlaying(next));
}

TEST(RecordingAudioTest, NamelessClipIsRecordedButNotPlayed) {
    eng::RecordingAudio audio;
    EXPECT_EQ(audio.play("", true, 1.0f), 0);
    EXPECT_EQ(audio.played().size(), 1u);
    // 0 is the id for no voice, so it never counts as playing, even after a looping request.
    EXPECT_FALSE(audio.isPlaying(0));
}

}  // namespace
