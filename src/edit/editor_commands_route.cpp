// Connectivity and routing: the editor's commands of this family.

#include <string>

#include "core/element_ops.h"
#include "edit/command_context.h"
#include "edit/command_table.h"
#include "edit/editor_host.h"
#include "edit/selection.h"
#include "route/connection_removal.h"

namespace corvane {

namespace {

using Q = const TCommandQuery&;
using C = TCommandContext&;
using A = const std::string&;

// A pad or SMD pad with a connection to an element still in the list.
bool AnyLiveConnection(Q q, A) {
  const ElementList& list = q.List();
  for (const TObjekt& e : list) {
    if (!IsAnyPad(e)) continue;
    for (ObjRef partner : e.Luftlinien)
      if (list.Contains(partner)) return true;
  }
  return false;
}

void RemoveConnections(C c, A) {
  TConnectionRemoval plan;
  {
    const TBusyScope busy(c.Host());
    c.ChangeSelection([](ElementList& list) { DeselectAll(list); });
    plan = PlanConnectionRemoval(c.Board(), c.Layers(), c.Index());
    auto change = c.Begin();
    for (const auto& [i, kept] : plan.Lists) change->Modify(i).Luftlinien = kept;
    change->Commit();
  }
  c.Host().Inform("%1 connections (rubberbands) removed.\n%2 connections (rubberbands) remaining.", "Corvane",
                  {std::to_string(plan.Removed), std::to_string(plan.Remaining)});
}

const TEditorCommand kCommands[] = {
    {.Name = "remove-connections", .MenuCaption = "&Remove connections (rubberbands)",
     .Menu = TCommandMenu::Functions, .MenuOrder = 600, .Enabled = AnyLiveConnection, .Run = RemoveConnections},
};

}  // namespace

std::span<const TEditorCommand> RouteCommands() { return kCommands; }

}  // namespace corvane
