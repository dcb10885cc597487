#include "edit/edit_transaction.h"

#include "geom/element_bounds.h"

namespace corvane {

namespace {

// More separate areas than this are reported as their union: invalidating
// thousands of small rectangles costs more than drawing their hull once.
constexpr std::size_t kMaxSeparateAreas = 64;

// The element's bounds, and for a pad or SMD pad with connections the hull
// of it and each partner (the rubber band between them).
void AddAreas(const TObjekt& e, const ElementList& list, const TLayerState& state, std::vector<TIntRect>& areas) {
  const TIntRect own = ElementBounds(e, state);
  areas.push_back(own);
  if (!IsAnyPad(e)) return;
  for (ObjRef ref : e.Luftlinien)
    if (const TObjekt* partner = list.Find(ref)) areas.push_back(UnionRect(own, ElementBounds(*partner, state)));
}

}  // namespace

TEditTransaction::TEditTransaction(TProject& project, const TUndoControl& undo, TChangeListener& listener)
    : project_(project), listener_(listener), change_(project.ActiveBoard(), undo) {}

TEditTransaction::~TEditTransaction() {
  if (change_.Open()) Cancel();
}

TBoardChangeReport TEditTransaction::Report() {
  TBoardChangeReport report;
  const ElementList& list = change_.List();
  const TLayerState state = project_.LayerState();
  for (const TUndoStep::TTouched& t : change_.Touched()) {
    if (t.Before) AddAreas(*t.Before, list, state, report.Areas);
    if (t.After) AddAreas(*t.After, list, state, report.Areas);
    if (!t.Before || !t.After) report.ListChanged = true;
    if (t.Before && t.After) report.Changed.push_back(t.After->Id());
    if (!t.Before && t.After) report.Added.push_back(t.After->Id());
  }
  if (report.Areas.size() > kMaxSeparateAreas) {
    TIntRect hull = report.Areas.front();
    for (const TIntRect& r : report.Areas) hull = UnionRect(hull, r);
    report.Areas = {hull};
  }
  return report;
}

bool TEditTransaction::Commit() {
  if (!change_.Open()) return false;
  if (!change_.Changed()) {
    change_.Commit();
    return false;
  }
  TBoardChangeReport report = Report();
  report.StepRecorded = change_.Commit();
  report.Committed = true;
  project_.Modified = true;
  listener_.BoardChanged(report);
  return true;
}

void TEditTransaction::Cancel() {
  if (!change_.Open()) return;
  if (!change_.Changed()) {
    change_.Cancel();
    return;
  }
  // The places the changes drew on, before they are undone; then the old ones.
  TBoardChangeReport report = Report();
  change_.Cancel();
  listener_.BoardChanged(report);
}

}  // namespace corvane
