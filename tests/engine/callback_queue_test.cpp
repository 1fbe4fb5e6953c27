// Work handed to the game from other threads runs in the next frame, on the game thread, in the
// order it was posted.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Checks the queue that carries work from other threads to the thread that runs the frames. Other
// threads post closures, and a call to frame runs what is waiting, in posting order for each
// thread. A closure posted while the queue is being run waits for the following frame. The test
// data is touched by the closures on the game thread, which is why the vectors need no lock of
// their own.
TEST(CallbackQueue, WhatAnotherThreadPostsRunsInTheNextFrameOnTheGameThread) {
    eng::Engine e;
    const std::thread::id game = std::this_thread::get_id();
    std::vector<std::string> ran;
    bool onGameThread = true;
    std::thread sdk([&] {
        for (const char* name : {"loaded", "opened", "closed"})
            e.callbacks().post([&ran, &onGameThread, game, name] {
                onGameThread = onGameThread && std::this_thread::get_id() == game;
                ran.push_back(name);
            });
    });
    // Joining first means that all three posts have happened before the checks, so the empty list
    // proves that posting alone runs nothing.
    sdk.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(e.callbacks().pending(), 3u);

    e.frame(kFrame);
    EXPECT_EQ(ran, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_TRUE(onGameThread);
    EXPECT_EQ(e.callbacks().pending(), 0u);
    e.frame(kFrame);
    EXPECT_EQ(ran.size(), 3u);  // each runs once
}

TEST(CallbackQueue, ACallbackThatPostsAgainWaitsForTheFrameAfter) {
    eng::Engine e;
    int frames = 0;
    std::vector<int> ranAt;
    std::function<void()> again = [&] {
        ranAt.push_back(frames);
        if (ranAt.size() < 3) e.callbacks().post(again);
    };
    e.callbacks().post(again);
    e.callbacks().post(nullptr);  // nothing to run is no callback at all
    // The loop variable is the frame number the closure records. The post made before the loop
    // runs in frame 1, its repost in 2 and the last in 3; frames 4 and 5 find nothing to run.
    for (frames = 1; frames <= 5; ++frames) e.frame(kFrame);
    EXPECT_EQ(ranAt, (std::vector<int>{1, 2, 3}));
}

TEST(CallbackQueue, PostsFromSeveralThreadsWhileFramesRunAllArriveInEachThreadsOrder) {
    eng::Engine e;
    constexpr int kThreads = 4, kEach = 2000;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                e.callbacks().post([&seen, t, i] { seen[t].push_back(i); });
        });
    // Frames run while the threads are still posting.
    for (int f = 0; f < 20; ++f) e.frame(kFrame);
    for (auto& t : threads) t.join();
    // Posts that arrived after the twentieth frame are still queued once the threads have ended,
    // so one more frame is needed to collect them before counting.
    e.frame(kFrame);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << t;
    }
}

}  // namespace
