#pragma once
// The highlight of the element under the pointer (Connections and
// Solder-mask modes): drawn as feedback, so the list's selection stays.

#include "core/objekt.h"

namespace corvane {

class TToolContext;

// Highlights the referenced element of the shown list, or nothing when it is
// not there (kNoRef included); the feedback changes only when the highlight does.
void HighlightElement(TToolContext& context, ObjRef element);

}  // namespace corvane
