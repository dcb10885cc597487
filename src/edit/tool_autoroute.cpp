/*
 * Turns rubber bands between pads into routed tracks, and autorouted tracks back into rubber
 * bands, driven by the mouse. Each pointer move runs Classify, which selects either the two pads
 * of the band under the pointer or the autorouted track picked there, and stores the kind in
 * classification_. A left press then acts on the stored kind, not on the press position.
 * RouteSelectedPair or ResolveSelectedTrack runs, and each changes the board in one transaction.
 * classification_ goes back to 0 on Enter, Leave, ListChanged and after each action, so a press
 * that has no move before it does nothing.
 */
#include "edit/tool_autoroute.h"

#include <algorithm>

#include "core/objekt.h"
#include "core/units.h"
#include "geom/element_points.h"
#include "edit/tool_context.h"
#include "edit/rubber_band_hover.h"
#include "edit/selection.h"
#include "route/autoroute.h"

namespace corvane {

void TAutorouteTool::Enter() {
  TModeTool::Enter();
  classification_ = 0;
  context_.SetRouteStatus("Ready");
}

void TAutorouteTool::Leave() {
  classification_ = 0;
  TModeTool::Leave();
}

int TAutorouteTool::Classify(const TViewMouseEvent& e) {
  ElementList& list = context_.List();
  // Flags from before any change here, so that bands and elements whose selection changed can be
  // repainted at the end.
  const std::vector<uint8_t> before = context_.SelectionFlags();
  int result = 0;
  if (const auto pads = RubberBandAt(list, context_.View(), e.Surface)) {
    TObjekt& a = list[static_cast<std::size_t>(pads->first)];
    TObjekt& b = list[static_cast<std::size_t>(pads->second)];
    // If both pads are already selected, the selection stays as it is, and any other selected
    // elements stay selected too.
    if (!a.Markiert || !b.Markiert) {
      DeselectAll(list);
      a.Markiert = b.Markiert = 1;
    }
    result = 1;
  } else {
    const long i = context_.Pick(e.World, false);
    const TObjekt* picked = i >= 0 ? &list[static_cast<std::size_t>(i)] : nullptr;
    // Off a band the selection is always cleared, even when nothing is picked, so the pads from an
    // earlier band hover lose their selection.
    DeselectAll(list);
    if (picked && picked->Typ == otLeiterbahn && picked->Autoroute) {
      list[static_cast<std::size_t>(i)].Markiert = 1;
      result = 2;
    }
  }
  RepaintBandsOfChangedPads(before);
  context_.SelectionChangedFrom(before);
  return result;
}

void TAutorouteTool::RepaintBandsOfChangedPads(const std::vector<uint8_t>& before) {
  // A band turns magenta or back when one of its ends changes selection.
  const ElementList& list = context_.List();
  for (std::size_t i = 0; i < list.size() && i < before.size(); ++i) {
    const TObjekt& pad = list[i];
    // Only pads whose flag flipped are handled. Elements past the end of `before` (appended since)
    // are not checked.
    if ((pad.Markiert != 0) == (before[i] != 0) || !IsAnyPad(pad)) continue;
    const TFloatPoint a = ElementCentre(pad);
    for (ObjRef partner : pad.Luftlinien) {
      const TObjekt* other = list.Find(partner);
      if (!other) continue;
      const TFloatPoint b = ElementCentre(*other);
      // The corners come from two centres in any relative position, so the rectangle is passed
      // through NormaliseRect. Each coordinate is rounded, for example 10.4 gives 10, and then
      // widened by one unit.
      context_.Response().Repaint.push_back(NormaliseRect(
          TIntRect{Rnd(a.x) - 1, Rnd(a.y) - 1, Rnd(b.x) + 1, Rnd(b.y) + 1}));
    }
  }
}

void TAutorouteTool::Mouse(const TViewMouseEvent& e) {
  // With no board, moves are not classified and presses are ignored.
  if (!context_.HasBoard()) return;
  if (e.Action == TViewMouseAction::Move) {
    classification_ = Classify(e);
    return;
  }
  if (e.Action != TViewMouseAction::Press) return;
  if (e.Button == vbRight) {
    context_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  if (e.Button != vbLeft) return;
  if (classification_ == 1) RouteSelectedPair();
  else if (classification_ == 2) ResolveSelectedTrack();
}

void TAutorouteTool::RouteSelectedPair() {
  const ElementList& list = context_.List();
  // Without a pair found in the list, a click does nothing.
  const std::optional<std::pair<ObjRef, ObjRef>> pair = FindRoutePair(list);
  if (!pair) return;
  const auto [a, b] = *pair;
  TRouteParams params;
  params.Width = context_.RouteWidth();
  params.Clearance = context_.RouteDistance();
  params.TrackClearance = context_.Clearance();
  params.ActiveLayer = context_.Layers().AktiverLayer;
  // Status updates (with an optional area) go to the editor's route status, and the busy callback
  // drives the host's busy state while routing runs.
  const TRouteResult result =
      Route(context_.Project().ActiveBoard(), a, b, params, context_.Layers(),
            [&](const std::string& status, const std::optional<TIntRect>& window) {
              context_.SetRouteStatus(status, window);
            },
            FloodConnectedSet(context_.Index(), context_.Layers()),
            [&](bool busy) { context_.Host().SetBusy(busy); });

  // Taken after routing, so the comparison covers only the selection changes below.
  const std::vector<uint8_t> before = context_.SelectionFlags();
  if (result.Found) {
    auto change = context_.Begin();
    ElementList& l = change->List();
    // One transaction removes the band from both pads, selects the pads and the new track, and
    // appends the track, so a single undo restores the band. std::erase removes every copy of the
    // partner.
    DeselectAll(l);
    const long ia = l.IndexOf(a), ib = l.IndexOf(b);
    TObjekt& pa = change->Modify(static_cast<std::size_t>(ia));
    TObjekt& pb = change->Modify(static_cast<std::size_t>(ib));
    std::erase(pa.Luftlinien, b);
    std::erase(pb.Luftlinien, a);
    pa.Markiert = pb.Markiert = 1;
    auto track = std::make_unique<TObjekt>(RoutedTrack(result, params, a, b));
    track->Markiert = 1;
    change->Append(std::move(track));
    change->Commit();
  } else {
    // Nothing changes; the pair stays selected.
    ElementList& l = context_.List();
    // This runs on the live list outside any transaction, so no undo step is recorded.
    if (TObjekt* pa = l.Find(a)) pa->Markiert = 1;
    if (TObjekt* pb = l.Find(b)) pb->Markiert = 1;
  }
  context_.SelectionChangedFrom(before);
  // A second click needs a fresh move to classify again.
  classification_ = 0;
}

void TAutorouteTool::ResolveSelectedTrack() {
  const std::optional<TResolvePlan> plan = PlanResolve(context_.List());
  if (!plan) return;
  const std::vector<uint8_t> before = context_.SelectionFlags();
  auto change = context_.Begin();
  ElementList& list = change->List();
  if (plan->RestoreRubberBand) {
    // The band is put back on both pads before the track is removed, within the same undo step.
    const long is = list.IndexOf(plan->Start), ie = list.IndexOf(plan->End);
    TObjekt& s = change->Modify(static_cast<std::size_t>(is));
    TObjekt& t = change->Modify(static_cast<std::size_t>(ie));
    // The lists stay symmetric and free of repeats.
    if (std::find(s.Luftlinien.begin(), s.Luftlinien.end(), plan->End) == s.Luftlinien.end())
      s.Luftlinien.push_back(plan->End);
    if (std::find(t.Luftlinien.begin(), t.Luftlinien.end(), plan->Start) == t.Luftlinien.end())
      t.Luftlinien.push_back(plan->Start);
    change->Remove(plan->Track);
  } else {
    // Without a band to restore, the track stays on the board and only loses its autoroute flag,
    // so it is no longer classified as 2.
    change->Modify(plan->Track).Autoroute = 0;
  }
  change->Commit();
  context_.SelectionChangedFrom(before);
  context_.SetRouteStatus("Autoroute resolved");
  classification_ = 0;
}

}  // namespace corvane
