// Connectivity and routing: the editor's commands of this family.

#include <string>
#include <vector>

#include "edit/command_states.h"
#include "edit/editor.h"
#include "edit/editor_host.h"
#include "edit/selection.h"
#include "route/connection_removal.h"

namespace corvane {

bool TEditor::RouteCommandKnown(const std::string& name) { return name == "remove-connections"; }

bool TEditor::RouteCommandEnabled(const std::string& name) const {
  if (name == "remove-connections") return ComputeCommandStates(project_, !clipboard_.empty()).RemoveConnections;
  return false;
}

bool TEditor::RunRouteCommand(const std::string& name) {
  if (name != "remove-connections") return false;
  TConnectionRemoval plan;
  {
    const TBusyScope busy(host_);
    const std::vector<uint8_t> before = SelectionFlags();
    DeselectAll(List());
    SelectionChangedFrom(before);
    plan = PlanConnectionRemoval(project_.ActiveBoard(), Layers(), index_);
    auto change = Begin();
    for (const auto& [i, kept] : plan.Lists) change->Modify(i).Luftlinien = kept;
    change->Commit();
  }
  host_.Inform("%1 connections (rubberbands) removed.\n%2 connections (rubberbands) remaining.", "Corvane",
               {std::to_string(plan.Removed), std::to_string(plan.Remaining)});
  return true;
}

}  // namespace corvane
