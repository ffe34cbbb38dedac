/// A component for engine tests: it notes its hooks, and runs whatever the test puts in them.
#pragma once

#include "engine/core/per_run.h"
#include "engine/types/type_registry.h"
#include "support/engine_test.h"

namespace wenla {

// Probes write into one shared list, so a test can read the order of hooks across several objects
// from a single string. The call that records a hook also runs the action stored under its name,
// which lets a test act from inside that hook.
class Probe : public Component {
public:
    struct Row {
        int count = 1;
        Ref<SceneObject> target;

        static void Describe(TypeTable<Row>& type) {
            type.Field("count", &Row::count).Field("target", &Row::target);
        }
    };

    /// "A.wake B.wake": what all probes noted since the last call.
    static std::string TakeNotes() { return Join(std::exchange(*notes_, {}), " "); }
    // The note is stored before its action runs, so whatever the action notes comes after it. A
    // hook with no entry in the map is only noted.
    void Note(const std::string& what) {
        notes_->push_back(Name() + '.' + what);
        if (const Callback<>* action = on.Find(what)) {
            (*action)();
        }
    }

    OrderedMap<std::string, Callback<>> on;
    // Off by default, as a note for each frame would swamp the hooks that a test compares.
    bool notesUpdates = false;
    int number = 0;
    Ref<Probe> other;
    std::vector<Row> rows;
    Event<int> counted;

    static void Describe(TypeTable<Probe>& type) {
        type.Field("notesUpdates", &Probe::notesUpdates)
            .Field("number", &Probe::number)
            .Field("other", &Probe::other)
            .Field("rows", &Probe::rows)
            .Field("counted", &Probe::counted)
            .Operation("Note", &Probe::Note)
            .Operation("SetNumber", &Probe::SetNumber);
    }

private:
    // Private to C++ callers, yet offered by name as an operation, since Describe can reach it
    // from inside the class.
    void SetNumber(int value) { number = value; }

    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (notesUpdates) {
            Note("update");
        }
    }
    void OnDisabled() override { Note("disable"); }
    void OnDestroyed() override { Note("destroy"); }

    static inline RunValue<std::vector<std::string>> notes_;
};

class EarlyProbe final : public Probe {
public:
    static void Describe(TypeTable<EarlyProbe>& type) { type.Base<Probe>().Order(-1); }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { TypeRegistry::Instance().Add<Probe, EarlyProbe>(); }

    static Probe& NewProbe(std::string name, Ref<SceneObject> parent = {}) {
        Probe& probe = World::Create(std::move(name), std::move(parent)).Add<Probe>();
        // Drops the notes made by creation, and with them those of other probes not yet taken, as
        // the list is shared.
        Probe::TakeNotes();
        return probe;
    }
};

} // namespace wenla
