/*
 * Runs coroutines on probes and follows them through the notes they leave. Count marks the points
 * before and after its waits, and Around wraps another routine to show whether control comes back
 * to the outer one. StartRoutine runs a routine at once up to its first unfinished wait; each Step
 * then moves it on by a frame.
 */
#include "probe.h"

namespace wenla {
namespace {

using RoutineTest = ProbeTest;

/// Notes "1", waits, notes "2", waits a frame, and notes "3".
Routine Count(Probe& probe, Wait wait) {
    probe.Note("1");
    co_await std::move(wait);
    probe.Note("2");
    co_await NextFrame();
    probe.Note("3");
}

Routine Around(Probe& probe, Routine inner) {
    // The note below is reached only if the inner routine ends by itself, so its absence shows
    // that a stop or a failure took the whole chain.
    co_await std::move(inner);
    probe.Note("after");
}

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    // Frames last a sixtieth of a second, so 0.2 seconds take 12 of them, or 6 at double speed;
    // real seconds ignore a scale of 0. A condition that already holds costs no frame. The last
    // case depends on those before it: they use 1 + 1 + 12 + 6 + 12 = 32 frames, which leaves 8
    // until frame 40.
    const struct {
        Wait wait;
        float timeScale;
        int frames;
    } cases[] = {{NextFrame(), 1, 1},
                 {Seconds(0), 1, 1},
                 {Seconds(0.2f), 1, 12},
                 {Seconds(0.2f), 2, 6},
                 {RealSeconds(0.2f), 0, 12},
                 {Until([] { return true; }), 1, 0},
                 {While([] { return Time::FrameCount() < 40; }), 1, 8}};
    Probe& probe = NewProbe("A");
    for (const auto& test : cases) {
        Time::SetScale(test.timeScale);
        const TaskHandle routine = probe.StartRoutine(Count(probe, test.wait));
        int frames = 0;
        // The notes are read before each step, so a routine that got past its wait at once counts
        // 0 frames. The limit ends the loop if the wait never does.
        for (; !Contains(Probe::TakeNotes(), "A.2") && frames < 100; ++frames) {
            Step();
        }
        EXPECT_EQ(frames, test.frames);
        routine.Stop();
    }
}

TEST_F(RoutineTest, OneThatStopsItsOwnHostRunsOnToItsNextWait) {
    const std::function<void(Probe&)> ways[] = {[](Probe& probe) { probe.StopRoutines(); },
                                                [](Probe& probe) { probe.Owner().SetActive(false); },
                                                [](Probe& probe) { probe.Owner().DestroyNow(); }};
    for (const auto& stop : ways) {
        Probe& host = NewProbe("Host");
        Probe& witness = NewProbe("W");
        Step();
        // Stops the host from within its own running routine. The witness takes the notes because
        // the host may be gone by then.
        witness.on["2"] = [&] {
            stop(host);
            witness.Note("on");
        };
        const TaskHandle routine = host.StartRoutine(Around(witness, Count(witness, NextFrame())));
        Step(3);
        // The routine gets past the stop to its next wait, and neither "3" nor "after" follows.
        EXPECT_TRUE(Probe::TakeNotes().ends_with("W.on"));
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, OneStartedAfterAStopSurvivesIt) {
    Probe& host = NewProbe("A");
    Probe& other = NewProbe("B");
    Step();
    host.on["2"] = [&] {
        host.StopRoutines();
        // Counts on the other probe, so that its "2" does not set off this action again.
        host.StartRoutine(Count(other, NextFrame()));
    };
    Probe::TakeNotes();
    host.StartRoutine(Count(host, NextFrame()));
    Step(4);
    // A.3 is missing because the first routine was stopped, while the one started just after the
    // stop runs to its end.
    EXPECT_EQ(Probe::TakeNotes(), "A.1 A.2 B.1 B.2 B.3");
}

TEST_F(RoutineTest, AFailureInsideEndsTheWholeChainAndIsLoggedOnce) {
    Probe& host = NewProbe("Host");
    Probe& guest = NewProbe("Guest");
    const TaskHandle routine = host.StartRoutine(Around(host, Count(guest, Seconds(0.1f))));
    guest.Owner().Destroy();
    RunFor(1);

    // The guest's memory was kept for the routine, which found its object gone.
    EXPECT_EQ(log.TakeErrors("/Host:Probe failed in a routine: used a dead reference to SceneObject"), 1);
    EXPECT_FALSE(Contains(Probe::TakeNotes(), "after"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, RoutinesSurviveDisablingAndTimedCallsSurviveDeactivation) {
    Probe& probe = NewProbe("A");
    int once = 0;
    int beats = 0;
    const TaskHandle routine = probe.StartRoutine(Count(probe, Seconds(10)));
    probe.CallAfter(0.5f, [&] { ++once; });
    // A second call with the same delay must not replace the first.
    probe.CallAfter(0.5f, [&] { ++once; });
    probe.CallEvery(0, 0.11f, [&] { ++beats; });

    probe.SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());
    probe.Owner().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    RunFor(10);
    probe.Destroy();
    RunFor(1);

    EXPECT_EQ(once, 2);
    // Had each beat waited for whole frames after the last, 0.11 seconds would take 7 frames
    // instead of 6.6, giving only about 86 beats in ten seconds.
    EXPECT_EQ(beats, 92); // Counted from when each was due, not from the frame on which it fell.
}

} // namespace
} // namespace wenla
