#pragma once
// The line language of `corvane-cli edit`: one action per line, `#` starts a
// comment. Reading a script turns its lines into actions with their line
// numbers, or names the first line that cannot be read and why; nothing is
// carried out here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/float_point.h"
#include "cli/dialog_answers.h"
#include "cli/shape_answers.h"
#include "edit/keyboard.h"
#include "edit/size_edit.h"
#include "edit/size_presets.h"
#include "edit/text_params.h"
#include "edit/tool_mode.h"

namespace corvane {

enum class TScriptVerb : uint8_t {
  Mode,         // mode NAME
  Press,        // press X Y [button] [mods]
  Move,         // move X Y [mods]
  Release,      // release X Y [button] [mods]
  Click,        // click X Y [button] [mods]
  DoubleClick,  // dblclick X Y [mods]
  Drag,         // drag X1 Y1 X2 Y2 [button] [mods]
  Key,          // key NAME [mods]
  Do,           // do COMMAND
  Set,          // set NAME VALUE...
  Answer,       // answer yes|no|ok|cancel, answer menu COMMAND, answer text CONTENT [KEY=VALUE...]
  Print,        // print selection|undo|status
  Field,        // field NAME VALUE: typed into a size field
  Preset,       // preset add|remove KIND, preset choose KIND N
  Prop,         // prop NAME VALUE: a control of the properties panel
};

// What `key` sends: a key of the drawing area, or Space pressed and released.
enum class TScriptKeyKind : uint8_t { Key, Space, SpaceDown, SpaceUp };

// The sizes come first, in this order (the runner relies on it).
enum class TScriptSetting : uint8_t {
  Width,      // mm
  PadOuter,   // mm
  PadDrill,   // mm
  SmdWidth,   // mm
  SmdHeight,  // mm
  Clearance,  // mm
  PadShape,   // 1..9
  Layer,      // 1..7, the active layer
  Visible,    // layer 1..7 shown or hidden
  Grid,       // mm
  Zoom,       // factor
  Unit,       // mm or mil
  Option,     // a key of the settings file and 0 or 1
  Bend,       // 0..4, the bend mode of tracks
  ThroughPad, // 0 or 1, the check mark "Through pad"
  Rotation,   // degrees -360..360, the angle Rotate uses
  RouteWidth,     // mm 0.1..9.9, the autorouter's track width
  RouteDistance,  // mm 0.1..9.9, the autorouter's clearance
  Drc,            // a rule of the check while drawing (Name): on, off or a limit
  RouteLayers,    // Route all: On for both copper layers, else the active one
  RouteVias,      // Route all: On when new vias may be set
  RouteViaOuter,  // mm 0.1..9.9, the diameter of Route all's vias
  RouteViaDrill,  // mm 0.1..9.9, their drill
};

// Shape: answer polygon|spiral|wizard KEY=VALUE... (ShapeDialog, ShapeValues).
// Tile: answer tile|row KEY=VALUE... (Tile). Name: answer name TEXT (Value).
enum class TScriptAnswer : uint8_t { Yes, No, Ok, Cancel, Menu, Text, Shape, Tile, Name };

enum class TScriptPresetOp : uint8_t { Add, Remove, Choose };

enum class TScriptPrint : uint8_t { Selection, Undo, Status, Sizes, Measure, Prop, Drc };

// Buttons as in TViewMouseEvent: 1 left, 2 right, 4 middle.
struct TScriptAction {
  int Line = 0;
  TScriptVerb Verb = TScriptVerb::Print;
  // mode
  ToolMode Mode = ToolMode::Edit;
  bool Cutout = false;
  // pointer actions: world units (0.01 mm, y up); To is the end of a drag
  TFloatPoint Point{};
  TFloatPoint To{};
  uint8_t Button = 1;
  TModifiers Modifiers;
  // key
  TScriptKeyKind KeyKind = TScriptKeyKind::Key;
  TKey Key = TKey::Other;
  // do: the command; set option: the key; set drc: the rule; answer menu: the command
  std::string Name;
  // set
  TScriptSetting Setting = TScriptSetting::Width;
  double Number = 0;  // sizes, grid and zoom as written; pad shape, layer
  bool On = false;    // visible, option, unit mil; set drc: on (Value "on" or "off"), else
                      // Number is the limit in world units
  // answer, print
  TScriptAnswer Answer = TScriptAnswer::Ok;
  TScriptPrint Print = TScriptPrint::Selection;
  // answer text: the dialog's values; Given marks those the line names
  // besides the text (the others keep what the dialog shows).
  TTextDialogParams Text;
  struct TGiven {
    bool Height = false, Thickness = false, Style = false, MirrorH = false, MirrorV = false, Angle = false,
         Number = false;
  } Given;
  // answer polygon|spiral|wizard: the dialog and the values typed into it
  TShapeDialog ShapeDialog = TShapeDialog::Polygon;
  std::vector<TShapeValue> ShapeValues;
  // answer tile|row: the values typed into the tile dialog
  TTileAnswer Tile;
  // field: the field and the value as typed (in the unit shown)
  TSizeField Field = sfTrack;
  // preset: what is done to which list; choose: Number is the item, from 1
  TScriptPresetOp PresetOp = TScriptPresetOp::Add;
  TPresetKind PresetKind = pkTrack;
  // prop: the control's name (Name) and its value as written, words joined
  // by single blanks; print prop: the control (Name); do: the command's
  // arguments, joined the same way; answer name: the text, joined the same way
  std::string Value;
};

struct TScriptError {
  int Line = 0;
  std::string Message;
};

struct TScript {
  std::vector<TScriptAction> Actions;
  std::optional<TScriptError> Error;  // the first line that cannot be read
  bool ok() const { return !Error.has_value(); }
};

// The largest coordinate a script may name, world units (100 m).
inline constexpr double kMaxScriptCoordinate = 10'000'000.0;

// Reads the lines, numbered from 1. Besides each line on its own, the
// buttons are followed through the script: a press or release must find
// its button up or down as a real mouse would.
TScript ParseScript(const std::vector<std::string>& lines);

// A number as the script writes it: "," or "." as decimal mark, finite.
std::optional<double> ScriptNumber(std::string_view token);

// Script input as messages quote it: in double quotes, control bytes as
// \xNN, cut after 60 bytes with "..." (a damaged line may hold megabytes).
std::string QuotedInput(std::string_view s);

// The options the script may set (keys of the settings file).
bool IsScriptOption(std::string_view key);

}  // namespace corvane
