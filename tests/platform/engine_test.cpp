/*
 * Pins down the order in which the engine runs component hooks, updates, delayed calls, posted
 * tasks, coroutines and scene loads, and how objects and tap targets are looked up. Components
 * write what happens to them into a shared journal, which a test clears once its setup is done and
 * then compares entry by entry. Time moves only when the headless backend steps, at 60 frames a
 * second, so every due time can be worked out as a frame number.
 */
#include <gmock/gmock.h>

#include "platform/engine/routine.hpp"
#include "platform/engine/tap_target.hpp"
#include "support/engine_fixture.hpp"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Its coroutine stamps each stage with the current frame number, which lets a test tell exactly
// when every wait ended. The output vector is held by reference across the waits, so it must live
// as long as the coroutine can still be resumed.
class Waiter : public JournalComponent {
public:
    using JournalComponent::JournalComponent;
    platform::Routine Wait(std::vector<std::string>& out) {
        out.push_back("begin@" + std::to_string(platform::engine().clock().frameCount));
        co_await platform::nextFrame();
        out.push_back("frame@" + std::to_string(platform::engine().clock().frameCount));
        co_await platform::waitSeconds(0.5);
        out.push_back("half@" + std::to_string(platform::engine().clock().frameCount));
    }
};

} // namespace

TEST_F(EngineTest, MessagesRunAtOnceOnEveryAnsweringComponentAndUnansweredNamesAreLogged) {
    auto& object = engine.CreateObject("Box");
    object.addComponent<JournalComponent>(journal, "a");
    object.addComponent<JournalComponent>(journal, "b");
    journal.clear();

    EXPECT_TRUE(engine.SendMessage(object, "Ping"));
    EXPECT_THAT(journal, ElementsAre("a.Ping", "b.Ping"));
    // The result tells the caller whether any component answered; an unanswered name is reported
    // in the log and does not throw.
    EXPECT_FALSE(engine.SendMessage(object, "Nobody"));
    EXPECT_TRUE(platform::debugLogContains("error: no component of \"Box\" answers \"Nobody\""));
}

TEST_F(EngineTest, DelayedCallsRunBetweenFramesInDueThenScheduleOrder) {
    auto& object = engine.CreateObject("Box");
    auto& c = object.addComponent<JournalComponent>(journal, "c");
    // The calls are deliberately scheduled out of due order. The Ping due at 0.25 s overtakes the
    // earlier Pong, while Pong and the last Ping share 0.5 s and keep the order of these lines.
    c.Invoke("Pong", 0.5);
    c.Invoke("Ping", 0.25);
    c.Invoke("Ping", 0.5);
    journal.clear();

    backend.step(14); // 0.233 s
    EXPECT_THAT(journal, ElementsAre("c.Start"));
    backend.step(1); // 0.25 s
    EXPECT_THAT(journal, ElementsAre("c.Start", "c.Ping"));
    backend.step(15); // 0.5 s: both due now, in the order they were scheduled
    EXPECT_THAT(journal, ElementsAre("c.Start", "c.Ping", "c.Pong", "c.Ping"));
}

namespace {

// The label is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's temporary string would dangle after the first wait. The journal is a reference and must
// outlive the routine.
platform::Routine noteAfter(std::vector<std::string>& journal, std::string label, double seconds) {
    co_await platform::waitSeconds(seconds);
    journal.push_back(std::move(label));
}

} // namespace

TEST_F(EngineTest, CallsRoutinesAndTasksDueTogetherRunInTheOrderTheyWereAskedFor) {
    auto& c = engine.CreateObject("Box").addComponent<JournalComponent>(journal, "c");
    backend.step(1);
    journal.clear();
    // A coroutine runs up to its first wait inside StartCoroutine, so its wait is queued here,
    // ahead of the Ping and the task that follow.
    c.StartCoroutine(noteAfter(journal, "routine", 0.5));
    c.Invoke("Ping", 0.5);
    engine.Post([&] { journal.push_back("task"); }, 0.5);
    c.StartCoroutine(noteAfter(journal, "second routine", 0.5));
    engine.Post([&] { journal.push_back("early task"); }, 0.25);
    backend.runFor(0.5);
    // Due time decides first, which puts the early task at the front although it was asked for
    // last. The other four are all due at 0.5 s and run in request order, whichever of the three
    // mechanisms queued them.
    EXPECT_THAT(journal, ElementsAre("early task", "routine", "c.Ping", "task", "second routine"));
}

TEST_F(EngineTest, WorkAskedForWhileDueWorkRunsWaitsForTheNextFrame) {
    auto& c = engine.CreateObject("Box").addComponent<JournalComponent>(journal, "c");
    backend.step(1);
    journal.clear();
    engine.Post([&] {
        journal.push_back("task");
        // A delay of 0 does not mean at once: the call is already due, but it joins the work of
        // the next frame. Without that rule, work that reschedules itself with no delay could keep
        // a frame from ever ending.
        c.Invoke("Ping", 0);
        engine.Post([&] { journal.push_back("inner task"); });
    });
    backend.step(1);
    EXPECT_THAT(journal, ElementsAre("task"));
    backend.step(1);
    EXPECT_THAT(journal, ElementsAre("task", "c.Ping", "inner task"));
}

namespace {

/// Notes its updates, which it takes only in frames where a press begins.
class PressWatcher : public JournalComponent {
public:
    // The flag is set in the constructor, so the component is limited to press frames from its
    // very first frame on.
    PressWatcher(std::vector<std::string>& journal, std::string label) : JournalComponent(journal, std::move(label)) {
        logUpdates = true;
        setStepsOnPressOnly(true);
    }
};

} // namespace

TEST_F(EngineTest, AComponentThatStepsOnPressesOnlyTakesFramesWherePressesBeginInItsPlace) {
    auto& box = engine.CreateObject("Box");
    box.addComponent<JournalComponent>(journal, "a").logUpdates = true;
    box.addComponent<PressWatcher>(journal, "p");
    box.addComponent<JournalComponent>(journal, "b").logUpdates = true;
    backend.step();
    // Input is queued before the step, so the frame being run is the one that sees it. The journal
    // is returned as a copy, holding just that frame's entries.
    const auto frameWith = [&](auto input) {
        journal.clear();
        input(engine.input());
        backend.step();
        return journal;
    };
    const auto nothing = [](platform::Input&) {};
    EXPECT_THAT(frameWith(nothing), ElementsAre("a.Update", "b.Update"));
    EXPECT_THAT(frameWith([](platform::Input& in) {
                    in.pointerDown({5, 5});
                }),
                ElementsAre("a.Update", "p.Update", "b.Update"));
    EXPECT_THAT(frameWith(nothing), ElementsAre("a.Update", "b.Update")) << "held, not begun";
    // The release also lifts the pointer, so that the touch below begins as a fresh press.
    EXPECT_THAT(frameWith([](platform::Input& in) { in.pointerUp({5, 5}); }), ElementsAre("a.Update", "b.Update"));
    EXPECT_THAT(frameWith([](platform::Input& in) {
                    in.touchDown(0, {5, 5});
                }),
                ElementsAre("a.Update", "p.Update", "b.Update"));
    // Any finger that lands counts here, even while the first is still down. This is wider than
    // Input::pointerWentDown(), which stays false for a second finger.
    EXPECT_THAT(frameWith([](platform::Input& in) {
                    in.touchDown(1, {9, 9});
                }),
                ElementsAre("a.Update", "p.Update", "b.Update"))
        << "a second finger";
}

TEST_F(EngineTest, DelayedCallsOfADestroyedComponentAreDropped) {
    auto& object = engine.CreateObject("Box");
    object.addComponent<JournalComponent>(journal).Invoke("Ping", 0.1);
    engine.Destroy(object);
    backend.runFor(1);
    // Awake and OnEnable ran inside addComponent. There is no Start, since the object was
    // destroyed before its first frame, and no Ping, although the run goes well past 0.1 s.
    EXPECT_THAT(journal, ElementsAre("Box.Awake", "Box.OnEnable", "Box.OnDisable", "Box.OnDestroy"));
    // Dropped calls must also leave the queue, not merely be skipped when they fall due.
    EXPECT_EQ(engine.pendingCallCount(), 0u);
}

TEST_F(EngineTest, RoutinesWaitAFrameAndSeconds) {
    std::vector<std::string> steps;
    auto& w = engine.CreateObject("W").addComponent<Waiter>(journal);
    backend.step(1); // frame 1
    // The first stage runs before StartCoroutine returns, hence "begin@1" without a further step.
    w.StartCoroutine(w.Wait(steps));
    EXPECT_THAT(steps, ElementsAre("begin@1"));
    backend.step(1);
    EXPECT_THAT(steps, ElementsAre("begin@1", "frame@2"));
    // The half second counts from frame 2, where the previous wait ended: 0.5 s is 30 frames, so
    // the wait ends in frame 32 and not in frame 31.
    backend.step(29); // frame 31: 0.483 s after frame 2
    EXPECT_EQ(steps.size(), 2u);
    backend.step(1); // frame 32 reaches 0.5 s
    EXPECT_THAT(steps, ElementsAre("begin@1", "frame@2", "half@32"));
}

TEST_F(EngineTest, RoutinesEndWithTheirObject) {
    std::vector<std::string> steps;
    auto& object = engine.CreateObject("W");
    auto& w = object.addComponent<Waiter>(journal);
    w.StartCoroutine(w.Wait(steps));
    engine.Destroy(object);
    backend.runFor(2);
    // No frame has run when the routine starts, so it notes frame 0. Two seconds would have
    // covered both of its waits had it survived its object.
    EXPECT_THAT(steps, ElementsAre("begin@0"));
}

TEST_F(EngineTest, ShowAndHideHooksFollowTheHierarchy) {
    auto& parent = engine.CreateObject("P");
    auto& child = engine.CreateObject("C", &parent);
    child.addComponent<JournalComponent>(journal);
    // Hooks follow the effective state, not each SetActive call. This line gives the only
    // OnDisable; hiding the parent of an already hidden child adds nothing, and the OnEnable comes
    // when the parent is shown and both flags are on.
    child.SetActive(false);
    parent.SetActive(false);
    child.SetActive(true); // still hidden through its parent
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"));
    EXPECT_EQ(engine.Find("C"), &child);
    parent.SetActive(false);
    EXPECT_EQ(engine.Find("C"), nullptr) << "lookups find active objects only";
}

TEST_F(EngineTest, AwakeWaitsUntilAnObjectIsFirstShown) {
    auto& object = engine.CreateObject("Hidden");
    object.SetActive(false);
    // A component added to a hidden object gets no hooks at all, not even Awake, however many
    // frames pass. Showing the object runs Awake and OnEnable, and Start follows with the next
    // frame.
    object.addComponent<JournalComponent>(journal);
    backend.step(2);
    EXPECT_THAT(journal, IsEmpty());
    object.SetActive(true);
    backend.step(1);
    EXPECT_THAT(journal, ElementsAre("Hidden.Awake", "Hidden.OnEnable", "Hidden.Start"));
}

namespace {

/// On its first update, shows or hides other objects.
class Toggler : public platform::Component {
public:
    // The journal is held by reference and shared with the journal components, so the toggler's
    // entry falls in sequence with theirs. Clearing the list after the first pass keeps later
    // updates from repeating the changes.
    explicit Toggler(std::vector<std::string>& journal) : journal_(journal) {}
    std::vector<std::pair<platform::SceneObject*, bool>> toggles;

protected:
    void Update() override {
        journal_.push_back("Toggler.Update");
        for (auto [object, active] : toggles) object->SetActive(active);
        toggles.clear();
    }

private:
    std::vector<std::string>& journal_;
};

} // namespace

TEST_F(EngineTest, ObjectsShownOrHiddenDuringTheUpdatePassKeepCreationOrder) {
    // Started components, then some hidden: A and D before the toggler, B and E after it.
    auto make = [&](const char* name) -> platform::SceneObject& {
        auto& o = engine.CreateObject(name);
        o.addComponent<JournalComponent>(journal).logUpdates = true;
        return o;
    };
    auto& a = make("A");
    auto& d = make("D");
    auto& toggler = engine.CreateObject("Toggler").addComponent<Toggler>(journal);
    auto& b = make("B");
    auto& e = make("E");
    // This frame gets every Start and first update out of the way, so that the entries compared
    // below come only from the toggling.
    backend.step(1);
    a.SetActive(false);
    b.SetActive(false);
    journal.clear();

    // Shown before the toggler in creation order: not updated until the next frame; after it: updated
    // this frame. Hidden after it: not updated; hidden before it: already updated.
    toggler.toggles = {{&a, true}, {&b, true}, {&d, false}, {&e, false}};
    backend.step(1);
    // The four hooks run inside SetActive, in the order of the list, so they stand between the
    // toggler's own entry and B's update. The pass must therefore cope with objects entering and
    // leaving it while it is under way.
    EXPECT_THAT(journal, ElementsAre("D.Update", "Toggler.Update", "A.OnEnable", "B.OnEnable", "D.OnDisable",
                                     "E.OnDisable", "B.Update"));
    journal.clear();
    backend.step(1);
    // With nothing left to toggle, A is back in its old place ahead of the toggler, not at the end
    // where a newly added object would go.
    EXPECT_THAT(journal, ElementsAre("A.Update", "Toggler.Update", "B.Update"));
}

namespace {

/// A journal component that others can take out of the Update pass and bring back.
class Steppable : public JournalComponent {
public:
    using JournalComponent::JournalComponent;
    void updating(bool on) { setUpdating(on); }
};

/// On its first update, takes components out of the Update pass or brings them back.
class Stepper : public platform::Component {
public:
    // Works like Toggler, but changes only whether a component takes part in the Update pass; the
    // objects stay active, so no OnEnable or OnDisable is written.
    explicit Stepper(std::vector<std::string>& journal) : journal_(journal) {}
    std::vector<std::pair<Steppable*, bool>> steps;

protected:
    void Update() override {
        journal_.push_back("Stepper.Update");
        for (auto [component, on] : steps) component->updating(on);
        steps.clear();
    }

private:
    std::vector<std::string>& journal_;
};

} // namespace

TEST_F(EngineTest, ComponentsOutOfTheUpdatePassComeBackInCreationOrder) {
    auto make = [&](const char* name) -> Steppable& {
        auto& c = engine.CreateObject(name).addComponent<Steppable>(journal);
        c.logUpdates = true;
        return c;
    };
    Steppable& a = make("A");
    Steppable& d = make("D");
    auto& stepper = engine.CreateObject("Stepper").addComponent<Stepper>(journal);
    Steppable& b = make("B");
    Steppable& e = make("E");
    a.updating(false); // before its first frame: it starts but is not updated
    backend.step(1);
    b.updating(false);
    journal.clear();
    backend.step(1);
    EXPECT_THAT(journal, ElementsAre("D.Update", "Stepper.Update", "E.Update"));

    // Out of the pass, a component stays out when its object is hidden and shown again.
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);
    journal.clear();
    backend.step(1);
    EXPECT_THAT(journal, ElementsAre("D.Update", "Stepper.Update", "E.Update"));

    // Back before the stepper in creation order: updated from the next frame; after it: in this frame.
    // Out before it: already updated; out after it: not updated.
    stepper.steps = {{&a, true}, {&b, true}, {&d, false}, {&e, false}};
    journal.clear();
    backend.step(1);
    // D was updated before the stepper removed it, and B lies ahead of the stepper, so it is
    // reached in this same pass. A's place has already gone by, and E is taken out before its
    // turn.
    EXPECT_THAT(journal, ElementsAre("D.Update", "Stepper.Update", "B.Update"));
    journal.clear();
    backend.step(1);
    EXPECT_THAT(journal, ElementsAre("A.Update", "Stepper.Update", "B.Update"));
}

TEST_F(EngineTest, FindReturnsTheFirstActiveObjectOfANameInCreationOrder) {
    auto& first = engine.CreateObject("Twin");
    auto& second = engine.CreateObject("Twin");
    EXPECT_EQ(engine.Find("Twin"), &first);
    first.SetActive(false);
    EXPECT_EQ(engine.Find("Twin"), &second);
    // Destroy only marks the object here. The lookup must skip it at once, even though it is
    // removed later; the step below lets that happen before a third twin is created.
    engine.Destroy(second);
    EXPECT_EQ(engine.Find("Twin"), nullptr) << "an object marked for destruction is not found";
    backend.step(1);
    auto& third = engine.CreateObject("Twin");
    EXPECT_EQ(engine.Find("Twin"), &third);
    // The first twin kept its place while hidden, so once shown it wins over the third, which was
    // created later.
    first.SetActive(true);
    EXPECT_EQ(engine.Find("Twin"), &first);
    // Names are compared whole; a prefix finds nothing.
    EXPECT_EQ(engine.Find("Twi"), nullptr);
}

TEST_F(EngineTest, SceneLoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    // The builders are only registered here and run when their scene is loaded. They capture by
    // reference, which holds because both loads happen within this test.
    engine.scenes().add(0, [&] {
        auto& keeper = engine.CreateObject("Keeper");
        keeper.addComponent<JournalComponent>(journal);
        keeper.DontDestroyOnLoad();
        engine.CreateObject("Old").addComponent<JournalComponent>(journal);
    });
    engine.scenes().add(1, [&] {
        auto& fresh = engine.CreateObject("New");
        fresh.addComponent<JournalComponent>(journal);
        // Fields set after addComponent are in place before Awake: hooks wait for the builder.
        journal.push_back("built");
    });
    ASSERT_TRUE(engine.loadSceneNow(0));
    backend.step(1);
    journal.clear();

    // The request only queues the load. The returned operation is kept so that its isDone flag can
    // be watched across the frame.
    auto op = engine.LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(engine.Find("Old"), nullptr) << "the old scene stays until the end of the frame";
    backend.step(1);
    EXPECT_TRUE(op->isDone);
    // The old scene is taken down fully before the new builder runs, and New's hooks follow the
    // builder. Keeper writes nothing, since surviving a load neither disables nor re-enables it.
    // New has no Start yet because the load came at the end of the frame.
    EXPECT_THAT(journal, ElementsAre("Old.OnDisable", "Old.OnDestroy", "built", "New.Awake", "New.OnEnable"));
    EXPECT_EQ(engine.Find("Old"), nullptr);
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_EQ(engine.activeScene(), 1);
}

TEST_F(EngineTest, LoadingAnUnknownSceneIsALoggedErrorNotACrash) {
    auto op = engine.LoadSceneAsync(42);
    backend.step(1);
    // A failed load leaves its operation unfinished for good, so code that waits on isDone alone
    // would wait forever.
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(platform::debugLogContains("error: scene 42 is not in the scene list"));
}

TEST_F(EngineTest, PointQueryReturnsTheTopmostEnabledTarget) {
    auto& low = engine.CreateObject("Low");
    auto& lowTarget = platform::TapTarget::box(low, {4, 4}, 0);
    auto& high = engine.CreateObject("High");
    auto& highTarget = platform::TapTarget::circle(high, 1, 5);
    auto& hidden = engine.CreateObject("Hidden");
    // This box has the highest order and covers both points queried below, so it would win if
    // hidden objects were counted.
    platform::TapTarget::box(hidden, {10, 10}, 9);
    hidden.SetActive(false);

    EXPECT_EQ(engine.TapTargetAt({0, 0}), &highTarget);
    // The point is about 2.12 from the centre, beyond the circle's radius of 1, but within the
    // box, which reaches 2 to each side.
    EXPECT_EQ(engine.TapTargetAt({1.5f, 1.5f}), &lowTarget) << "outside the circle, inside the box";
    highTarget.setEnabled(false);
    EXPECT_EQ(engine.TapTargetAt({0, 0}), &lowTarget);
    lowTarget.setEnabled(false);
    EXPECT_EQ(engine.TapTargetAt({0, 0}), nullptr);
    EXPECT_TRUE(highTarget.OverlapPoint({0, 0})) << "a target's own test ignores its enabled flag";
}

TEST_F(EngineTest, TapTargetsFollowTheirObjectsTransform) {
    auto& parent = engine.CreateObject("Parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 1});
    auto& child = engine.CreateObject("Child", &parent);
    child.setLocalPosition({1, 1, 0});
    auto& target = platform::TapTarget::box(child, {1, 1});
    // The parent's scale applies to the child's offset: 10 + 2 * 1 = 12, and likewise y = 2. The 1
    // by 1 box is doubled too, so it spans 11 to 13 in x and 1 to 3 in y.
    EXPECT_FLOAT_EQ(child.position().x, 12);
    EXPECT_TRUE(target.OverlapPoint({12.9f, 2.9f}));
    EXPECT_FALSE(target.OverlapPoint({13.1f, 2}));
}
