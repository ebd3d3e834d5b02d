// Also built on its own under the thread sanitizer, so it must need no more than the scene model.
#include <gtest/gtest.h>

#include <thread>

#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "services/pubsdk/handler.h"

namespace ember::PAdModule {
namespace {

class DispatcherTest : public testing::Test {
protected:
    World world;
};

TEST_F(DispatcherTest, RunsOneActionAFrameOnTheMainThreadWhoeverQueuedIt) {
    constexpr int kThreads = 4, kEach = 50;
    Handler& handler = Handler::Instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    // The index expected next from each thread, which checks that a thread's actions keep their
    // order. It needs no lock, since the actions run on the main thread alone.
    std::vector<int> next(kThreads);
    int ran = 0;
    // Declared after what the threads use, so that they are joined before any of it is destroyed,
    // even when an assertion returns early.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                handler.ExecuteOnMainThread([&, t, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    EXPECT_EQ(next[t]++, i);
                    ++ran;
                });
            }
        });
    }
    // Timers share the one-a-frame queue, so the total is (4 + 1) * 50 = 250 runs.
    for (int i = 0; i < kEach; ++i) GHandler::WaitForMillSeconds(i, [&] { ++ran; });
    while (ran < (kThreads + 1) * kEach) {
        const int before = ran;
        world.Step();
        ASSERT_LE(ran, before + 1);
    }
}

TEST_F(DispatcherTest, TimersFireInOrderOnRealTimeUnlessStopped) {
    // Game time stands still, so a timer that counted on it would not fire.
    Time::SetScale(0);
    std::string fired;
    GHandler::WaitForMillSeconds(900, [&] { fired += 'b'; });
    GHandler::WaitForMillSeconds(500, [&] { fired += 'a'; });
    GHandler::Stop(GHandler::WaitForMillSeconds(700, [&] { fired += 'x'; }));
    GHandler::WaitForMillSeconds(60'000, [] { ADD_FAILURE() << "the world ends first"; });
    // At 0.45 seconds nothing is due. By 1.0 the timers of 500 and 900 have fired, in order of
    // time and not of creation.
    world.Run(0.45f);
    EXPECT_EQ(fired, "");
    world.Run(0.55f);
    EXPECT_EQ(fired, "ab");
}

}  // namespace
}  // namespace ember::PAdModule
