#include "cli/script_runner.h"

#include <QCoreApplication>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/drc_command.h"
#include "cli/edit_script.h"
#include "core/clipboard.h"
#include "core/element_fields.h"
#include "core/project.h"
#include "core/undo.h"
#include "core/units.h"
#include "edit/drc_texts.h"
#include "edit/editor.h"
#include "edit/editor_host.h"
#include "edit/editor_texts.h"
#include "edit/hotkeys.h"
#include "edit/selection.h"
#include "edit/shape_commands.h"
#include "edit/properties_pages.h"
#include "edit/size_edit.h"
#include "edit/size_presets.h"
#include "edit/view_mouse_event.h"
#include "io/file_bytes.h"
#include "io/ini_file.h"
#include "messages/messages.h"
#include "render/board_view.h"

namespace corvane {

namespace {

// The drawing area's visible size the view is given, pixels.
constexpr int32_t kViewWidth = 1600;
constexpr int32_t kViewHeight = 1000;
// Equal moves of a drag between its press and its release.
constexpr int kDragSteps = 8;

}  // namespace

// A message as one line: the lines of a message become blanks.
std::string OneLine(QString text) {
  text.replace(QChar(u'\r'), QChar(u' '));
  text.replace(QChar(u'\n'), QChar(u' '));
  return text.toStdString();
}

// A warning or error the window shows in a box, on stderr. (The editor
// itself shows no boxes; the load and save messages are the ones here.)
void WarningBox(const QString& text) { std::fprintf(stderr, "%s\n", OneLine(text).c_str()); }

// Elements that a command or a new board size left wholly outside the board.
void WarnOutsideBoard(std::size_t n) {
  WarningBox(QCoreApplication::translate("corvane::PropertiesPanel",
                                         "%1 element(s) now lie wholly outside the board; saving the project removes them.")
                 .arg(n));
}
namespace {

// The surroundings the editor asks: context menus take queued `answer menu`
// lines, the text dialogs `answer ok|cancel` (OK keeps the values).
class TScriptHost : public TEditorHost {
 public:
  struct TQueued {
    TScriptAnswer Answer = TScriptAnswer::Ok;
    std::string Command;
    int Line = 0;
    TTextDialogParams Text;  // answer text
    TScriptAction::TGiven Given;
    TShapeDialog ShapeDialog = TShapeDialog::Polygon;  // answer polygon|spiral|wizard
    std::vector<TShapeValue> ShapeValues;
    TTileAnswer Tile;   // answer tile|row
    std::string Value;  // answer name
  };

  void Queue(const TScriptAction& a) {
    answers_.push_back({a.Answer, a.Name, a.Line, a.Text, a.Given, a.ShapeDialog, a.ShapeValues, a.Tile, a.Value});
  }
  // The editor whose layer and sizes new special forms take.
  void SetEditor(const TEditor* editor) { editor_ = editor; }
  // The settings of Route all, as the set lines leave them.
  TRouteAllSettings& RouteAll() { return routeAll_; }
  TRouteAllSettings RouteAllSettings() override { return routeAll_; }
  void SetLine(int line) { line_ = line; }
  const std::optional<TScriptStop>& Stop() const { return stop_; }
  // The first answer that nothing asked for.
  std::optional<TScriptStop> Unused() const {
    if (answers_.empty()) return std::nullopt;
    return TScriptStop{answers_.front().Line, "the answer was not used", 1};
  }

  std::string ChooseFromMenu(const std::vector<TMenuItem>& items, TIntPoint) override {
    // Without a menu answer first in the queue the menu closes without a choice.
    if (stop_ || answers_.empty() || answers_.front().Answer != TScriptAnswer::Menu) return {};
    const TQueued q = answers_.front();
    answers_.pop_front();
    if (!HasEnabledEntry(items, q.Command)) {
      stop_ = TScriptStop{q.Line, "the menu has no enabled entry " + QuotedInput(q.Command), 1};
      return {};
    }
    return q.Command;
  }
  std::optional<TTextDialogParams> EditText(const TTextDialogParams& params) override {
    std::optional<TQueued> q = DialogAnswer("the text dialog", true);
    if (!q) return std::nullopt;
    if (q->Answer != TScriptAnswer::Text) return params;
    // The values typed into the dialog; the others as it showed them.
    TTextDialogParams p = params;
    const TTextDialogParams& t = q->Text;
    const TScriptAction::TGiven& g = q->Given;
    p.Text = t.Text;
    if (g.Height) p.Height = t.Height;
    if (g.Thickness) p.Weight = t.Weight;
    if (g.Style) p.Style = t.Style;
    if (g.MirrorH) p.MirrorH = t.MirrorH;
    if (g.MirrorV) p.MirrorV = t.MirrorV;
    if (g.Angle) p.Angle = t.Angle;
    if (g.Number) p.AddNumber = t.AddNumber;
    return p;
  }
  void Warn(const std::string& message, const std::string& caption) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
  }
  // A Yes/No question takes the answers of an OK/Cancel one: yes or ok, no or cancel.
  bool AskYesNo(const std::string& message, const std::string& caption) override { return Confirm(message, caption); }
  // A macro file that cannot be read or written stops the script (status 1).
  void FileFailed(const IoError& error) override {
    if (!stop_) stop_ = TScriptStop{line_, error.Describe(), 1};
  }
  // The Edit mode comes back right after the action that cancelled.
  void ReturnToEditLater() override { returnToEdit_ = true; }
  bool TakeReturnToEdit() { return std::exchange(returnToEdit_, false); }
  // The special-form dialog and the footprint wizard keep their values
  // between uses, as the window's do.
  std::optional<std::vector<TObjekt>> ChooseSpecialForm() override {
    const std::optional<TQueued> q = ShapeAnswer("the special-form dialog", false);
    if (!q || q->Answer == TScriptAnswer::Cancel || !editor_) return std::nullopt;
    if (q->Answer == TScriptAnswer::Shape) {
      form_.Page = q->ShapeDialog == TShapeDialog::Spiral ? TSpecialFormPage::Spiral : TSpecialFormPage::Polygon;
      ApplyShapeValues(q->ShapeValues, form_);
    }
    return MakeSpecialForm(form_, CurrentShapeTarget(*editor_));
  }
  std::optional<TFootprintWizardAnswer> FootprintWizard() override {
    const std::optional<TQueued> q = ShapeAnswer("the footprint wizard", true);
    if (!q) return std::nullopt;
    if (q->Answer == TScriptAnswer::Shape) ApplyShapeValues(q->ShapeValues, wizard_);
    return TFootprintWizardAnswer{wizard_, q->Answer != TScriptAnswer::Cancel};
  }
  // The tile dialog keeps its values between uses: `answer tile|row ...`
  // types some of them, `answer ok` takes them as shown.
  std::optional<TTileParams> ChooseTile() override {
    const std::optional<TQueued> q = OwnAnswer("the tile dialog", TScriptAnswer::Tile, "ok, cancel, tile or row");
    if (!q || q->Answer == TScriptAnswer::Cancel) return std::nullopt;
    if (q->Answer == TScriptAnswer::Tile) tile_ = ApplyTileAnswer(q->Tile, tile_);
    return tile_;
  }
  // The value-entry dialog: `answer name TEXT` types the text, `answer ok`
  // keeps the one shown. A number out of range stops the script as the
  // dialog would refuse it.
  std::optional<std::string> EnterValue(const TValueEntry& entry) override {
    const std::optional<TQueued> q =
        OwnAnswer("the value-entry dialog \"" + entry.Prompt + "\"", TScriptAnswer::Name, "ok, cancel or name TEXT");
    if (!q || q->Answer == TScriptAnswer::Cancel) return std::nullopt;
    const std::string text = q->Answer == TScriptAnswer::Name ? q->Value : entry.Text;
    const TValueCheck check = CheckValueEntry(entry, text);
    if (!check.Accepted) {
      stop_ = TScriptStop{q->Line, check.Message, 1};
      return std::nullopt;
    }
    return text;
  }
  // An OK/Cancel question takes `answer ok|yes` or `answer cancel|no`.
  bool Confirm(const std::string& message, const std::string&) override {
    std::string question = message;
    for (char& c : question)
      if (c == '\r' || c == '\n') c = ' ';
    const std::optional<TQueued> q = OwnAnswer("question: " + question, TScriptAnswer::Yes, "ok, cancel, yes or no");
    return q && (q->Answer == TScriptAnswer::Ok || q->Answer == TScriptAnswer::Yes);
  }
  // Information boxes are the command's output: one line each.
  void Inform(const std::string& message, const std::string&, const std::vector<std::string>& args) override {
    QString text = QString::fromStdString(message);
    for (const std::string& a : args) text = text.arg(QString::fromStdString(a));
    std::printf("%s\n", OneLine(text).c_str());
  }
  std::optional<TFontTextEdit> EditFontText(const TObjekt& t) override {
    if (!DialogAnswer("the font-text dialog", false)) return std::nullopt;
    return TFontTextEdit{FontHeight(t), FontRotation(t), t.Text, SecondPointX(t), SecondPointY(t)};
  }

 private:
  static bool HasEnabledEntry(const std::vector<TMenuItem>& items, const std::string& command) {
    for (const TMenuItem& item : items)
      if ((item.Enabled && !item.Command.empty() && item.Command == command) ||
          HasEnabledEntry(item.Items, command))
        return true;
    return false;
  }
  // The answer for OK, nothing for Cancel. A dialog needs `answer ok` or
  // `answer cancel` (the text dialog also `answer text`) first in the queue.
  std::optional<TQueued> DialogAnswer(const char* dialog, bool text) {
    if (stop_) return std::nullopt;
    if (answers_.empty()) {
      stop_ = TScriptStop{line_, std::string("unanswered question: ") + dialog, 1};
      return std::nullopt;
    }
    const TQueued q = answers_.front();
    const bool fits = q.Answer == TScriptAnswer::Ok || q.Answer == TScriptAnswer::Cancel ||
                      (text && q.Answer == TScriptAnswer::Text);
    if (!fits) {
      stop_ = TScriptStop{q.Line,
                    std::string("the answer does not fit ") + dialog + (text ? " (ok, cancel or text)" : " (ok or cancel)"),
                    1};
      return std::nullopt;
    }
    answers_.pop_front();
    if (q.Answer == TScriptAnswer::Cancel) return std::nullopt;
    return q;
  }

  // The answer of a shape dialog: ok, cancel, or the dialog's own answer
  // (polygon or spiral for the special-form dialog, wizard for the wizard).
  std::optional<TQueued> ShapeAnswer(const char* dialog, bool wizard) {
    if (stop_) return std::nullopt;
    if (answers_.empty()) {
      stop_ = TScriptStop{line_, std::string("unanswered question: ") + dialog, 1};
      return std::nullopt;
    }
    const TQueued q = answers_.front();
    const bool own = q.Answer == TScriptAnswer::Shape && (q.ShapeDialog == TShapeDialog::Wizard) == wizard;
    if (!own && q.Answer != TScriptAnswer::Ok && q.Answer != TScriptAnswer::Cancel) {
      stop_ = TScriptStop{q.Line,
                    std::string("the answer does not fit ") + dialog +
                        (wizard ? " (ok, cancel or wizard)" : " (ok, cancel, polygon or spiral)"),
                    1};
      return std::nullopt;
    }
    answers_.pop_front();
    return q;
  }

  // The answer of a dialog with an answer of its own (`own`; Yes stands
  // for yes and no): that one, ok or cancel.
  std::optional<TQueued> OwnAnswer(const std::string& dialog, TScriptAnswer own, const char* fitting) {
    if (stop_) return std::nullopt;
    if (answers_.empty()) {
      stop_ = TScriptStop{line_, "unanswered " + (own == TScriptAnswer::Yes ? dialog : "question: " + dialog), 1};
      return std::nullopt;
    }
    const TQueued q = answers_.front();
    const bool fits = q.Answer == own || q.Answer == TScriptAnswer::Ok || q.Answer == TScriptAnswer::Cancel ||
                      (own == TScriptAnswer::Yes && q.Answer == TScriptAnswer::No);
    if (!fits) {
      stop_ = TScriptStop{q.Line, "the answer does not fit " + dialog + " (" + fitting + ")", 1};
      return std::nullopt;
    }
    answers_.pop_front();
    return q;
  }

  std::deque<TQueued> answers_;
  std::optional<TScriptStop> stop_;
  TTileParams tile_;
  const TEditor* editor_ = nullptr;
  TRouteAllSettings routeAll_;
  TSpecialFormParams form_;
  TFootprintParams wizard_ = DefaultFootprint();
  int line_ = 0;
  bool returnToEdit_ = false;
};

}  // namespace

// Carries the script out on the active board of a loaded project, with the
// program's defaults of a first start.
class TScriptRunner::TSession {
 public:
  explicit TSession(TProject& project)
      : project_(project),
        view_(StoredView(project)),
        editor_(project, view_, undo_, clipboard_, hotkeys_, host_),
        sizes_(editor_),
        props_(editor_) {
    host_.SetEditor(&editor_);
  }

  std::optional<TScriptStop> Run(const std::vector<TScriptAction>& actions) {
    for (const TScriptAction& a : actions) {
      host_.SetLine(a.Line);
      if (std::optional<TScriptStop> stop = Do(a)) return stop;
      if (host_.Stop()) return host_.Stop();
      if (host_.TakeReturnToEdit()) Follow(editor_.SelectMode(ToolMode::Edit), false);
    }
    return host_.Unused();
  }

  // The view's values into the project, as the window does before saving.
  void ViewToProject() { StoreViewState(view_, project_); }

 private:
  // The board's stored view, as the window shows a board it opened.
  static TBoardView StoredView(const TProject& project) {
    const TViewState& v = project.View;
    TBoardView view;
    view.SetVisibleSize(kViewWidth, kViewHeight);
    view.SetBoardSize(v.Breite, v.Hoehe);
    view.SetGrid(v.Raster);
    view.SetOriginScaled(v.UrsprungX, v.UrsprungY);
    view.SetZoom(v.Zoom, false);
    view.ScrollTo(v.ScrollX, v.ScrollY);
    view.SetZoomHistory(project.ActiveBoard().ZoomHistory);
    return view;
  }

  static TScriptStop Error(const TScriptAction& a, std::string message) { return TScriptStop{a.Line, std::move(message), 2}; }

  std::optional<TScriptStop> Do(const TScriptAction& a) {
    switch (a.Verb) {
      case TScriptVerb::Mode: Follow(editor_.SelectMode(a.Mode, a.Cutout), false); return std::nullopt;
      case TScriptVerb::Press:
      case TScriptVerb::Move:
      case TScriptVerb::Release:
      case TScriptVerb::Click:
      case TScriptVerb::DoubleClick:
      case TScriptVerb::Drag: return Pointer(a);
      case TScriptVerb::Key: Key(a); return std::nullopt;
      case TScriptVerb::Do: {
        bool known = false;
        const std::string command = a.Value.empty() ? a.Name : a.Name + " " + a.Value;
        Follow(editor_.Command(command, &known), false);
        if (!known) return Error(a, "unknown command " + QuotedInput(command));
        return std::nullopt;
      }
      case TScriptVerb::Set: return Set(a);
      case TScriptVerb::Answer: host_.Queue(a); return std::nullopt;
      case TScriptVerb::Print: Print(a); return std::nullopt;
      case TScriptVerb::Field: Field(a); return std::nullopt;
      case TScriptVerb::Preset: return Preset(a);
      case TScriptVerb::Prop: return Prop(a);
    }
    return std::nullopt;
  }

  // The size fields follow the selection as in the window: Ctrl held while
  // the selection changes takes its values as the remembered ones (with
  // StrgZumFangen on); sizes the arrow keys changed while drawing are kept.
  void Follow(const TEditorResponse& r, bool ctrl) {
    if (r.SelectionChanged) sizes_.SelectionChanged(ctrl);
    if (r.SizesChanged) sizes_.CurrentSizesChanged();
    if (r.OutsideBoard > 0) WarnOutsideBoard(r.OutsideBoard);
  }

  // The properties panel as the window fills it for the current selection.
  void FillProperties() {
    TPropertiesSettings s;
    s.Unit = view_.Unit();
    s.SchrifthoeheBegrenzen = limitTextHeight_;
    props_.SetSettings(s);
    props_.Fill();
  }

  // A control of the properties panel typed into or clicked, as the user
  // does: numbers in the unit shown, flags 0 or 1, buttons pressed whatever
  // the value. A changed board size is said when it leaves elements outside.
  std::optional<TScriptStop> Prop(const TScriptAction& a) {
    FillProperties();
    const TPropertyControl* control = FindPropertyControl(a.Name);
    std::string value = a.Value;
    if (control && control->Kind == TPropertyKind::Number && view_.Unit() == umMil) {
      char* end = nullptr;
      const double mil = std::strtod(value.c_str(), &end);
      if (end == value.c_str() || *end != '\0') return Error(a, "prop " + a.Name + ": " + QuotedInput(value) + " is not a number");
      char mm[64];
      std::snprintf(mm, sizeof mm, "%.6f", mil / kMilPerMm);
      value = mm;
    }
    TEditorResponse r;
    switch (props_.Set(a.Name, value, true, &r)) {
      case TPropertyError::None: break;
      case TPropertyError::UnknownName: return Error(a, "prop: unknown control " + QuotedInput(a.Name));
      case TPropertyError::NotShown:
        return Error(a, "prop " + a.Name + ": the control is not on the page the panel shows for this selection");
      case TPropertyError::Disabled: return Error(a, "prop " + a.Name + ": the control is disabled");
      case TPropertyError::BadValue: return Error(a, "prop " + a.Name + ": " + QuotedInput(a.Value) + " does not fit the control");
    }
    Follow(r, false);
    if (control && control->Page == ppBoard && props_.OutsideAfterResize() > 0)
      WarnOutsideBoard(props_.OutsideAfterResize());
    return std::nullopt;
  }

  // Typed into a size field: entering, the value as shown in the unit,
  // leaving.
  void Field(const TScriptAction& a) {
    const double mm = view_.Unit() == umMil ? a.Number / kMilPerMm : a.Number;
    sizes_.Enter(a.Field);
    Follow(sizes_.Change(a.Field, mm, true), false);
    Follow(sizes_.Leave(a.Field), false);
  }

  TPresetSizes CurrentPreset(TPresetKind kind) const {
    const TToolSizes& s = std::as_const(editor_).Sizes();
    switch (kind) {
      case pkTrack: return {s.TrackWidth, 0};
      case pkPad: return {s.PadOuter, s.PadDrill};
      case pkSmd: return {s.SmdWidth, s.SmdHeight};
    }
    return {};
  }

  // The preset menus: "Add" only while no item equals the current values,
  // "Remove" only while one does. The lists start empty: the command line
  // reads no settings file.
  std::optional<TScriptStop> Preset(const TScriptAction& a) {
    std::vector<int32_t>& items = presets_.at(a.PresetKind);
    const TPresetSizes current = CurrentPreset(a.PresetKind);
    const int checked = CheckedPreset(a.PresetKind, items, current, view_.Unit());
    switch (a.PresetOp) {
      case TScriptPresetOp::Add:
        if (checked >= 0) return TScriptStop{a.Line, "\"Add\" is disabled: an item holds the current value", 1};
        AddPreset(a.PresetKind, items, current);
        break;
      case TScriptPresetOp::Remove:
        if (checked < 0) return TScriptStop{a.Line, "\"Remove\" is disabled: no item holds the current value", 1};
        items.erase(items.begin() + checked);
        break;
      case TScriptPresetOp::Choose: {
        const auto n = static_cast<std::size_t>(a.Number);
        TPresetSizes sizes;
        if (n > items.size() || !DecodePreset(a.PresetKind, items[n - 1], sizes))
          return TScriptStop{a.Line, "the list has " + std::to_string(items.size()) + " item(s)", 1};
        Follow(sizes_.ChoosePreset(a.PresetKind, sizes), false);
        break;
      }
    }
    return std::nullopt;
  }

  // --- the pointer, as the drawing area reports it ---

  void Send(TViewMouseAction action, TIntPoint p, uint8_t button, const TModifiers& m, bool click = false) {
    TViewMouseEvent e = MakeViewMouseEvent(view_, action, p, button, held_, m.Shift, m.Ctrl, m.Alt);
    e.Click = click;
    Follow(editor_.Mouse(e), m.Ctrl);
    pointer_ = p;
  }
  void MoveTo(TIntPoint p, const TModifiers& m) {
    const bool far = std::abs(p.x - pressPoint_.x) > kDragThreshold || std::abs(p.y - pressPoint_.y) > kDragThreshold;
    if (held_ != vbNone && far) dragged_ = true;
    Send(TViewMouseAction::Move, p, vbNone, m);
  }
  void Press(TIntPoint p, uint8_t button, const TModifiers& m) {
    if (!pointer_ || !(*pointer_ == p)) MoveTo(p, m);
    pressPoint_ = p;
    dragged_ = false;
    held_ = static_cast<uint8_t>(held_ | button);
    Send(TViewMouseAction::Press, p, button, m);
  }
  void Release(TIntPoint p, uint8_t button, const TModifiers& m) {
    held_ = static_cast<uint8_t>(held_ & ~button);
    Send(TViewMouseAction::Release, p, button, m, !dragged_);
    if (held_ == vbNone) dragged_ = false;
  }
  bool Visible(TIntPoint p) const {
    return p.x >= view_.HPos() && p.x < view_.HPos() + view_.VisibleWidth() && p.y >= view_.VPos() &&
           p.y < view_.VPos() + view_.VisibleHeight();
  }

  std::optional<TScriptStop> Pointer(const TScriptAction& a) {
    const TIntPoint p = view_.WorldToDevice(a.Point);
    // Without a button held the pointer reaches the drawing area only inside
    // its visible part; while one is held the editor keeps it there.
    if (held_ == vbNone && !Visible(p))
      return Error(a, "the point is outside the visible part of the view");
    const TModifiers& m = a.Modifiers;
    switch (a.Verb) {
      case TScriptVerb::Press: Press(p, a.Button, m); break;
      case TScriptVerb::Move: MoveTo(p, m); break;
      case TScriptVerb::Release: Release(p, a.Button, m); break;
      case TScriptVerb::Click:
        Press(p, a.Button, m);
        Release(p, a.Button, m);
        break;
      case TScriptVerb::DoubleClick:
        Press(p, vbLeft, m);
        Release(p, vbLeft, m);
        held_ = static_cast<uint8_t>(held_ | vbLeft);
        Send(TViewMouseAction::DoubleClick, p, vbLeft, m);
        Release(p, vbLeft, m);
        break;
      case TScriptVerb::Drag: {
        Press(p, a.Button, m);
        for (int k = 1; k <= kDragSteps; ++k) {
          const double f = static_cast<double>(k) / kDragSteps;
          const TFloatPoint w{static_cast<float>(a.Point.x + (a.To.x - a.Point.x) * f),
                              static_cast<float>(a.Point.y + (a.To.y - a.Point.y) * f)};
          MoveTo(view_.WorldToDevice(w), m);
        }
        Release(view_.WorldToDevice(a.To), a.Button, m);
        break;
      }
      default: break;
    }
    return std::nullopt;
  }

  // --- keys, settings, output ---

  // Keys as the window hands them over. Space without Alt goes to the
  // keyboard handler first (bend mode while a track is drawn); when it is not
  // taken there, holding it is the temporary Zoom mode. With Alt it is an
  // ordinary key, and its release does nothing.
  void Key(const TScriptAction& a) {
    const TModifiers& m = a.Modifiers;
    const bool down = a.KeyKind == TScriptKeyKind::Space || a.KeyKind == TScriptKeyKind::SpaceDown;
    const bool up = a.KeyKind == TScriptKeyKind::Space || a.KeyKind == TScriptKeyKind::SpaceUp;
    if (a.KeyKind == TScriptKeyKind::Key || m.Alt) {
      if (a.KeyKind == TScriptKeyKind::Key || down) Follow(editor_.Key(a.Key, m), m.Ctrl);
      return;
    }
    if (down) {
      Follow(editor_.Key(TKey::Space, m), m.Ctrl);
      if (!editor_.KeyTaken()) Follow(editor_.SpaceDown(), m.Ctrl);
    }
    if (up) Follow(editor_.SpaceUp(), m.Ctrl);
  }

  std::optional<TScriptStop> Set(const TScriptAction& a) {
    TToolSizes& s = editor_.Sizes();
    const int32_t world = MmToWorld(a.Number);
    const int layer = static_cast<int>(a.Number);
    switch (a.Setting) {
      case TScriptSetting::Width: s.TrackWidth = world; break;
      // The drill never exceeds the outer diameter: the other size follows.
      case TScriptSetting::PadOuter:
        s.PadOuter = world;
        if (s.PadDrill > world) s.PadDrill = world;
        break;
      case TScriptSetting::PadDrill:
        s.PadDrill = world;
        if (s.PadOuter < world) s.PadOuter = world;
        break;
      case TScriptSetting::SmdWidth: s.SmdWidth = world; break;
      case TScriptSetting::SmdHeight: s.SmdHeight = world; break;
      case TScriptSetting::Clearance: editor_.Clearance() = world; break;
      case TScriptSetting::RouteWidth:
        editor_.RouteWidth() = world;
        host_.RouteAll().Width = world;
        break;
      case TScriptSetting::RouteDistance:
        editor_.RouteDistance() = world;
        host_.RouteAll().Distance = world;
        break;
      case TScriptSetting::RouteLayers: host_.RouteAll().BothLayers = a.On; break;
      case TScriptSetting::RouteVias: host_.RouteAll().Vias = a.On; break;
      case TScriptSetting::RouteViaOuter: host_.RouteAll().ViaOuter = world; break;
      case TScriptSetting::RouteViaDrill: host_.RouteAll().ViaDrill = world; break;
      case TScriptSetting::PadShape: s.PadShape = static_cast<uint8_t>(layer); break;
      case TScriptSetting::ThroughPad: editor_.ThroughPad() = a.On; break;
      case TScriptSetting::Bend:
        editor_.SetBendMode(layer);
        editor_.SizesEdited();
        break;
      case TScriptSetting::Layer:
        if (!project_.SetActiveLayer(layer)) return Error(a, "the board has no inner layers");
        break;
      case TScriptSetting::Visible:
        if (project_.LayerVisible(layer) == a.On) break;
        if (!project_.ToggleLayerVisible(layer))
          return Error(a, layer == project_.View.AktiverLayer ? "the active layer cannot be hidden"
                                                              : "the board has no inner layers");
        editor_.Index().Invalidate();
        break;
      case TScriptSetting::Grid: view_.SetGrid(std::round(a.Number * 100.0 * 1000.0) / 1000.0); break;
      case TScriptSetting::Zoom:
        view_.SetZoom(a.Number);
        editor_.ViewMoved();
        break;
      case TScriptSetting::Unit: view_.SetUnit(a.On ? umMil : umMm); break;
      // In tenths of a degree, as the angle entry keeps it.
      case TScriptSetting::Rotation: editor_.SetRotationAngle(std::round(a.Number * 10) / 10); break;
      case TScriptSetting::Drc: {
        TDrcRule rule{};
        DrcRuleFromCliName(a.Name, rule);
        TDrcRules rules = editor_.DrcRules();
        if (a.Value.empty())
          rules.SetLimit(rule, static_cast<int32_t>(a.Number));
        else
          rules.Set(rule, a.On);
        editor_.SetDrcRules(rules);
        break;
      }
      case TScriptSetting::Option:
        if (a.Name == "StrgZumFangen")
          sizes_.SetCtrlToCapture(a.On);
        else if (a.Name == "SchrifthoeheBegrenzen")
          limitTextHeight_ = a.On;
        else if (a.Name == "DRCLive")
          editor_.SetLiveDrc(a.On);
        else
          (a.Name == "Fadenkreuz" ? editor_.Options().Fadenkreuz : editor_.Options().VirtuelleKnoten) = a.On;
        break;
    }
    // As the program's start: the sizes are the current and the remembered ones.
    if (a.Setting <= TScriptSetting::SmdHeight) {
      TToolSizes remembered = editor_.Sizes();
      remembered.PadShape = sizes_.Remembered().PadShape;
      sizes_.SetRemembered(remembered);
    }
    if (a.Setting <= TScriptSetting::PadShape) editor_.SizesEdited();
    return std::nullopt;
  }

  void Print(const TScriptAction& a) {
    std::string line;
    switch (a.Print) {
      case TScriptPrint::Selection:
        for (std::size_t i : SelectedIndices(editor_.List())) line += (line.empty() ? "" : " ") + std::to_string(i);
        break;
      case TScriptPrint::Undo: {
        const TPlatine& board = project_.ActiveBoard();
        line = std::to_string(board.Undo.size()) + " " + std::to_string(board.Redo.size());
        break;
      }
      case TScriptPrint::Status: {
        // The autorouter's status line stands for the status bar in its mode.
        if (editor_.Mode() == ToolMode::Autoroute) {
          line = editor_.RouteStatus();
          break;
        }
        const TCoordinateTexts t = CoordinateTexts(editor_.Coordinates(), view_);
        QString status = t.XLabel.trimmed() + u' ' + t.X + u' ' + t.YLabel.trimmed() + u' ' + t.Y;
        const QString hint = HintText(editor_.Hint());
        if (!hint.isEmpty()) status += QStringLiteral(" | ") + hint;
        line = OneLine(status);
        break;
      }
      case TScriptPrint::Sizes: {
        // The fields' values in mm, the shape and the check mark.
        const TToolSizes& s = std::as_const(editor_).Sizes();
        char text[160];
        std::snprintf(text, sizeof text, "%.2f %.2f %.2f %.2f %.2f %.1f %d %d", s.TrackWidth / 100.0,
                      s.PadOuter / 100.0, s.PadDrill / 100.0, s.SmdWidth / 100.0, s.SmdHeight / 100.0,
                      std::as_const(editor_).Clearance() / 100.0, s.PadShape, std::as_const(editor_).ThroughPad() ? 1 : 0);
        line = text;
        break;
      }
      case TScriptPrint::Measure: line = MeasureLine(); break;
      case TScriptPrint::Prop: line = PropLine(a.Name); break;
      case TScriptPrint::Drc: {
        // The live markers as corvane-cli drc lists violations.
        const std::vector<TDrcViolation>& violations = editor_.LiveViolations();
        for (const TDrcViolation& v : violations) line += DrcViolationLine(v) + "\n";
        line += DrcEntriesCaption(violations.size()).toStdString();
        break;
      }
    }
    std::printf("%s\n", line.c_str());
  }

  // The measuring box as shown, or "none" while nothing is measured.
  std::string MeasureLine() const {
    const std::optional<TFeedbackMeasure>& m = editor_.Feedback().Measure;
    if (!m) return "none";
    QString line;
    for (std::size_t i = 0; i < m->Values.size(); ++i)
      line += (i ? QStringLiteral(" ") : QString()) + m->Labels[i] + u' ' + m->Values[i];
    return OneLine(line);
  }

  // A control's value as the panel shows it (numbers in the unit shown).
  std::string PropLine(const std::string& name) {
    FillProperties();
    const TPropertyControl* control = FindPropertyControl(name);
    if (control && control->Kind == TPropertyKind::Number && view_.Unit() == umMil) {
      if (const std::optional<double> mm = props_.Number(name)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", *mm * kMilPerMm);
        return text;
      }
    }
    const std::optional<std::string> value = props_.Get(name);
    if (!value) return "none";
    std::string one = *value;
    for (char& ch : one)
      if (ch == '\n' || ch == '\t') ch = ' ';
    return one;
  }

  TProject& project_;
  TBoardView view_;
  TUndoControl undo_;
  TZwischenablage clipboard_;
  THotkeys hotkeys_;
  TScriptHost host_;
  TEditor editor_;
  TSizeEdit sizes_;
  TPropertiesModel props_;
  bool limitTextHeight_ = false;
  std::array<std::vector<int32_t>, 3> presets_;
  // The pointer in surface pixels (unknown before the first action), the
  // buttons held and whether the pointer left the press point by more than
  // the drag threshold since the last press.
  std::optional<TIntPoint> pointer_;
  uint8_t held_ = vbNone;
  TIntPoint pressPoint_{};
  bool dragged_ = false;
};

TScriptRunner::TScriptRunner(TProject& project) : session_(std::make_unique<TSession>(project)) {}

TScriptRunner::~TScriptRunner() = default;

std::optional<TScriptStop> TScriptRunner::Run(const std::vector<TScriptAction>& actions) {
  return session_->Run(actions);
}

void TScriptRunner::ViewToProject() { session_->ViewToProject(); }

}  // namespace corvane
