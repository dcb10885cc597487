#pragma once
// TEditorHost: what the editor asks of its surroundings that needs a window
// (or the command line standing in for one): context menus, the dialogs of a
// double click, the name tooltip and the pointer confinement. Every answer
// comes back as a value; the defaults answer as a user who cancels.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/objekt.h"
#include "edit/dialog_values.h"
#include "edit/editor_types.h"
#include "edit/special_shapes.h"
#include "edit/text_params.h"
#include "geom/int_point.h"
#include "io/io_error.h"

namespace corvane {

// How the footprint wizard closed: the values it showed last and whether OK
// closed it.
struct TFootprintWizardAnswer {
  TFootprintParams Params;
  bool Ok = false;
};

// What "Route all" takes from the autorouter window (or the script standing
// in for it): track width and distance, both copper layers or the active one,
// whether new vias may be set and their size (diameters), in world units.
struct TRouteAllSettings {
  int32_t Width = 40;
  int32_t Distance = 20;
  bool BothLayers = false;
  bool Vias = true;
  int32_t ViaOuter = 100;
  int32_t ViaDrill = 50;
};

class TEditorHost {
 public:
  virtual ~TEditorHost() = default;

  // Shows a context menu at a surface pixel; returns the chosen entry's
  // command, or "" when the menu was closed without a choice.
  virtual std::string ChooseFromMenu(const std::vector<TMenuItem>& items, TIntPoint surface) {
    (void)items;
    (void)surface;
    return {};
  }
  // The text dialog filled from a vector text; the new values on OK.
  virtual std::optional<TTextDialogParams> EditText(const TTextDialogParams& params) {
    (void)params;
    return std::nullopt;
  }
  // The text dialog for a new text (Text mode), filled with the last values
  // including "Add number"; the values on OK.
  virtual std::optional<TTextDialogParams> EditNewText(const TTextDialogParams& params) { return EditText(params); }
  // The font-text dialog; the element's new values on OK.
  virtual std::optional<TFontTextEdit> EditFontText(const TObjekt& fontText) {
    (void)fontText;
    return std::nullopt;
  }
  // The name tooltip at a surface pixel (its top-left corner); an empty name hides it.
  virtual void ShowNameTip(const std::string& name, TIntPoint surface) {
    (void)name;
    (void)surface;
  }
  // Keeps the pointer inside the visible drawing area while a button is held.
  virtual void ConfinePointer(bool on) { (void)on; }
  // A warning message box; message and caption are English source texts the
  // window translates.
  virtual void Warn(const std::string& message, const std::string& caption) {
    (void)message;
    (void)caption;
  }
  // After a dialog that opens on entering a mode was cancelled: a short
  // moment later the Edit mode is selected once more and its tool button
  // pressed (the window uses a one-shot timer; without one, at once).
  virtual void ReturnToEditLater() {}
  // A question box with Yes and No (English source texts, the lines of the
  // message separated by "\r"); true for Yes.
  virtual bool AskYesNo(const std::string& message, const std::string& caption) {
    (void)message;
    (void)caption;
    return false;
  }
  // The autorouter's status text changed (English source text); while a
  // search window is tried, that window in world units (top the smaller y).
  virtual void RouteStatusChanged(const std::string& status, const std::optional<TIntRect>& window) {
    (void)status;
    (void)window;
  }
  // Long work within one event starts (true) or ends (false); the window
  // shows the busy cursor in between. Calls come in pairs.
  virtual void SetBusy(bool busy) { (void)busy; }
  // A long run with a progress indication and a way to cancel it: Begin
  // (English caption, number of steps), Step after each step (false once the
  // user cancelled; the run then stops and changes nothing), End. Calls come
  // in that order; without a window nothing is shown and nothing cancels.
  virtual void BeginProgress(const std::string& caption, int steps) {
    (void)caption;
    (void)steps;
  }
  virtual bool StepProgress(int done, int steps) {
    (void)done;
    (void)steps;
    return true;
  }
  virtual void EndProgress() {}
  // The settings of "Route all".
  virtual TRouteAllSettings RouteAllSettings() { return {}; }
  // A file a command reads or writes failed (the command line stops on it).
  virtual void FileFailed(const IoError& error) { (void)error; }
  // Shows or hides the properties panel (the element menu's "Properties").
  virtual void ShowProperties(bool shown) { (void)shown; }
  // The special-form dialog (Special form mode): the shape to place, as
  // elements relative to the pointer (their origin goes where a click places
  // them); nothing on Cancel.
  virtual std::optional<std::vector<TObjekt>> ChooseSpecialForm() { return std::nullopt; }
  // The footprint wizard, modal, with the values of its last use; nothing
  // when there is no wizard to show.
  virtual std::optional<TFootprintWizardAnswer> FootprintWizard() { return std::nullopt; }
  // The value-entry dialog: the accepted text (with a range, a number inside
  // it); nothing on Cancel.
  virtual std::optional<std::string> EnterValue(const TValueEntry& entry) {
    (void)entry;
    return std::nullopt;
  }
  // The tile dialog, showing the values it kept; the values on OK.
  virtual std::optional<TTileParams> ChooseTile() { return std::nullopt; }
  // A question box with OK and Cancel (English source texts); true for OK.
  virtual bool Confirm(const std::string& message, const std::string& caption) {
    (void)message;
    (void)caption;
    return false;
  }
  // An information box (English source texts; the message's %1, %2, ...
  // stand for `args`, filled in after translation). The command line prints
  // it on standard output.
  virtual void Inform(const std::string& message, const std::string& caption,
                      const std::vector<std::string>& args = {}) {
    (void)message;
    (void)caption;
    (void)args;
  }
};

// The host busy while it lives.
class TBusyScope {
 public:
  explicit TBusyScope(TEditorHost& host) : host_(host) { host_.SetBusy(true); }
  ~TBusyScope() { host_.SetBusy(false); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TEditorHost& host_;
};

// A progress indication of the host while it lives.
class TProgressScope {
 public:
  TProgressScope(TEditorHost& host, const std::string& caption, int steps) : host_(host) {
    host_.BeginProgress(caption, steps);
  }
  ~TProgressScope() { host_.EndProgress(); }
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;

 private:
  TEditorHost& host_;
};

}  // namespace corvane
