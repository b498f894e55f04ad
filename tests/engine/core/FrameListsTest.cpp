// The per-frame lists: the frame loop calls Update, LateUpdate and FixedUpdate from lists kept as
// components change, and the calls come in exactly the order of a walk over every component that
// checks each one at its turn (ForEachActiveBehaviour), whatever the hooks do meanwhile.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CoreTestParts.h"
#include "engine/core/FrameLists.h"
#include "engine/core/Subsystem.h"

namespace coretest {
namespace {

// One engine of a comparison: its objects, its journal and its dice. The reference world calls
// the per-frame hooks itself, by walking every component from a service placed where the frame
// loop runs each hook; the components ignore the engine's own calls there.
struct World {
    World(bool isReference, unsigned seed) : reference(isReference), dice(seed) {}

    bool reference;
    bool walking = false;  // the reference walk is calling
    std::minstd_rand dice;
    Journal journal;
    std::vector<eng::ObjectRef> objects;
    int labels = 0;
    eng::Engine engine;

    int Roll(int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)); }
    eng::GameObject* AnyObject() {
        std::erase_if(objects, [](const eng::ObjectRef& r) { return !r || r->IsDestroyed(); });
        return objects.empty()
                   ? nullptr
                   : objects[static_cast<std::size_t>(Roll(static_cast<int>(objects.size())))]
                         .get();
    }
    void AddProbe(eng::GameObject& o);
    eng::GameObject& MakeObject(eng::GameObject* parent) {
        eng::GameObject& o = engine.scene().CreateObject("o" + std::to_string(labels++), parent);
        objects.emplace_back(&o);
        if (Roll(5) == 0) o.SetActive(false);
        for (int n = 1 + Roll(3); n > 0; --n)
            AddProbe(o);
        return o;
    }
    // What a hook does besides noting itself: mostly nothing, sometimes something that changes
    // which components run and in what order.
    void Act() {
        eng::Scene& scene = engine.scene();
        switch (Roll(14)) {
            case 0:
                if (eng::GameObject* o = AnyObject(); o && !o->components().empty()) {
                    eng::Behaviour& c = *o->components()[static_cast<std::size_t>(
                        Roll(static_cast<int>(o->components().size())))];
                    c.SetEnabled(!c.enabled());
                }
                break;
            case 1:
                if (eng::GameObject* o = AnyObject()) o->SetActive(!o->activeSelf());
                break;
            case 2:
                if (eng::GameObject* o = AnyObject(); o && objects.size() > 8) scene.Destroy(o);
                break;
            case 3:
                if (objects.size() < 60) MakeObject(Roll(2) ? AnyObject() : nullptr);
                break;
            case 4:
                if (eng::GameObject* o = AnyObject(); o && objects.size() < 60)
                    objects.emplace_back(&scene.Instantiate(*o));
                break;
            case 5:
                if (eng::GameObject* o = AnyObject()) o->SetParent(Roll(3) ? AnyObject() : nullptr);
                break;
            case 6:
                if (eng::GameObject* o = AnyObject()) AddProbe(*o);
                break;
            default:
                break;
        }
    }
};

// What every probe shares, found by the reference walk through a cross cast.
struct ProbeState {
    ProbeState() = default;
    // A copy (Instantiate) starts afresh under a label of its own.
    ProbeState(const ProbeState& other) : world(other.world), label(other.label + "'") {}
    ProbeState& operator=(const ProbeState&) = delete;
    World* world = nullptr;
    std::string label;
    bool started = false;
};

// Notes every hook it overrides and acts from each; the kinds below pick their per-frame hooks.
template <class Self>
class Probe : public eng::Component<Self>, public ProbeState {
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        started = true;
        Note("Start");
        world->Act();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  protected:
    void FrameHook(const char* hook) {
        if (world->reference && !world->walking) return;  // the reference walk calls instead
        Note(hook);
        world->Act();
    }
    void Note(const char* hook) { world->journal.Add(label + "." + hook); }
};

class Busy : public Probe<Busy> {
  public:
    void Update() override { FrameHook("Update"); }
    void LateUpdate() override { FrameHook("LateUpdate"); }
    void FixedUpdate() override { FrameHook("FixedUpdate"); }
};
class Updater : public Probe<Updater> {
  public:
    void Update() override { FrameHook("Update"); }
};
class FixedOnly : public Probe<FixedOnly> {
  public:
    void FixedUpdate() override { FrameHook("FixedUpdate"); }
};
class Quiet : public Probe<Quiet> {};
// A kind derived from a component kind without hooks that adds one: it must still be called.
class LateChild : public Quiet {
  public:
    void LateUpdate() override { FrameHook("LateUpdate"); }
};

void World::AddProbe(eng::GameObject& o) {
    // Set up before it is attached, so that its Awake can note itself.
    auto add = [&](auto made) {
        made->world = this;
        made->label = "c" + std::to_string(labels++);
        if (Roll(6) == 0) made->SetEnabled(false);
        o.AddClonedComponent(std::move(made));
    };
    switch (Roll(5)) {
        case 0:
            add(std::make_unique<Busy>());
            break;
        case 1:
            add(std::make_unique<Updater>());
            break;
        case 2:
            add(std::make_unique<FixedOnly>());
            break;
        case 3:
            add(std::make_unique<Quiet>());
            break;
        default:
            add(std::make_unique<LateChild>());
            break;
    }
}

// The reference: the per-frame hooks from a walk over every component, placed where the frame
// loop runs them (the only service, so the first after Update and LateUpdate and the last before
// FixedUpdate).
class ReferenceWalk : public eng::Subsystem {
  public:
    explicit ReferenceWalk(World& w) : world_(w) {}
    void FixedStep(eng::Engine& e, double) override {
        Walk(e, [](eng::Behaviour* b) { b->FixedUpdate(); });
    }
    void AfterUpdate(eng::Engine& e) override {
        Walk(e, [](eng::Behaviour* b) { b->Update(); });
    }
    void LateFrame(eng::Engine& e) override {
        Walk(e, [](eng::Behaviour* b) { b->LateUpdate(); });
    }

  private:
    template <class F>
    void Walk(eng::Engine& e, F call) {
        world_.walking = true;
        e.ForEachActiveBehaviour([&](eng::Behaviour* b) {
            if (auto* p = dynamic_cast<ProbeState*>(b); p && p->started) call(b);
        });
        world_.walking = false;
    }
    World& world_;
};

TEST(FrameLists, CallsComeInTheOrderOfAWalkOverEveryComponent) {
    for (unsigned seed : {1u, 7u, 42u, 99u}) {
        World lists(false, seed);
        World reference(true, seed);
        reference.engine.AddSubsystem<ReferenceWalk>(reference);
        for (World* w : {&lists, &reference})
            for (int i = 0; i < 12; ++i)
                w->MakeObject(i % 3 == 0 ? nullptr : w->AnyObject());
        std::size_t calls = 0;
        for (int frame = 0; frame < 180; ++frame) {
            // Frames of varied length: none, one or several fixed steps each.
            const double dt = (frame % 7 == 0) ? 0.05 : 1.0 / 60;
            lists.engine.Step(dt);
            reference.engine.Step(dt);
            ASSERT_EQ(lists.journal.lines, reference.journal.lines)
                << "seed " << seed << ", frame " << frame;
            calls += lists.journal.lines.size();
            lists.journal.Clear();
            reference.journal.Clear();
        }
        // The run did exercise the lists: many calls, and components the frame loop never visits.
        EXPECT_GT(calls, 5000u) << "seed " << seed;
        const eng::FrameLists& l = lists.engine.scene().frameLists();
        EXPECT_LT(l.Count(eng::kUpdateHook), lists.engine.scene().behaviours().size());
    }
}

class UpdateAndFixed : public eng::Component<UpdateAndFixed> {
  public:
    void Update() override {}
    void FixedUpdate() override {}
};
class NoFrameHooks : public eng::Component<NoFrameHooks> {
  public:
    void Start() override {}
};
class AddsLateUpdate : public NoFrameHooks {
  public:
    void LateUpdate() override {}
};

TEST(FrameLists, AKindIsListedForTheHooksItOverrides) {
    static_assert(eng::FrameHooksOf<UpdateAndFixed>() ==
                  (eng::kUpdateHook | eng::kFixedUpdateHook));
    static_assert(eng::FrameHooksOf<NoFrameHooks>() == 0);
    eng::Engine engine;
    eng::GameObject& o = engine.scene().CreateObject("O");
    o.AddComponent<UpdateAndFixed>();
    o.AddComponent<NoFrameHooks>();
    // Derived from a kind without hooks: its own kind is not the one the template describes.
    EXPECT_EQ(o.AddComponent<AddsLateUpdate>().FrameHooks(), eng::kAllFrameHooks);
    const eng::FrameLists& lists = engine.scene().frameLists();
    EXPECT_EQ(lists.Count(eng::kUpdateHook), 2u);
    EXPECT_EQ(lists.Count(eng::kFixedUpdateHook), 2u);
    EXPECT_EQ(lists.Count(eng::kLateUpdateHook), 1u);

    o.SetActive(false);
    EXPECT_EQ(lists.Count(eng::kUpdateHook), 0u);
    o.SetActive(true);
    o.GetComponent<UpdateAndFixed>()->SetEnabled(false);
    EXPECT_EQ(lists.Count(eng::kUpdateHook), 1u);
    engine.scene().Destroy(&o);
    engine.Step(0.02);
    EXPECT_EQ(lists.Count(eng::kUpdateHook), 0u);
    EXPECT_EQ(lists.Count(eng::kLateUpdateHook), 0u);
}

}  // namespace
}  // namespace coretest
