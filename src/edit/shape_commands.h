#pragma once
// What the special-form and footprint-wizard commands do around their
// dialogs: the values new shapes take from the editor, and the wizard's
// footprint into the element clipboard.

#include <cstdint>

#include "core/clipboard.h"
#include "edit/editor_host.h"
#include "edit/special_shapes.h"

namespace corvane {

class TEditor;

// The active layer, the current clearance and pad shape.
TShapeTarget CurrentShapeTarget(const TEditor& editor);

// Shows the footprint wizard. When it was shown, the clipboard holds the
// footprint of the values it showed last (also after Cancel: its preview
// was the clipboard), every pad selected; returns true when OK closed it.
bool FootprintWizardToClipboard(TEditorHost& host, TZwischenablage& clipboard, uint8_t layer);

}  // namespace corvane
