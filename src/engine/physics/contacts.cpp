/*
 * Gathers the contacts of a physics step and turns them into enter, stay and exit calls. Add and
 * FindOverlaps fill `_found`, and Report compares it with `_reported`, the contacts that listeners
 * already know of, so both must run before Report in a step. The keys begin with the colliders'
 * serial numbers, and the maps' sorting by them gives the order of the calls.
 */
#include "engine/physics/contacts.h"

#include "engine/core/global.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/listeners.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

using Hook = void (ContactListener::*)(Collider&);

// Both tables are indexed by Moment and must keep the order of its enumerators.
constexpr Hook kTriggerHooks[] = {&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                  &ContactListener::OnTriggerExit};
constexpr Hook kCollisionHooks[] = {&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
                                    &ContactListener::OnCollisionExit};

bool AreOneThing(const Participant& a, const Participant& b) {
  // The body is tested for null first; otherwise any two colliders without a body would count as
  // one thing.
  return (a.body && a.body == b.body) || &a.collider->GetObject() == &b.collider->GetObject();
}

}  // namespace

void Contacts::Add(Collider& one, Collider& other) {
  // The lower serial goes first, so 7 with 3 and 3 with 7 share one key.
  if (one._serial > other._serial) return Add(other, one);
  // A pair noted several times in a step keeps a single entry. As the trigger flag is part of the
  // key, a pair that turns from solid to trigger ends one contact and begins another.
  _found.try_emplace({one._serial, other._serial, one.IsTrigger() || other.IsTrigger()}, Pair{one, other});
}

bool Contacts::IsMobile(const Participant& participant) {
  Collider& collider = *participant.collider;
  if (participant.body && participant.body->Type() != BodyType::Static) return true;
  if (!collider._firstPose) collider._firstPose = collider.GetObject().ToWorld();
  // Once set, the flag stays set, even if the collider returns to its first pose. Scenery that has
  // never moved is thus spared the tests against other such scenery.
  collider._hasMoved = collider._hasMoved || *collider._firstPose != collider.GetObject().ToWorld();
  return collider._hasMoved;
}

void Contacts::FindOverlaps(std::span<const Participant> participants) {
  struct Entry : Participant {
    Rect bounds;
    bool mobile;
  };
  std::vector<Entry> entries;
  entries.reserve(participants.size());
  for (const Participant& each : participants) {
    // Asked before the pieces are looked at, so that the first pose is noted even for a collider
    // that is nowhere at the time.
    const bool mobile = IsMobile(each);
    if (!each.collider->Pieces().empty()) entries.push_back({each, each.collider->Bounds(), mobile});
  }

  // In order from left to right, each need only be tried against those that begin before it ends.
  std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.bounds.min.x; });
  for (auto a = entries.begin(); a != entries.end(); ++a) {
    // If `a` spans x 0 to 2, an entry beginning at 1.5 is tried, and one beginning at 2.5 ends the
    // loop, since those after it begin no earlier.
    for (auto b = a + 1; b != entries.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
      if (!(a->mobile || b->mobile) || a->bounds.min.y > b->bounds.max.y || b->bounds.min.y > a->bounds.max.y) continue;
      Collider& one = *a->collider;
      Collider& other = *b->collider;
      if (!(one.IsTrigger() || other.IsTrigger()) || AreOneThing(*a, *b) || one.Ignores(other)) continue;
      if (one.Overlaps(other)) Add(one, other);
    }
  }
}

void Contacts::Report() {
  // Taking the map out leaves `_found` empty for the next step and keeps the loops below apart
  // from whatever the listeners set off.
  const std::map<Key, Pair> found = std::exchange(_found, {});
  for (auto each = _reported.begin(); each != _reported.end();) {
    const bool ended = !found.contains(each->first);
    if (ended && each->second.first && each->second.second) Tell(each->first, each->second, Moment::Exit);
    each = ended ? _reported.erase(each) : std::next(each);
  }
  for (const auto& [key, pair] : found) {
    // A star that the first rider has just switched off is not there for the second.
    if (!pair.first->IsActiveAndEnabled() || !pair.second->IsActiveAndEnabled()) continue;
    // The insertion succeeds only for a key that is not there yet, which tells Enter from Stay.
    Tell(key, pair, _reported.try_emplace(key, pair).second ? Moment::Enter : Moment::Stay);
  }
}

void Contacts::Tell(const Key& key, const Pair& pair, Moment moment) {
  const Hook hook = (key.trigger ? kTriggerHooks : kCollisionHooks)[static_cast<size_t>(moment)];
  // Both are gathered before either is told, and nothing gathers again until the next report.
  const Listeners<ContactListener>& ofFirst = HearersOf(*pair.first);
  const Listeners<ContactListener>& ofSecond = HearersOf(*pair.second);
  ofFirst.Tell("A contact listener", hook, *pair.second);
  ofSecond.Tell("A contact listener", hook, *pair.first);
}

const Listeners<ContactListener>& Contacts::HearersOf(Collider& collider) {
  Collider::Hearers& kept = collider._hearers;
  const Object& own = collider.GetObject();
  const Ref<Rigidbody> body = collider.Body();
  // Set only when the body sits on another object; otherwise the same listeners would be gathered,
  // and told, twice.
  const Object* carrier = body && &body->GetObject() != &own ? &body->GetObject() : nullptr;
  const auto holds = [&](const Object& object) { return object.LastChange() <= *kept.gathered; };
  // `gathered` is tested first because `holds` reads it. If it is 12, an object last changed at 12
  // keeps the list, and one changed at 13 has it gathered anew.
  if (kept.gathered && kept.body == body.Id() && holds(own) && (!carrier || holds(*carrier))) return kept.listeners;

  kept.listeners = {};
  kept.listeners.Gather(own);
  if (carrier) kept.listeners.Gather(*carrier);
  kept.body = body.Id();
  kept.gathered = Global<Lifecycle>().Changes();
  return kept.listeners;
}

}  // namespace engine
