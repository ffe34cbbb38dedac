/*
 * Pins down the order in which objects wake, start, update, get disabled and are destroyed, and
 * what happens when code interferes in the middle. Probes write a note for each callback, and a
 * handler in their on map runs with the note of that name, so a test can act at an exact moment
 * and then compare the whole sequence through TakeNotes. Taking the notes also empties them, so a
 * test takes them once before the part it measures. The last tests cover the service container and
 * a fresh engine run.
 */
#include "engine/assets/assets.h"
#include "engine/scene/container.h"
#include "probe.h"

namespace wenla {
namespace {

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, ASceneChangeEndsTheOldSceneThenWakesAnnouncesAndStartsTheNew) {
    LoadObjects("[{name: Old, Probe: , children: [{name: Child, Probe: }]}, {name: Kept, Probe: }]");
    Probe& kept = On<Probe>("Kept");
    kept.Owner().KeepAcrossScenes();
    World::sceneLoaded.Add(kept, [&] { kept.Note("loaded"); });
    const Ref<Probe> old = On<Probe>("Old");
    // Child is destroyed after Old has had its own destroy callback, and must still be able to use
    // Old at that point.
    On<Probe>("Child").on["destroy"] = [&] { old->Note("touched"); };
    Probe::TakeNotes();

    LoadObjects("[{name: A, Probe: {notesUpdates: true}}, {name: Asleep, active: false, Probe: },"
                " {name: Off, Probe: {enabled: false}}, {name: Early, EarlyProbe: }]");

    // The old objects are all disabled before one of them is destroyed. EarlyProbe wakes first
    // though it is listed last, a disabled component wakes without being enabled, and the inactive
    // object does neither. Listeners of sceneLoaded run after the waking and before the first
    // start.
    EXPECT_EQ(Probe::TakeNotes(), "Old.disable Child.disable Old.destroy Child.destroy Old.touched "
                                  "Early.wake Early.enable A.wake A.enable Off.wake Kept.loaded "
                                  "Early.start A.start A.update");
    EXPECT_FALSE(old);
    Named("Asleep").SetActive(true);
    EXPECT_EQ(Probe::TakeNotes(), "Asleep.wake Asleep.enable");
}

TEST_F(LifecycleTest, AFailedLoadLeavesTheSceneInPlace) {
    LoadObjects("[{name: Old}]");
    store.AddYaml("broken.scene.yaml", "objects: [{name: New, Nonsense: }]");
    // One key has content that does not bake and the other has none; either way the reason names
    // the key and the old scene stays.
    for (const char* key : {"broken", "absent"}) {
        std::string error;
        World::LoadScene(key, [&](const std::string& reason) { error = reason; });
        Step();
        EXPECT_TRUE(Contains(error, key)) << error;
        EXPECT_TRUE(World::FindNamed("Old"));
    }
}

TEST_F(LifecycleTest, DestroyingWaitsForTheFramesEndAndSparesAChildMovedAwayInTime) {
    Probe& parent = NewProbe("Parent");
    const Ref<Probe> saved = NewProbe("Saved", parent.Owner());
    const Ref<Probe> lost = NewProbe("Lost", parent.Owner());
    // Runs while the parent is already being destroyed, which is the last chance for a child to
    // get out.
    parent.on["disable"] = [&] { saved->Owner().SetParent(nullptr); };

    parent.Owner().Destroy();
    // Asking twice is allowed and changes nothing.
    parent.Owner().Destroy();
    EXPECT_TRUE(lost);
    Step();

    EXPECT_FALSE(lost);
    EXPECT_TRUE(saved->IsRunning());
}

TEST_F(LifecycleTest, AnObjectCanDestroyItselfWhileItWakes) {
    LoadObjects("[{name: A, active: false, Probe: , children: [{name: B, Probe: }]}]");
    const Ref<Probe> probe = On<Probe>("A");
    probe->on["wake"] = [&] { probe->Owner().DestroyNow(); };
    probe->Owner().SetActive(true);
    Step();
    // A is gone before it could be enabled, so there is no disable either, and B never woke, so it
    // leaves no note at all.
    EXPECT_EQ(Probe::TakeNotes(), "A.wake A.destroy");
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, UsingADeadReferenceEndsOnlyThatCall) {
    LoadObjects("[{name: A, Probe: {notesUpdates: true, other: Gone}}, {name: Gone, Probe: },"
                " {name: B, Probe: {notesUpdates: true}}]");
    Probe& a = On<Probe>("A");
    a.on["update"] = [&] { a.other->number = 1; };
    a.other->DestroyNow();
    Probe::TakeNotes();
    Step(2);

    // The handler fails in both frames, but A goes on being updated and B still gets its turn
    // after it.
    EXPECT_EQ(Probe::TakeNotes(), "A.update B.update A.update B.update");
    EXPECT_EQ(log.TakeErrors("/A:Probe failed in OnUpdate: used a dead reference to Probe"), 2);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlaceAndFollowsTheNewParentsActivity) {
    LoadObjects("[{name: Shelf, active: false, at: [4, 1], rotation: 90, scale: [-2, 2]},"
                " {name: Cup, at: [1, 2], rotation: 30, Probe: }]");
    SceneObject& cup = Named("Cup");
    Probe::TakeNotes();
    cup.SetParent(Named("Shelf"));

    EXPECT_LT(Distance(cup.Position(), {1, 2}), 1e-5f);
    // The shelf is turned and mirrored, so the cup's local rotation and scale have to make up for
    // both to keep its axis at 30 degrees in the world.
    EXPECT_LT(Distance(cup.ToWorld({1, 0}), Vec2{1, 2} + Vec2::FromAngle(30)), 1e-5f);
    EXPECT_EQ(Probe::TakeNotes(), "Cup.disable");
    // The cup already hangs under the shelf, so this would close a loop.
    EXPECT_THROW(Named("Shelf").SetParent(cup), std::logic_error);
}

TEST_F(LifecycleTest, ListenersRunOverASnapshotAndEndWithTheirOwners) {
    Probe& once = NewProbe("Once");
    Probe& killer = NewProbe("Killer");
    Probe& victim = NewProbe("Victim");
    Probe& late = NewProbe("Late");
    Event<const std::string&> event;
    event.Add(once, &Probe::Note);
    event.Add(killer, &Probe::Note);
    event.Add(victim, &Probe::Note);
    event.Add(late, [] { throw std::runtime_error("oops"); });
    // Changes made during a raise count from the next one. The removed lambda of Late still runs
    // for "1" and throws the one "oops", and the Note added here is first called for "2". A dead
    // owner is the exception: Victim is skipped at once.
    once.on["1"] = [&] {
        event.Remove(once, &Probe::Note);
        event.Remove(late);
        event.Add(late, &Probe::Note);
    };
    killer.on["1"] = [&] { victim.DestroyNow(); };

    event.Raise("1");
    event.Raise("2");

    EXPECT_EQ(Probe::TakeNotes(), "Once.1 Killer.1 Victim.disable Victim.destroy Killer.2 Late.2");
    EXPECT_EQ(log.TakeErrors("oops"), 1);
}

struct Clock : Object, IInitializeHook {
    Ref<Probe> witness;
    void Initialize() override { witness->Note("initialised"); }
    static void Describe(TypeTable<Clock>& type) { type.Inject(&Clock::witness); }
};

// Needs a Clock, which in turn needs the Probe of the very template that holds this hand. That
// works because the service is registered before its parts are injected.
struct Hand final : Probe {
    void Construct(Clock& clock) { clock.witness->Note("injected"); }
    static void Describe(TypeTable<Hand>& type) { type.Base<Probe>().Inject(&Hand::Construct); }
};

TEST_F(LifecycleTest, AServiceIsRegisteredThenInjectedThenWokenAndInitialisedLast) {
    TypeRegistry::Instance().Add<Hand>();
    store.AddYaml("services.yaml", "Tower: {Probe: , children: [{name: Hand, Hand: }]}");
    Container& container = Container::Project();
    container.Bind<Probe>()
        .FromTemplate([] { return Assets::Load<SceneObject>("services#Tower"); })
        .AtStart();
    // Not bound with AtStart; it is made because Hand asks for it.
    container.Bind<Clock>();
    container.Launch(nullptr);

    EXPECT_EQ(Probe::TakeNotes(),
              "Tower.injected Tower.wake Tower.enable Hand.wake Hand.enable Tower.initialised");
    LoadObjects("[]");
    // A project service outlives a change of scene.
    EXPECT_TRUE(container.Resolve<Probe>().IsRunning());
}

TEST_F(LifecycleTest, ASecondRunStartsFromNothing) {
    static RunValue<int> visits(7);
    static Ref<Probe> instance;
    visits = 8;
    instance = NewProbe("A");
    instance->Owner().KeepAcrossScenes();
    Time::SetScale(0);

    // Replaces the engine: the old run ends first, and with it even an object kept across scenes.
    // Statics live on, so the RunValue has to go back to 7 and the reference has to read as empty.
    engine.emplace(store, 1);

    EXPECT_EQ(*visits, 7);
    EXPECT_FALSE(instance);
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace wenla
