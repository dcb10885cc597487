/*
 * Turns the text lines of an edit script into a list of TScriptAction values. Each line is cut
 * into tokens by Tokens, a TLineReader walks them after the verb, and ParseLine hands the reader
 * to the parser for that verb, which fills the action and checks each name and range. CheckButtons
 * then follows which mouse buttons are held from one line to the next. ParseScript stops at the
 * first bad line and returns its number and message with an empty action list.
 */
#include "cli/edit_script.h"

#include <cstdio>

#include <charconv>
#include <cmath>
#include <utility>

#include "cli/drc_limit.h"
#include "drc/drc_check.h"
#include "edit/properties_pages.h"
#include "edit/tool_modes.h"

namespace corvane {

namespace {

// Bit values of the mouse buttons, used both as TScriptAction::Button and as bits of the held mask
// in CheckButtons.
constexpr uint8_t kLeft = 1, kRight = 2, kMiddle = 4;

struct TNamedKey {
  const char* Name;
  TScriptKeyKind Kind;
  TKey Key;
};

// Space has three forms: a whole press and release, or only its down or only its up half.
constexpr TNamedKey kKeys[] = {
    {"space", TScriptKeyKind::Space, TKey::Space},
    {"space-down", TScriptKeyKind::SpaceDown, TKey::Space},
    {"space-up", TScriptKeyKind::SpaceUp, TKey::Space},
    {"delete", TScriptKeyKind::Key, TKey::Delete},
    {"escape", TScriptKeyKind::Key, TKey::Escape},
    // The drawing area knows no Return: the window hands it on as any other key.
    {"return", TScriptKeyKind::Key, TKey::Other},
    {"up", TScriptKeyKind::Key, TKey::Up},
    {"down", TScriptKeyKind::Key, TKey::Down},
    {"left", TScriptKeyKind::Key, TKey::Left},
    {"right", TScriptKeyKind::Key, TKey::Right},
};

// A size field: its range in mm as the field allows it.
struct TSizeName {
  // Range is the text shown in the error and must agree with Min and Max; both ends are inclusive,
  // so pad-outer 0.05 passes and 0.04 does not.
  const char* Name;
  TScriptSetting Setting;
  double Min;
  double Max;
  const char* Range;
};

constexpr TSizeName kSizes[] = {
    {"width", TScriptSetting::Width, 0.0, 99.99, "0..99.99 mm"},
    {"pad-outer", TScriptSetting::PadOuter, 0.05, 99.99, "0.05..99.99 mm"},
    {"pad-drill", TScriptSetting::PadDrill, 0.0, 99.99, "0..99.99 mm"},
    {"smd-width", TScriptSetting::SmdWidth, 0.05, 99.99, "0.05..99.99 mm"},
    {"smd-height", TScriptSetting::SmdHeight, 0.05, 99.99, "0.05..99.99 mm"},
    {"clearance", TScriptSetting::Clearance, 0.0, 5.0, "0..5 mm"},
    {"route-width", TScriptSetting::RouteWidth, 0.1, 9.9, "0.1..9.9 mm"},
    {"route-distance", TScriptSetting::RouteDistance, 0.1, 9.9, "0.1..9.9 mm"},
    {"route-via-outer", TScriptSetting::RouteViaOuter, 0.1, 9.9, "0.1..9.9 mm"},
    {"route-via-drill", TScriptSetting::RouteViaDrill, 0.1, 9.9, "0.1..9.9 mm"},
};

// Inclusive bounds of set grid (mm) and set zoom (factor); ParseSet repeats them as text in its
// error message, so a change here needs one there too.
constexpr double kMinGridMm = 0.001;
constexpr double kMaxGridMm = 500.0;
constexpr double kMinZoomFactor = 0.01;
constexpr double kMaxZoomFactor = 5.0;

// The only keys set option accepts, matched exactly by IsScriptOption.
constexpr const char* kOptionKeys[] = {"VirtuelleKnoten", "Fadenkreuz", "StrgZumFangen", "SchrifthoeheBegrenzen",
                                       "DRCLive"};

// The size fields by their names in the window.
struct TFieldName {
  const char* Name;
  TSizeField Field;
};
constexpr TFieldName kFields[] = {
    {"breite", sfTrack},      {"aussen", sfPadOuter}, {"innen", sfPadDrill},
    {"smdx", sfSmdWidth},     {"smdy", sfSmdHeight},  {"freistanz", sfClearance},
};

struct TPresetName {
  const char* Name;
  TPresetKind Kind;
};
constexpr TPresetName kPresetLists[] = {{"track", pkTrack}, {"pad", pkPad}, {"smd", pkSmd}};

// Compared with std::string::size, so it counts bytes: a character of several UTF-8 bytes uses
// several.
constexpr std::size_t kMaxTextChars = 50;

// Everything from the first '#' on is a comment. Runs of space, tab, CR, VT or FF separate tokens,
// so "click  1\t2 # here" gives click, 1 and 2. The views point into line, which must outlive
// them; a blank or comment-only line gives no tokens.
std::vector<std::string_view> Tokens(std::string_view line) {
  if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> tokens;
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

std::string Quoted(std::string_view s) { return QuotedInput(s); }

const char* ButtonName(uint8_t button) {
  return button == kRight ? "right" : button == kMiddle ? "middle" : "left";
}

std::optional<double> Number(std::string_view token) { return ScriptNumber(token); }

}  // namespace

// Shows at most 60 bytes of s between double quotes. Control bytes and DEL become \xNN, so a tab
// reads \x09; bytes from 0x80 up are copied unchanged. When s is longer, "..." follows the closing
// quote.
std::string QuotedInput(std::string_view s) {
  constexpr std::size_t kMaxQuoted = 60;
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size() && i < kMaxQuoted; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  if (s.size() > kMaxQuoted) out += "...";
  return out;
}

// Each comma becomes a dot, so "1,5" reads as 1.5 while "1,5,0" becomes "1.5.0" and fails.
// std::from_chars must use the whole token and takes no leading '+' or blanks; infinity and NaN
// are refused.
std::optional<double> ScriptNumber(std::string_view token) {
  std::string text(token);
  for (char& c : text)
    if (c == ',') c = '.';  // typed numbers accept either decimal mark
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

// The tokens of one line, read from left to right. The first failure is
// kept as the line's error; every reading function returns false from then on.
class TLineReader {
 public:
  // tokens_[0] is the verb, so reading starts at index 1; ParseScript skips lines without tokens,
  // so the verb always exists.
  explicit TLineReader(std::vector<std::string_view> tokens) : tokens_(std::move(tokens)) {}

  std::string_view Verb() const { return tokens_[0]; }
  const std::optional<std::string>& Error() const { return error_; }
  // Keeps only the first message, so a later check cannot hide the reason the line failed; always
  // returns false so callers can return it directly.
  bool Fail(std::string message) {
    if (!error_) error_ = std::move(message);
    return false;
  }
  bool More() const { return next_ < tokens_.size(); }
  // missing becomes the error when no token is left; callers that test More() first pass an empty
  // message, which then can never be used.
  bool Next(std::string_view& token, const std::string& missing) {
    if (!More()) return Fail(missing);
    token = tokens_[next_++];
    return true;
  }
  bool Number(double& value, const std::string& missing) {
    std::string_view token;
    if (!Next(token, missing)) return false;
    const std::optional<double> v = corvane::Number(token);
    if (!v) return Fail(Quoted(token) + " is not a number");
    value = *v;
    return true;
  }
  // A whole number in a range.
  bool Whole(int& value, int min, int max, const std::string& what, const std::string& missing) {
    // Both ends are inclusive and the value must be whole: "3" and "3.0" give 3, "3.5" fails. The
    // range test comes before the cast, so the cast always fits in int.
    std::string_view token;
    if (!Next(token, missing)) return false;
    const std::optional<double> v = corvane::Number(token);
    if (!v || *v != std::floor(*v) || *v < min || *v > max)
      return Fail(what + ": a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                  " expected, not " + Quoted(token));
    value = static_cast<int>(*v);
    return true;
  }
  // Reads two numbers, each at most kMaxScriptCoordinate in absolute value, before narrowing them
  // to float. The error quotes tokens_[next_ - 1], the token just read.
  bool Point(TFloatPoint& p, const std::string& verb, const char* names) {
    const std::string missing = verb + " needs " + names;
    double xy[2] = {0, 0};
    for (double& v : xy) {
      if (!Number(v, missing)) return false;
      if (std::fabs(v) > kMaxScriptCoordinate)
        return Fail("coordinate " + Quoted(tokens_[next_ - 1]) + " is out of range");
    }
    p = {static_cast<float>(xy[0]), static_cast<float>(xy[1])};
    return true;
  }
  // The rest of the line: an optional button (when allowed) and modifiers.
  bool Tail(TScriptAction& a, bool buttonAllowed) {
    // Tokens may come in any order, each modifier once and at most one button: "click 5 5 right
    // shift" sets Button to kRight and Shift. Without a button token, Button keeps its default.
    bool button = false;
    while (More()) {
      const std::string_view t = tokens_[next_++];
      bool* modifier = t == "shift" ? &a.Modifiers.Shift
                       : t == "ctrl" ? &a.Modifiers.Ctrl
                       : t == "alt"  ? &a.Modifiers.Alt
                                     : nullptr;
      if (modifier) {
        if (*modifier) return Fail(Quoted(t) + " is given twice");
        *modifier = true;
        continue;
      }
      const uint8_t b = t == "left" ? kLeft : t == "right" ? kRight : t == "middle" ? kMiddle : 0;
      if (b == 0 || !buttonAllowed) return Fail("unexpected " + Quoted(t));
      if (button) return Fail("more than one button is given");
      button = true;
      a.Button = b;
    }
    return true;
  }
  // Fails on the first token left over; parsers that take the rest of the line (do, prop and
  // several answer forms) never leave one.
  bool End() { return More() ? Fail("unexpected " + Quoted(tokens_[next_])) : true; }

 private:
  std::vector<std::string_view> tokens_;
  std::size_t next_ = 1;
  std::optional<std::string> error_;
};

bool ParseMode(TLineReader& r, TScriptAction& a) {
  std::string_view name;
  if (!r.Next(name, "mode needs a tool name")) return false;
  // "cutout": the Zone mode with the cutout button down.
  a.Cutout = name == "cutout";
  // cutout is not looked up itself: it picks the entry named zone and sets Cutout.
  const TToolModeEntry* mode = ToolModeNamed(a.Cutout ? "zone" : name);
  if (!mode) return r.Fail("unknown tool " + Quoted(name));
  a.Mode = mode->Mode;
  return r.End();
}

// f1..f12
std::optional<TKey> FunctionKey(std::string_view name) {
  // Accepts f1 to f12. The length test and the ban on '0' after f rule out f0 and f01, and the
  // number must be whole in 1..12. The key counts up from TKey::F1, so F1 to F12 must be
  // consecutive in TKey.
  if (name.size() < 2 || name.size() > 3 || name[0] != 'f' || name[1] == '0') return std::nullopt;
  const std::optional<double> n = Number(name.substr(1));
  if (!n || *n < 1 || *n > 12 || *n != std::floor(*n)) return std::nullopt;
  return static_cast<TKey>(static_cast<int>(TKey::F1) + static_cast<int>(*n) - 1);
}

// Names are tried in order: the kKeys table, function keys, then any single character, where '0'
// maps to Digit0 and others go through LetterKey. A key line may carry modifiers but no button.
bool ParseKey(TLineReader& r, TScriptAction& a) {
  std::string_view name;
  if (!r.Next(name, "key needs a key name")) return false;
  bool found = false;
  for (const TNamedKey& k : kKeys)
    if (name == k.Name) {
      a.KeyKind = k.Kind;
      a.Key = k.Key;
      found = true;
    }
  if (!found) {
    if (const std::optional<TKey> f = FunctionKey(name)) {
      a.Key = *f;
      found = true;
    }
  }
  if (!found && name.size() == 1) {
    // A hotkey character; characters the drawing area does not know reach it as any other key.
    a.Key = name[0] == '0' ? TKey::Digit0 : LetterKey(name[0]);
    found = true;
  }
  if (!found) return r.Fail("unknown key " + Quoted(name));
  return r.Tail(a, false);
}

// The kSizes names are tried first and take a number in their own range; every other setting reads
// its own value form. A line that parses ends in End, so extra words fail.
bool ParseSet(TLineReader& r, TScriptAction& a) {
  std::string_view name;
  if (!r.Next(name, "set needs a name and a value")) return false;
  const std::string set = "set " + std::string(name);
  const std::string missing = set + " needs a value";
  for (const TSizeName& s : kSizes) {
    if (name != s.Name) continue;
    a.Setting = s.Setting;
    if (!r.Number(a.Number, missing)) return false;
    if (a.Number < s.Min || a.Number > s.Max) return r.Fail(set + ": a value in " + s.Range + " expected");
    return r.End();
  }
  int n = 0;
  if (name == "pad-shape" || name == "layer") {
    const bool shape = name == "pad-shape";
    a.Setting = shape ? TScriptSetting::PadShape : TScriptSetting::Layer;
    // pad-shape takes a whole 1..9, layer a whole 1..7.
    if (!r.Whole(n, 1, shape ? 9 : 7, set, missing)) return false;
    a.Number = n;
  } else if (name == "visible") {
    a.Setting = TScriptSetting::Visible;
    const std::string what = "set visible needs a layer and 0 or 1";
    int on = 0;
    // Two whole numbers: the layer 1..7, kept in Number, and 0 or 1, kept in On.
    if (!r.Whole(n, 1, 7, set, what) || !r.Whole(on, 0, 1, set, what)) return false;
    a.Number = n;
    a.On = on == 1;
  } else if (name == "grid" || name == "zoom") {
    const bool grid = name == "grid";
    a.Setting = grid ? TScriptSetting::Grid : TScriptSetting::Zoom;
    if (!r.Number(a.Number, missing)) return false;
    const double min = grid ? kMinGridMm : kMinZoomFactor, max = grid ? kMaxGridMm : kMaxZoomFactor;
    if (a.Number < min || a.Number > max)
      return r.Fail(set + ": a value in " + (grid ? "0.001..500 mm" : "0.01..5") + " expected");
  } else if (name == "bend" || name == "through-pad") {
    const bool bend = name == "bend";
    a.Setting = bend ? TScriptSetting::Bend : TScriptSetting::ThroughPad;
    // bend takes 0..kBendModeCount-1, through-pad 0 or 1; Number keeps the value and On is set
    // only for 1.
    if (!r.Whole(n, 0, bend ? kBendModeCount - 1 : 1, set, missing)) return false;
    a.Number = n;
    a.On = n == 1;
  } else if (name == "route-vias") {
    a.Setting = TScriptSetting::RouteVias;
    if (!r.Whole(n, 0, 1, set, missing)) return false;
    a.Number = n;
    a.On = n == 1;
  } else if (name == "route-layers") {
    a.Setting = TScriptSetting::RouteLayers;
    std::string_view layers;
    if (!r.Next(layers, "set route-layers needs active or both")) return false;
    if (layers != "active" && layers != "both")
      return r.Fail("set route-layers: active or both expected, not " + Quoted(layers));
    a.On = layers == "both";
  } else if (name == "rotation") {
    a.Setting = TScriptSetting::Rotation;
    if (!r.Number(a.Number, missing)) return false;
    if (a.Number < -360 || a.Number > 360) return r.Fail(set + ": a value in -360..360 expected");
  } else if (name == "unit") {
    a.Setting = TScriptSetting::Unit;
    std::string_view unit;
    if (!r.Next(unit, "set unit needs mm or mil")) return false;
    if (unit != "mm" && unit != "mil") return r.Fail("set unit: mm or mil expected, not " + Quoted(unit));
    a.On = unit == "mil";
  } else if (name == "option") {
    a.Setting = TScriptSetting::Option;
    const std::string what = "set option needs a key and 0 or 1";
    std::string_view key;
    if (!r.Next(key, what)) return false;
    if (!IsScriptOption(key)) return r.Fail("set option: unknown key " + Quoted(key));
    a.Name = std::string(key);
    int on = 0;
    if (!r.Whole(on, 0, 1, "set option " + a.Name, what)) return false;
    a.On = on == 1;
  } else if (name == "drc") {
    a.Setting = TScriptSetting::Drc;
    const std::string what = "set drc needs a rule and on, off or a limit in mm";
    std::string_view rule, value;
    if (!r.Next(rule, what) || !r.Next(value, what)) return false;
    TDrcRule parsed{};
    if (!DrcRuleFromCliName(std::string(rule), parsed)) return r.Fail("set drc: unknown rule " + Quoted(rule));
    a.Name = std::string(rule);
    // A switch is stored both as text in Value and as On. A limit is allowed only for rules that
    // have one; DrcLimitFromMm turns it into the whole number kept in Number, and Value stays
    // empty.
    if (value == "on" || value == "off") {
      a.Value = std::string(value);
      a.On = value == "on";
    } else {
      if (!DrcRuleHasLimit(parsed)) return r.Fail("set drc " + a.Name + ": on or off expected, the rule has no limit");
      const std::optional<int32_t> limit = DrcLimitFromMm(value);
      if (!limit) return r.Fail("set drc " + a.Name + ": on, off or a value in 0..99.99 mm expected, not " + Quoted(value));
      a.Number = *limit;
    }
  } else {
    return r.Fail("unknown setting " + Quoted(name));
  }
  return r.End();
}

// answer text CONTENT [height=MM] [thickness=0|1|2] [style=0|1|2]
// [mirror-h=0|1] [mirror-v=0|1] [angle=DEG] [number=0|1]: the words before
// the first KEY=VALUE are the text, joined by single blanks.
bool ParseTextAnswer(TLineReader& r, TScriptAction& a) {
  const std::string missing = "answer text needs the text";
  std::string text;
  bool options = false;
  // "answer text R 1 height=1.5 angle=90" gives the text "R 1", Height 150 and Angle 90. A token
  // with '=' but an unknown key belongs to the text; a plain word after the first option fails.
  // Options may repeat and the last wins; each also sets its Given flag.
  while (r.More()) {
    std::string_view token;
    // Cannot fail, since More() was checked.
    r.Next(token, missing);
    const std::size_t eq = token.find('=');
    const std::string_view key = eq == std::string_view::npos ? token : token.substr(0, eq);
    const bool option = eq != std::string_view::npos &&
                        (key == "height" || key == "thickness" || key == "style" || key == "mirror-h" ||
                         key == "mirror-v" || key == "angle" || key == "number");
    if (!option) {
      if (options) return r.Fail("answer text: unexpected " + Quoted(token) + " after the options");
      text += (text.empty() ? "" : " ") + std::string(token);
      continue;
    }
    options = true;
    const std::string_view value = token.substr(eq + 1);
    const std::optional<double> v = corvane::Number(value);
    const std::string what = "answer text " + std::string(key);
    if (!v) return r.Fail(what + ": " + Quoted(value) + " is not a number");
    // Checks a whole number in min..max, stores it and marks the option as given.
    const auto whole = [&](int min, int max, int32_t& out, bool& given) {
      if (*v != std::floor(*v) || *v < min || *v > max)
        return r.Fail(what + ": a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                      " expected, not " + Quoted(value));
      out = static_cast<int32_t>(*v);
      given = true;
      return true;
    };
    int32_t flag = 0;
    bool ok = true;
    if (key == "height") {
      if (*v < 0.1 || *v > 99.99) return r.Fail(what + ": a value in 0.1..99.99 mm expected");
      // Kept in hundredths of a millimetre, rounded to the nearest: 1.234 mm gives 123.
      a.Text.Height = static_cast<int32_t>(std::lround(*v * 100.0));
      a.Given.Height = true;
    } else if (key == "thickness") {
      ok = whole(0, 2, a.Text.Weight, a.Given.Thickness);
    } else if (key == "style") {
      ok = whole(0, 2, a.Text.Style, a.Given.Style);
    } else if (key == "angle") {
      ok = whole(0, 359, a.Text.Angle, a.Given.Angle);
    } else if (key == "mirror-h") {
      ok = whole(0, 1, flag, a.Given.MirrorH);
      a.Text.MirrorH = flag == 1;
    } else if (key == "mirror-v") {
      ok = whole(0, 1, flag, a.Given.MirrorV);
      a.Text.MirrorV = flag == 1;
    } else {
      ok = whole(0, 1, flag, a.Given.Number);
      a.Text.AddNumber = flag == 1;
    }
    if (!ok) return false;
  }
  // Checked after all options: the joined text must be non-empty and at most kMaxTextChars bytes,
  // blanks included.
  if (text.empty()) return r.Fail(missing);
  if (text.size() > kMaxTextChars)
    return r.Fail("answer text: at most " + std::to_string(kMaxTextChars) + " characters");
  a.Text.Text = text;
  return true;
}

// The name must be one of kFields; the value may be any number, with no range checked here.
bool ParseField(TLineReader& r, TScriptAction& a) {
  std::string_view name;
  if (!r.Next(name, "field needs a name and a value")) return false;
  bool found = false;
  for (const TFieldName& f : kFields)
    if (name == f.Name) {
      a.Field = f.Field;
      found = true;
    }
  if (!found)
    return r.Fail("unknown field " + Quoted(name) + " (breite, aussen, innen, smdx, smdy or freistanz)");
  a.Name = std::string(name);
  return r.Number(a.Number, "field " + a.Name + " needs a value") && r.End();
}

// Only choose needs more: a whole item number from 1 to 1000000. Add and remove take nothing after
// the list name.
bool ParsePreset(TLineReader& r, TScriptAction& a) {
  std::string_view op, list;
  const std::string usage = "preset needs add, remove or choose and track, pad or smd";
  if (!r.Next(op, usage)) return false;
  if (op == "add")
    a.PresetOp = TScriptPresetOp::Add;
  else if (op == "remove")
    a.PresetOp = TScriptPresetOp::Remove;
  else if (op == "choose")
    a.PresetOp = TScriptPresetOp::Choose;
  else
    return r.Fail("preset: add, remove or choose expected, not " + Quoted(op));
  if (!r.Next(list, usage)) return false;
  bool found = false;
  for (const TPresetName& p : kPresetLists)
    if (list == p.Name) {
      a.PresetKind = p.Kind;
      found = true;
    }
  if (!found) return r.Fail("preset: track, pad or smd expected, not " + Quoted(list));
  if (a.PresetOp == TScriptPresetOp::Choose) {
    int n = 0;
    if (!r.Whole(n, 1, 1000000, "preset choose", "preset choose needs the item number")) return false;
    a.Number = n;
  }
  return r.End();
}

// After the fixed words, a shape dialog name is tried, then tile or row, name and menu. The shape,
// tile and row forms collect all remaining words and leave their checks to ParseShapeValues and
// ParseTileAnswer, whose message becomes the line's error.
bool ParseAnswer(TLineReader& r, TScriptAction& a) {
  std::string_view what;
  if (!r.Next(what, "answer needs yes, no, ok, cancel, text CONTENT or menu COMMAND")) return false;
  if (what == "yes") {
    a.Answer = TScriptAnswer::Yes;
  } else if (what == "no") {
    a.Answer = TScriptAnswer::No;
  } else if (what == "ok") {
    a.Answer = TScriptAnswer::Ok;
  } else if (what == "cancel") {
    a.Answer = TScriptAnswer::Cancel;
  } else if (what == "text") {
    a.Answer = TScriptAnswer::Text;
    return ParseTextAnswer(r, a);
  } else if (const std::optional<TShapeDialog> dialog = ShapeDialogNamed(what)) {
    a.Answer = TScriptAnswer::Shape;
    a.ShapeDialog = *dialog;
    std::vector<std::string_view> words;
    for (std::string_view word; r.More() && r.Next(word, "");) words.push_back(word);
    if (const std::optional<std::string> error = ParseShapeValues(*dialog, words, a.ShapeValues))
      return r.Fail(*error);
  } else if (what == "tile" || what == "row") {
    a.Answer = TScriptAnswer::Tile;
    std::vector<std::string_view> words;
    for (std::string_view word; r.More() && r.Next(word, "");) words.push_back(word);
    if (const std::optional<std::string> error = ParseTileAnswer(what == "row", words, a.Tile)) return r.Fail(*error);
  } else if (what == "name") {
    // The words as typed, joined by single blanks; none clears the names.
    a.Answer = TScriptAnswer::Name;
    for (std::string_view word; r.More() && r.Next(word, "");)
      a.Value += (a.Value.empty() ? "" : " ") + std::string(word);
  } else if (what == "menu") {
    a.Answer = TScriptAnswer::Menu;
    std::string_view command;
    if (!r.Next(command, "answer menu needs a command")) return false;
    a.Name = std::string(command);
    // A command with arguments (select-name NAME), words joined by single blanks.
    for (std::string_view word; r.More() && r.Next(word, "");) a.Name += " " + std::string(word);
  } else {
    return r.Fail("answer: yes, no, ok, cancel, text CONTENT or menu COMMAND expected, not " + Quoted(what));
  }
  return r.End();
}

// A control of the properties panel by its name.
bool ParseControlName(TLineReader& r, TScriptAction& a, const std::string& verb) {
  std::string_view name;
  if (!r.Next(name, verb + " needs the name of a control of the properties panel")) return false;
  // The name must be known to FindPropertyControl when the script is read, so a misspelled control
  // fails before any action runs.
  if (!FindPropertyControl(std::string(name)))
    return r.Fail(verb + ": unknown control " + Quoted(name) + " of the properties panel");
  a.Name = std::string(name);
  return true;
}

// Everything after the control name, at least one word, is the value, joined by single blanks; the
// line is used up, so no End check is needed.
bool ParseProp(TLineReader& r, TScriptAction& a) {
  if (!ParseControlName(r, a, "prop")) return false;
  std::string_view word;
  if (!r.Next(word, "prop " + a.Name + " needs a value")) return false;
  a.Value = std::string(word);
  while (r.More() && r.Next(word, "")) a.Value += " " + std::string(word);
  return true;
}

// measure, drc and prop return at once; the other four forms share the End check at the bottom.
bool ParsePrint(TLineReader& r, TScriptAction& a) {
  std::string_view what;
  if (!r.Next(what, "print needs selection, undo, status, sizes, measure, drc or prop NAME")) return false;
  if (what == "measure") {
    a.Print = TScriptPrint::Measure;
    return r.End();
  }
  if (what == "prop") {
    a.Print = TScriptPrint::Prop;
    return ParseControlName(r, a, "print prop") && r.End();
  }
  if (what == "drc") {
    a.Print = TScriptPrint::Drc;
    return r.End();
  }
  if (what == "selection")
    a.Print = TScriptPrint::Selection;
  else if (what == "undo")
    a.Print = TScriptPrint::Undo;
  else if (what == "status")
    a.Print = TScriptPrint::Status;
  else if (what == "sizes")
    a.Print = TScriptPrint::Sizes;
  else
    return r.Fail("print: selection, undo, status, sizes, measure, drc or prop expected, not " + Quoted(what));
  return r.End();
}

// Dispatches on the verb. press, release, click and drag accept a button, while move and dblclick
// accept only modifiers. drag reads its start into Point and its end into To. do takes any command
// name, unchecked here, and keeps the rest as Value.
bool ParseLine(TLineReader& r, TScriptAction& a) {
  const std::string_view verb = r.Verb();
  const std::string v(verb);
  if (verb == "mode") {
    a.Verb = TScriptVerb::Mode;
    return ParseMode(r, a);
  }
  if (verb == "press" || verb == "release" || verb == "click") {
    a.Verb = verb == "press" ? TScriptVerb::Press : verb == "release" ? TScriptVerb::Release : TScriptVerb::Click;
    return r.Point(a.Point, v, "X and Y") && r.Tail(a, true);
  }
  if (verb == "move" || verb == "dblclick") {
    a.Verb = verb == "move" ? TScriptVerb::Move : TScriptVerb::DoubleClick;
    return r.Point(a.Point, v, "X and Y") && r.Tail(a, false);
  }
  if (verb == "drag") {
    a.Verb = TScriptVerb::Drag;
    return r.Point(a.Point, v, "X1 Y1 X2 Y2") && r.Point(a.To, v, "X1 Y1 X2 Y2") && r.Tail(a, true);
  }
  if (verb == "key") {
    a.Verb = TScriptVerb::Key;
    return ParseKey(r, a);
  }
  if (verb == "do") {
    a.Verb = TScriptVerb::Do;
    std::string_view command;
    if (!r.Next(command, "do needs a command name")) return false;
    a.Name = std::string(command);
    // Commands with arguments (set-layer L, select-name NAME, drop-macro
    // FILE X Y) get them as written, words joined by single blanks.
    std::string_view word;
    while (r.More() && r.Next(word, "")) a.Value += (a.Value.empty() ? "" : " ") + std::string(word);
    return true;
  }
  if (verb == "set") {
    a.Verb = TScriptVerb::Set;
    return ParseSet(r, a);
  }
  if (verb == "answer") {
    a.Verb = TScriptVerb::Answer;
    return ParseAnswer(r, a);
  }
  if (verb == "print") {
    a.Verb = TScriptVerb::Print;
    return ParsePrint(r, a);
  }
  if (verb == "field") {
    a.Verb = TScriptVerb::Field;
    return ParseField(r, a);
  }
  if (verb == "preset") {
    a.Verb = TScriptVerb::Preset;
    return ParsePreset(r, a);
  }
  if (verb == "prop") {
    a.Verb = TScriptVerb::Prop;
    return ParseProp(r, a);
  }
  return r.Fail("unknown action " + Quoted(verb));
}

// Follows the buttons held: a button goes down only when it is up and up only
// when it is down; a click, double click or drag presses and releases its own.
// Returns the reason when the action does not fit.
std::optional<std::string> CheckButtons(const TScriptAction& a, uint8_t& held) {
  // A double click always uses the left button. After press 0 0 sets kLeft, a click 1 1 fails with
  // "the left button is already down" until release 0 0 clears it. Click, double click and drag
  // only test the bit; other verbs pass.
  const uint8_t b = a.Verb == TScriptVerb::DoubleClick ? kLeft : a.Button;
  const std::string name = std::string("the ") + ButtonName(b) + " button";
  switch (a.Verb) {
    case TScriptVerb::Press:
    case TScriptVerb::Click:
    case TScriptVerb::DoubleClick:
    case TScriptVerb::Drag:
      if (held & b) return name + " is already down";
      if (a.Verb == TScriptVerb::Press) held |= b;
      break;
    case TScriptVerb::Release:
      if (!(held & b)) return name + " is not down";
      held &= static_cast<uint8_t>(~b);
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace

// Exact, case-sensitive match against kOptionKeys.
bool IsScriptOption(std::string_view key) {
  for (const char* k : kOptionKeys)
    if (key == k) return true;
  return false;
}

// Line numbers are 1-based positions in lines, blank and comment lines included, so they match the
// input. held carries over from line to line. On the first error the action list is cleared, so
// callers get either every action or only the error. An empty or comment-only script gives no
// actions and no error.
TScript ParseScript(const std::vector<std::string>& lines) {
  TScript script;
  uint8_t held = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    std::vector<std::string_view> tokens = Tokens(lines[i]);
    if (tokens.empty()) continue;
    TLineReader reader(std::move(tokens));
    TScriptAction a;
    a.Line = number;
    std::optional<std::string> error;
    if (!ParseLine(reader, a))
      error = reader.Error();
    else
      error = CheckButtons(a, held);
    if (error) {
      script.Error = TScriptError{number, *error};
      script.Actions.clear();
      return script;
    }
    script.Actions.push_back(std::move(a));
  }
  return script;
}

}  // namespace corvane
