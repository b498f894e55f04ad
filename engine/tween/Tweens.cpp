/*
 * Keeps each tween as an Entry that a driver moves. Add files the entry, AfterUpdate steps it once
 * a frame, and Finish applies the end value and calls OnComplete. Ending a tween just sets its
 * killed flag; Collect frees flagged entries later, when busy_ is back at 0. That delay lets
 * getters, setters and callbacks add or kill tweens while a pass is still walking the list.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fadable.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace eng {

Tweens::~Tweens() = default;

TweenHandle Tweens::Add(std::unique_ptr<TweenDriver> driver, double duration, GameObject* link) {
    auto e = std::make_unique<Entry>();
    // Ids start at 1, so the 0 of an empty handle matches no entry.
    e->id = nextId_++;
    e->driver = std::move(driver);
    e->duration = std::max(0.0, duration);
    if (link) {
        e->link = ObjectRef(link);
        e->linked = true;
    }
    // The map holds plain pointers, which stay valid when entries_ grows because each entry has
    // its own heap allocation.
    byId_[e->id] = e.get();
    entries_.push_back(std::move(e));
    return TweenHandle(this, entries_.back()->id);
}

TweenHandle Tweens::ScaleTo(GameObject& object, glm::vec3 target, double duration) {
    // The driver's lambdas keep a bare pointer to the object. Passing the same object as the link
    // makes Step end the tween before using the pointer once the object is gone.
    GameObject* o = &object;
    return Add(std::make_unique<ValueToDriver<glm::vec3>>(
                   [o] { return o->transform.localScale; },
                   [o](const glm::vec3& v) { o->transform.localScale = v; }, target),
               duration, o);
}

TweenHandle Tweens::PunchScale(GameObject& object, glm::vec3 punch, double duration, int vibrato,
                               float elasticity) {
    GameObject* o = &object;
    return Add(
        std::make_unique<PunchDriver>([o] { return o->transform.localScale; },
                                      [o](const glm::vec3& v) { o->transform.localScale = v; },
                                      punch, vibrato, elasticity),
        duration, o);
}

TweenHandle Tweens::PunchPosition(GameObject& object, glm::vec3 punch, double duration, int vibrato,
                                  float elasticity) {
    GameObject* o = &object;
    return Add(
        std::make_unique<PunchDriver>([o] { return o->transform.localPosition; },
                                      [o](const glm::vec3& v) { o->transform.localPosition = v; },
                                      punch, vibrato, elasticity),
        duration, o);
}

TweenHandle Tweens::MoveTo(GameObject& object, glm::vec3 target, double duration, MoveSpace space) {
    GameObject* o = &object;
    if (space == MoveSpace::Local)
        return Add(std::make_unique<ValueToDriver<glm::vec3>>(
                       [o] { return o->transform.localPosition; },
                       [o](const glm::vec3& v) { o->transform.localPosition = v; }, target),
                   duration, o);
    return Add(std::make_unique<ValueToDriver<glm::vec3>>(
                   [o] { return o->transform.GetPosition(); },
                   [o](const glm::vec3& v) { o->transform.SetPosition(v); }, target),
               duration, o);
}

TweenHandle Tweens::FadeTo(GameObject& object, float alpha, double duration) {
    Fadable* f = object.GetComponent<Fadable>();
    if (!f) {
        LogWarning("fade: '" + object.name + "' has nothing that can fade");
        return {};
    }
    return Add(std::make_unique<ValueToDriver<float>>(
                   [f] { return f->GetAlpha(); }, [f](const float& a) { f->SetAlpha(a); }, alpha),
               duration, &object);
}

TweenHandle Tweens::FadeTo(Fadable& target, float alpha, double duration) {
    Fadable* f = &target;
    // A component dies with its object; the tween must not outlive it.
    GameObject* link = nullptr;
    if (auto* b = dynamic_cast<Behaviour*>(f)) link = &b->gameObject();
    return Add(std::make_unique<ValueToDriver<float>>(
                   [f] { return f->GetAlpha(); }, [f](const float& a) { f->SetAlpha(a); }, alpha),
               duration, link);
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter,
                       float target, double duration) {
    if (!getter || !setter) {
        LogWarning("tween: a float tween needs both a getter and a setter");
        return {};
    }
    // No link is set, so whatever the getter and setter capture must live as long as the tween,
    // unless SetLink ties it to an object.
    return Add(std::make_unique<ValueToDriver<float>>(
                   std::move(getter), [s = std::move(setter)](const float& v) { s(v); }, target),
               duration, nullptr);
}

Tweens::Entry* Tweens::Find(std::uint64_t id) {
    auto it = byId_.find(id);
    // A killed entry that still awaits Collect counts as gone, which makes its handles inert at
    // once.
    return it == byId_.end() || it->second->killed ? nullptr : it->second;
}

const Tweens::Entry* Tweens::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->killed ? nullptr : it->second;
}

bool Tweens::LinkLost(const Entry& e) const {
    if (!e.linked) return false;
    GameObject* o = e.link.get();
    // An object already marked destroyed counts as lost even while the reference still resolves.
    return !o || o->IsDestroyed();
}

float Tweens::EndShare(const Entry& e) const {
    if (e.loopType != LoopType::Yoyo) return 1.0f;
    // A yoyo ends back at the start after an even number of loops.
    const double loop = e.loops < 0 ? std::floor(e.duration > 0.0 ? e.elapsed / e.duration : 0.0)
                                    : static_cast<double>(e.loops - 1);
    // Loops count from 0 here: two yoyo loops end in loop 1, which is odd, so the share is 0 (the
    // start); three end in loop 2 and give 1.
    return std::fmod(loop, 2.0) >= 1.0 ? 0.0f : 1.0f;
}

void Tweens::Finish(Entry& e, bool callComplete) {
    // Holds Collect back, so a callback that kills tweens cannot free the entry in use here.
    ++busy_;
    bool ok = true;
    // A tween completed during its delay has not read its start yet, and the driver needs that
    // value to work out the end.
    if (!e.started) {
        e.started = true;
        ok = RunGuarded("tween", "start", [&] { e.driver->Begin(); });
    }
    if (ok) {
        const float share = Evaluate(e.ease, EndShare(e));
        RunGuarded("tween", "step", [&] { e.driver->Apply(share); });
    }
    // Set before OnComplete runs, so the callback sees the tween as ended and cannot complete it a
    // second time.
    e.killed = true;
    if (callComplete && e.onComplete) {
        std::function<void()> done = std::move(e.onComplete);
        RunGuarded("tween", "OnComplete", [&] { done(); });
    }
    --busy_;
}

void Tweens::Step(Entry& e, double seconds) {
    if (e.killed) return;
    if (LinkLost(e)) {
        e.killed = true;
        return;
    }
    if (e.delayLeft > 0.0) {
        e.delayLeft -= seconds;
        if (e.delayLeft > 0.0) return;
        // Time beyond the delay goes to the tween: with 0.01 s of delay left and a 0.016 s frame,
        // it moves on by 0.006 s.
        seconds = -e.delayLeft;
        e.delayLeft = 0.0;
    }
    if (!e.started) {
        e.started = true;
        if (!RunGuarded("tween", "start", [&] { e.driver->Begin(); })) {
            e.killed = true;
            return;
        }
    }
    e.elapsed += seconds;
    // A zero duration ends here whatever its loop count, which also keeps the divisions below from
    // dividing by zero. Otherwise the total is duration times loops: three loops of 0.5 s end at
    // 1.5 s.
    if (e.duration <= 0.0 || (e.loops >= 0 && e.elapsed >= e.duration * e.loops)) {
        Finish(e, true);
        return;
    }
    // Endless loops keep their time small; two loops keep the yoyo's direction.
    if (e.loops < 0) e.elapsed = std::fmod(e.elapsed, 2.0 * e.duration);
    // With a duration of 0.5 and 0.8 s elapsed, passes is 1.6: loop 1, 0.6 of the way through. On
    // a yoyo that loop runs back, so the ease is given 0.4.
    const double passes = e.elapsed / e.duration;
    const double loop = std::floor(passes);
    const double within = passes - loop;
    const bool back = e.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) >= 1.0;
    const float share = Evaluate(e.ease, static_cast<float>(back ? 1.0 - within : within));
    // A step that fails ends the tween without OnComplete, so it is not tried again each frame.
    if (!RunGuarded("tween", "step", [&] { e.driver->Apply(share); })) e.killed = true;
}

void Tweens::AfterUpdate(Engine& engine) {
    const Time& time = engine.time();
    ++busy_;
    // Tweens made during this pass take their first step next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the entry itself, not its slot in the vector, so it survives a callback that
        // adds tweens and makes the vector reallocate.
        Entry& e = *entries_[i];
        Step(e, e.unscaled ? time.unscaledDeltaTime : time.frameDeltaTime);
    }
    --busy_;
    Collect();
}

void Tweens::Collect() {
    // Inside a pass the flagged entries stay, keeping its indexes and references valid; the
    // outermost caller collects once its own count is released.
    if (busy_ > 0) return;
    auto dead = std::remove_if(entries_.begin(), entries_.end(), [this](const auto& e) {
        if (!e->killed) return false;
        // Dropped from the map here because after remove_if the tail of the vector no longer
        // reliably holds the dead entries.
        byId_.erase(e->id);
        return true;
    });
    entries_.erase(dead, entries_.end());
}

void Tweens::Shutdown(Engine&) {
    KillAll();
}

void Tweens::Kill(TweenHandle handle, bool complete) {
    // Each service numbers its tweens from 1, so another service's handle could otherwise hit an
    // unrelated tween here.
    if (handle.owner_ != this) return;
    Entry* e = Find(handle.id_);
    if (!e) return;
    if (complete)
        Finish(*e, true);
    else
        e->killed = true;
    Collect();
}

int Tweens::KillAll(const GameObject& object, bool complete) {
    int killed = 0;
    // An OnComplete run by Finish may kill or add tweens. The raised count keeps the list from
    // shrinking, and tweens added meanwhile lie past `count` and are left alone.
    ++busy_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        // Skipping killed entries keeps a tween that an earlier callback already ended out of the
        // returned count.
        if (e.killed || !e.linked || e.link.get() != &object) continue;
        ++killed;
        if (complete)
            Finish(e, true);
        else
            e.killed = true;
    }
    --busy_;
    Collect();
    return killed;
}

void Tweens::KillAll() {
    // Sets flags without applying end values or calling OnComplete; when called from a callback
    // during a pass, Step then skips the remaining entries.
    for (auto& e : entries_)
        e->killed = true;
    Collect();
}

bool Tweens::IsTweening(const GameObject& object) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        // The flag is checked because killed entries can still be in the list during a pass.
        return !e->killed && e->linked && e->link.get() == &object;
    });
}

std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->killed; }));
}

}  // namespace eng
