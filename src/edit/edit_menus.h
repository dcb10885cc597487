#pragma once
// The context menus of the Edit mode as data: the corner menu of a node and
// the element menu, every entry in its place; an entry whose command the
// editor cannot carry out (yet) is shown disabled.

#include <string>
#include <vector>

#include "core/objekt.h"
#include "edit/editor_types.h"

namespace corvane {

class TEditor;

// The corner menu of node `node` of a track or zone.
std::vector<TMenuItem> CornerMenu(const TEditor& editor, const TObjekt& element, int node);

// The element menu; `selectName` is the name offered after "Select: " (empty:
// the entry is disabled); `innerLayers`: the board has I1 and I2.
std::vector<TMenuItem> ElementMenu(const TEditor& editor, const std::string& selectName, bool innerLayers,
                                   bool propertiesShown);

}  // namespace corvane
