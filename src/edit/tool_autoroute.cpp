#include "edit/tool_autoroute.h"

#include <algorithm>

#include "core/objekt.h"
#include "core/units.h"
#include "geom/element_points.h"
#include "edit/editor.h"
#include "edit/rubber_band_hover.h"
#include "edit/selection.h"
#include "route/autoroute.h"

namespace corvane {

void TAutorouteTool::Enter() {
  TModeTool::Enter();
  classification_ = 0;
  editor_.SetRouteStatus("Ready");
}

void TAutorouteTool::Leave() {
  classification_ = 0;
  TModeTool::Leave();
}

int TAutorouteTool::Classify(const TViewMouseEvent& e) {
  ElementList& list = editor_.List();
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  int result = 0;
  if (const auto pads = RubberBandAt(list, editor_.View(), e.Surface)) {
    TObjekt& a = list[static_cast<std::size_t>(pads->first)];
    TObjekt& b = list[static_cast<std::size_t>(pads->second)];
    if (!a.Markiert || !b.Markiert) {
      DeselectAll(list);
      a.Markiert = b.Markiert = 1;
    }
    result = 1;
  } else {
    const long i = editor_.Pick(e.World, false);
    const TObjekt* picked = i >= 0 ? &list[static_cast<std::size_t>(i)] : nullptr;
    DeselectAll(list);
    if (picked && picked->Typ == otLeiterbahn && picked->Autoroute) {
      list[static_cast<std::size_t>(i)].Markiert = 1;
      result = 2;
    }
  }
  RepaintBandsOfChangedPads(before);
  editor_.SelectionChangedFrom(before);
  return result;
}

void TAutorouteTool::RepaintBandsOfChangedPads(const std::vector<uint8_t>& before) {
  // A band turns magenta or back when one of its ends changes selection.
  const ElementList& list = editor_.List();
  for (std::size_t i = 0; i < list.size() && i < before.size(); ++i) {
    const TObjekt& pad = list[i];
    if ((pad.Markiert != 0) == (before[i] != 0) || !IsAnyPad(pad)) continue;
    const TFloatPoint a = ElementCentre(pad);
    for (ObjRef partner : pad.Luftlinien) {
      const TObjekt* other = list.Find(partner);
      if (!other) continue;
      const TFloatPoint b = ElementCentre(*other);
      editor_.Response().Repaint.push_back(NormaliseRect(
          TIntRect{Rnd(a.x) - 1, Rnd(a.y) - 1, Rnd(b.x) + 1, Rnd(b.y) + 1}));
    }
  }
}

void TAutorouteTool::Mouse(const TViewMouseEvent& e) {
  if (!editor_.HasBoard()) return;
  if (e.Action == TViewMouseAction::Move) {
    classification_ = Classify(e);
    return;
  }
  if (e.Action != TViewMouseAction::Press) return;
  if (e.Button == vbRight) {
    editor_.SwitchMode(ToolMode::Edit);  // ends this tool
    return;
  }
  if (e.Button != vbLeft) return;
  if (classification_ == 1) RouteSelectedPair();
  else if (classification_ == 2) ResolveSelectedTrack();
}

void TAutorouteTool::RouteSelectedPair() {
  const ElementList& list = editor_.List();
  const std::optional<std::pair<ObjRef, ObjRef>> pair = FindRoutePair(list);
  if (!pair) return;
  const auto [a, b] = *pair;
  TRouteParams params;
  params.Width = editor_.RouteWidth();
  params.Clearance = editor_.RouteDistance();
  params.TrackClearance = editor_.Clearance();
  params.ActiveLayer = editor_.Layers().AktiverLayer;
  const TRouteResult result =
      Route(editor_.Project().ActiveBoard(), a, b, params, editor_.Layers(),
            [&](const std::string& status, const std::optional<TIntRect>& window) {
              editor_.SetRouteStatus(status, window);
            },
            FloodConnectedSet(editor_.Index(), editor_.Layers()),
            [&](bool busy) { editor_.Host().SetBusy(busy); });

  const std::vector<uint8_t> before = editor_.SelectionFlags();
  if (result.Found) {
    auto change = editor_.Begin();
    ElementList& l = change->List();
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
    ElementList& l = editor_.List();
    if (TObjekt* pa = l.Find(a)) pa->Markiert = 1;
    if (TObjekt* pb = l.Find(b)) pb->Markiert = 1;
  }
  editor_.SelectionChangedFrom(before);
  classification_ = 0;
}

void TAutorouteTool::ResolveSelectedTrack() {
  const std::optional<TResolvePlan> plan = PlanResolve(editor_.List());
  if (!plan) return;
  const std::vector<uint8_t> before = editor_.SelectionFlags();
  auto change = editor_.Begin();
  ElementList& list = change->List();
  if (plan->RestoreRubberBand) {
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
    change->Modify(plan->Track).Autoroute = 0;
  }
  change->Commit();
  editor_.SelectionChangedFrom(before);
  editor_.SetRouteStatus("Autoroute resolved");
  classification_ = 0;
}

}  // namespace corvane
