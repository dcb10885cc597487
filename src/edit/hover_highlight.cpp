#include "edit/hover_highlight.h"

#include <utility>
#include <vector>

#include "edit/editor.h"

namespace corvane {

void HighlightElement(TEditor& editor, ObjRef element) {
  std::vector<const TObjekt*> highlighted;
  if (const TObjekt* e = editor.List().Find(element)) highlighted.push_back(e);
  TFeedback& f = editor.MutableFeedback();
  if (highlighted == f.Highlighted) return;
  f.Highlighted = std::move(highlighted);
  editor.FeedbackChanged();
}

}  // namespace corvane
