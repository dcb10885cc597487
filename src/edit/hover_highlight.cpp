/*
 * Sets the feedback highlight to the one referenced element, or to none when Find does not locate
 * it, and signals a change only when that list differs.
 */
#include "edit/hover_highlight.h"

#include <utility>
#include <vector>

#include "edit/tool_context.h"

namespace corvane {

void HighlightElement(TToolContext& context, ObjRef element) {
  std::vector<const TObjekt*> highlighted;
  if (const TObjekt* e = context.List().Find(element)) highlighted.push_back(e);
  TFeedback& f = context.MutableFeedback();
  if (highlighted == f.Highlighted) return;
  f.Highlighted = std::move(highlighted);
  context.FeedbackChanged();
}

}  // namespace corvane
