// Connectivity and routing: the editor's commands of this family.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/element_ops.h"
#include "edit/command_context.h"
#include "edit/command_table.h"
#include "edit/editor_host.h"
#include "edit/selection.h"
#include "geom/element_points.h"
#include "route/connection_removal.h"
#include "route/route_all.h"

namespace corvane {

namespace {

using Q = const TCommandQuery&;
using C = TCommandContext&;
using A = const std::string&;

// A pad or SMD pad with a connection to an element still in the list.
bool AnyLiveConnection(Q q, A) {
  // Only pads count. A partner named in Luftlinien may no longer be in the list, so only one the
  // list still contains makes a live connection. The search stops at the first one found; stale
  // references alone leave both commands disabled.
  const ElementList& list = q.List();
  for (const TObjekt& e : list) {
    if (!IsAnyPad(e)) continue;
    for (ObjRef partner : e.Luftlinien)
      if (list.Contains(partner)) return true;
  }
  return false;
}

// The selection is cleared first, then the plan's kept lists are written back in one change.
// Because the busy scope closes before Inform, the report appears after the busy cursor is gone.
void RemoveConnections(C c, A) {
  TConnectionRemoval plan;
  {
    const TBusyScope busy(c.Host());
    c.ChangeSelection([](ElementList& list) { DeselectAll(list); });
    plan = PlanConnectionRemoval(c.Board(), c.Layers(), c.Index());
    auto change = c.Begin();
    // Each plan entry pairs an element index with the rubber bands that element keeps. Modify
    // records the old state in the transaction.
    for (const auto& [i, kept] : plan.Lists) change->Modify(i).Luftlinien = kept;
    change->Commit();
  }
  c.Host().Inform("%1 connections (rubberbands) removed.\n%2 connections (rubberbands) remaining.", "Corvane",
                  {std::to_string(plan.Removed), std::to_string(plan.Remaining)});
}

// "x/y" of a pad's centre in millimetres, for the list of what is left.
std::string PadPlace(const ElementList& list, ObjRef ref) {
  // An unknown reference yields "?", so every unrouted pair still prints both ends.
  const TObjekt* pad = list.Find(ref);
  if (!pad) return "?";
  const TFloatPoint c = ElementCentre(*pad);
  char text[64];
  // Dividing by 100 gives millimetres, and y is negated so that up is positive. Example: a centre
  // at (1270, -2540) prints "12.70/25.40".
  std::snprintf(text, sizeof text, "%.2f/%.2f", c.x / 100.0, -c.y / 100.0);
  return text;
}

// Every rubber band (of the selected pads, when pads are selected) that copper
// does not join yet, routed in one undo step; what is left stays as rubber
// bands with its pads selected.
void RouteAllConnections(C c, A) {
  // Track width and distance come from the host, or from TRouteAllSettings' defaults when there is
  // no window. The gap to existing tracks is the editor's own clearance.
  const TRouteAllSettings s = c.Host().RouteAllSettings();
  TRouteAllParams p;
  p.Width = s.Width;
  p.Clearance = s.Distance;
  p.TrackClearance = c.Clearance();
  p.ActiveLayer = c.Layers().AktiverLayer;
  p.Layers = s.BothLayers ? TRouteLayers::Both : TRouteLayers::Active;
  p.Vias = s.Vias;
  p.ViaOuter = s.ViaOuter;
  p.ViaDrill = s.ViaDrill;
  const ElementList& list = c.List();
  // If any pad is selected, only the connections of selected pads are routed; otherwise every
  // connection is.
  p.SelectedOnly = std::any_of(list.begin(), list.end(), [](const TObjekt& e) { return IsAnyPad(e) && e.Markiert; });
  TRouteAllResult r;
  {
    const TBusyScope busy(c.Host());
    // The step count uses the same selection rule as RouteAll. The callback hands StepProgress's
    // answer back, so a cancel in the window stops the run. Busy state and progress end before any
    // element is changed.
    const TProgressScope progress(c.Host(), "Route all", static_cast<int>(RouteAllPairs(list, p.SelectedOnly).size()));
    r = RouteAll(c.Board(), c.Layers(), p, [&](int done, int total) { return c.Host().StepProgress(done, total); });
  }
  // A cancelled run changes nothing; only the status line reports it.
  if (r.Cancelled) {
    c.Host().RouteStatusChanged("Cancelled", std::nullopt);
    return;
  }
  // Deselecting before the change means that afterwards only the pads of unrouted connections are
  // selected.
  c.ChangeSelection([](ElementList& l) { DeselectAll(l); });
  // No transaction is opened when nothing was routed, so no empty undo step appears.
  if (!r.Routes.empty()) {
    auto change = c.Begin();
    ElementList& l = change->List();
    for (const TRoutedConnection& route : r.Routes) {
      // Indices are looked up in the transaction's list, and a route with a vanished pad is
      // skipped. A routed pair drops its rubber band on both sides, then its tracks and vias are
      // appended as new elements.
      const long ia = l.IndexOf(route.A), ib = l.IndexOf(route.B);
      if (ia < 0 || ib < 0) continue;
      std::erase(change->Modify(static_cast<std::size_t>(ia)).Luftlinien, route.B);
      std::erase(change->Modify(static_cast<std::size_t>(ib)).Luftlinien, route.A);
      for (const TObjekt& t : route.Tracks) change->Append(std::make_unique<TObjekt>(t));
      for (const TObjekt& v : route.Vias) change->Append(std::make_unique<TObjekt>(v));
    }
    change->Commit();
  }
  // A pad in several unrouted pairs is simply marked again.
  c.ChangeSelection([&](ElementList& l) {
    for (const auto& [a, b] : r.Unrouted)
      for (ObjRef ref : {a, b})
        if (TObjekt* pad = l.Find(ref)) pad->Markiert = 1;
  });
  const std::string routed = std::to_string(r.Joined), total = std::to_string(r.Total);
  c.Host().RouteStatusChanged(routed + " of " + total + " connections routed", std::nullopt);
  std::string left;
  // At most 20 pairs are listed and "..." marks the rest; with 23 unrouted, 20 lines and "..." are
  // shown.
  constexpr std::size_t kListed = 20;
  for (std::size_t k = 0; k < r.Unrouted.size() && k < kListed; ++k)
    left += "\n" + PadPlace(c.List(), r.Unrouted[k].first) + " - " + PadPlace(c.List(), r.Unrouted[k].second);
  if (r.Unrouted.size() > kListed) left += "\n...";
  std::vector<std::string> args{routed, total, std::to_string(r.ViaCount), std::to_string(r.Passes)};
  // The %5 list of unrouted pairs is added only when something is left, using the longer message.
  if (r.Unrouted.empty()) {
    c.Host().Inform("%1 of %2 connections routed.\n%3 vias, %4 passes.", "Route all", args);
    return;
  }
  args.push_back(left);
  c.Host().Inform("%1 of %2 connections routed.\n%3 vias, %4 passes.\nNot routed (pad centres in mm):%5",
                  "Route all", args);
}

// Both commands are enabled by the same test: at least one live rubber band.
const TEditorCommand kCommands[] = {
    {.Name = "remove-connections", .MenuCaption = "&Remove connections (rubberbands)",
     .Menu = TCommandMenu::Functions, .MenuOrder = 600, .Enabled = AnyLiveConnection, .Run = RemoveConnections},
    {.Name = "route-all", .MenuCaption = "Route &all", .Menu = TCommandMenu::Functions, .MenuOrder = 610,
     .Enabled = AnyLiveConnection, .Run = RouteAllConnections},
};

}  // namespace

std::span<const TEditorCommand> RouteCommands() { return kCommands; }

}  // namespace corvane
