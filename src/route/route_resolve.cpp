/*
 * Finds the first marked autorouted track and undoes it: it is turned back into a rubber band
 * between its two ends, or, when either end no longer exists, only its autoroute flag is cleared.
 * PlanResolve only reads the list. ApplyResolve acts on the index held in the plan, so the plan
 * refers to the right track only while the list keeps its order.
 */
#include <algorithm>

#include "route/autoroute.h"

namespace corvane {

std::optional<TResolvePlan> PlanResolve(const ElementList& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TObjekt& e = list[i];
    if (e.Typ != otLeiterbahn || !e.Markiert || !e.Autoroute) continue;
    TResolvePlan plan;
    plan.Track = i;
    plan.Start = e.RouteStart;
    plan.End = e.RouteEnde;
    // Both ends must exist when the plan is made; otherwise only the flag is cleared later.
    plan.RestoreRubberBand = list.Find(e.RouteStart) && list.Find(e.RouteEnde);
    return plan;
  }
  return std::nullopt;
}

void ApplyResolve(ElementList& list, const TResolvePlan& plan) {
  // An index past the end of the list is ignored.
  if (plan.Track >= list.size()) return;
  if (!plan.RestoreRubberBand) {
    list[plan.Track].Autoroute = 0;
    return;
  }
  TObjekt* start = list.Find(plan.Start);
  TObjekt* end = list.Find(plan.End);
  // If an end has vanished since planning, nothing changes and the track stays.
  if (!start || !end) return;
  // Connection lists stay symmetric and free of repeats.
  auto connect = [](TObjekt& from, ObjRef to) {
    if (std::find(from.Luftlinien.begin(), from.Luftlinien.end(), to) == from.Luftlinien.end())
      from.Luftlinien.push_back(to);
  };
  connect(*start, plan.End);
  connect(*end, plan.Start);
  // The track is erased only after both connection lists have been updated.
  list.Erase(plan.Track);
}

}  // namespace corvane
