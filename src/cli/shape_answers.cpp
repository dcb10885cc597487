/*
 * Turns the KEY=VALUE words of an `answer polygon|spiral|wizard` line into checked numbers, then
 * writes them into the dialog parameters. A table gives, for each dialog, every key's range,
 * whether it must be whole and, for keys that take words, the accepted words. ParseShapeValues
 * checks each word against that table and stores a number, or the word's index. ApplyShapeValues
 * then copies only the keys present into the polygon or spiral page or into the footprint wizard,
 * leaving the rest as they were. Apply checks nothing itself; the ranges are enforced only in
 * ParseShapeValues.
 */
#include "cli/shape_answers.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "cli/edit_script.h"

namespace corvane {

namespace {

// A field of a dialog: its key, range and whether it takes whole numbers.
// Keys with words instead of numbers list them; the value is the index.
struct TShapeField {
  TShapeDialog Dialog;
  const char* Key;
  double Min;
  double Max;
  bool Whole;
  // Empty for numeric keys; a non-empty list makes the key take words, and Min and Max are then
  // never consulted.
  std::span<const char* const> Words;
};

// The order is the stored value: type=quad gives 2, pads=smd gives 1, which ApplyShapeValues turns
// into Smd = true.
constexpr const char* kTypeWords[] = {"sip", "dip", "quad", "circle", "circle2"};
constexpr const char* kPadWords[] = {"tht", "smd"};

// A key may appear under several dialogs ("width"), so lookups match dialog and key together.
constexpr TShapeField kFields[] = {
    {TShapeDialog::Polygon, "corners", 1, 99, true, {}},
    {TShapeDialog::Polygon, "radius", 1, 149.9, false, {}},
    {TShapeDialog::Polygon, "width", 0, 99.99, false, {}},
    {TShapeDialog::Polygon, "offset", -180, 180, false, {}},
    {TShapeDialog::Polygon, "fill", 0, 1, true, {}},
    {TShapeDialog::Spiral, "start", 0.1, 149.9, false, {}},
    {TShapeDialog::Spiral, "distance", 0.1, 99.9, false, {}},
    {TShapeDialog::Spiral, "width", 0, 99.99, false, {}},
    {TShapeDialog::Spiral, "turns", 1, 99.9, false, {}},
    {TShapeDialog::Wizard, "type", 0, 4, true, kTypeWords},
    {TShapeDialog::Wizard, "pads", 0, 1, true, kPadWords},
    {TShapeDialog::Wizard, "outer", 0, 99.9, false, {}},
    {TShapeDialog::Wizard, "drill", 0, 99.9, false, {}},
    {TShapeDialog::Wizard, "smdx", 0, 99.9, false, {}},
    {TShapeDialog::Wizard, "smdy", 0, 99.9, false, {}},
    {TShapeDialog::Wizard, "d", 0, 499.99, false, {}},
    {TShapeDialog::Wizard, "x", 0, 99.99, false, {}},
    {TShapeDialog::Wizard, "y", 0, 99.99, false, {}},
    {TShapeDialog::Wizard, "h", 1, 99, true, {}},
    {TShapeDialog::Wizard, "v", 1, 99, true, {}},
};

const char* DialogWord(TShapeDialog dialog) {
  switch (dialog) {
    case TShapeDialog::Polygon: return "polygon";
    case TShapeDialog::Spiral: return "spiral";
    case TShapeDialog::Wizard: return "wizard";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

// Range bounds for messages: %g prints 149.9 as "149.9", 99 as "99", -180 as "-180".
std::string Shown(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// Returns the first match; parsed lists hold each key once, because repeats are rejected.
std::optional<double> Find(const std::vector<TShapeValue>& values, std::string_view key) {
  for (const TShapeValue& v : values)
    if (v.Key == key) return v.Value;
  return std::nullopt;
}

void Take(const std::vector<TShapeValue>& values, std::string_view key, double& field) {
  if (const std::optional<double> v = Find(values, key)) field = *v;
}

void Take(const std::vector<TShapeValue>& values, std::string_view key, int& field) {
  if (const std::optional<double> v = Find(values, key)) field = static_cast<int>(*v);
}

}  // namespace

std::optional<TShapeDialog> ShapeDialogNamed(std::string_view word) {
  for (TShapeDialog d : {TShapeDialog::Polygon, TShapeDialog::Spiral, TShapeDialog::Wizard})
    if (word == DialogWord(d)) return d;
  return std::nullopt;
}

std::optional<std::string> ParseShapeValues(TShapeDialog dialog, const std::vector<std::string_view>& words,
                                            std::vector<TShapeValue>& values) {
  // The prefix of every message, e.g. "answer polygon".
  const std::string what = std::string("answer ") + DialogWord(dialog);
  values.clear();
  for (std::string_view word : words) {
    // Without '=' the whole word becomes the key, so a bare "fill" still reaches the check below
    // and is reported as unexpected.
    const std::size_t eq = word.find('=');
    const std::string_view key = word.substr(0, eq);
    const TShapeField* field = nullptr;
    for (const TShapeField& f : kFields)
      if (f.Dialog == dialog && key == f.Key) field = &f;
    if (eq == std::string_view::npos || !field) return what + ": unexpected \"" + std::string(word) + "\"";
    // Compared with the values stored so far: "radius=2 radius=3" fails at the second word.
    if (Find(values, key)) return what + ": " + std::string(key) + " is given twice";
    // Everything after the first '=' is the value text; the npos case has already returned.
    const std::string_view text = word.substr(eq + 1);
    std::optional<double> v;
    if (!field->Words.empty()) {
      std::string list;
      // Builds "sip|dip|quad|circle|circle2" for the message while recording the index of a match.
      for (std::size_t i = 0; i < field->Words.size(); ++i) {
        if (text == field->Words[i]) v = static_cast<double>(i);
        list += (i ? "|" : "") + std::string(field->Words[i]);
      }
      if (!v) return what + " " + std::string(key) + ": " + list + " expected, not \"" + std::string(text) + "\"";
    } else {
      v = ScriptNumber(text);
      // An unreadable number, one out of range or a fraction for a whole field fails: corners=2.5
      // gives "answer polygon corners: a whole number in 1..99 expected, not "2.5"".
      const bool fits = v && *v >= field->Min && *v <= field->Max && (!field->Whole || *v == std::floor(*v));
      if (!fits)
        return what + " " + std::string(key) + ": " + (field->Whole ? "a whole number" : "a value") + " in " +
               Shown(field->Min) + ".." + Shown(field->Max) + " expected, not \"" + std::string(text) + "\"";
    }
    values.push_back({std::string(key), *v});
  }
  return std::nullopt;
}

// Any page other than Polygon receives the spiral values.
void ApplyShapeValues(const std::vector<TShapeValue>& values, TSpecialFormParams& form) {
  // The keys of the two pages differ except "width": the caller applies the
  // values of one answer, which names its page.
  if (form.Page == TSpecialFormPage::Polygon) {
    TPolygonParams& p = form.Polygon;
    Take(values, "corners", p.Corners);
    Take(values, "radius", p.Radius);
    Take(values, "width", p.Width);
    Take(values, "offset", p.Offset);
    // Stored as 0 or 1; any nonzero value sets the fill.
    if (const std::optional<double> fill = Find(values, "fill")) p.Fill = *fill != 0;
  } else {
    TSpiralParams& s = form.Spiral;
    Take(values, "start", s.Start);
    Take(values, "distance", s.Distance);
    Take(values, "width", s.Width);
    Take(values, "turns", s.Turns);
  }
}

void ApplyShapeValues(const std::vector<TShapeValue>& values, TFootprintParams& wizard) {
  // The word index is cast straight to the enum; only parsing keeps it within 0..4.
  if (const std::optional<double> type = Find(values, "type")) wizard.Type = static_cast<TFootprintType>(*type);
  if (const std::optional<double> pads = Find(values, "pads")) wizard.Smd = *pads != 0;
  Take(values, "outer", wizard.Outer);
  Take(values, "drill", wizard.Drill);
  Take(values, "smdx", wizard.SmdX);
  Take(values, "smdy", wizard.SmdY);
  Take(values, "d", wizard.D);
  Take(values, "x", wizard.X);
  Take(values, "y", wizard.Y);
  // Horizontal and vertical counts, truncated to int; parsing required whole values from 1 to 99.
  Take(values, "h", wizard.Horizontal);
  Take(values, "v", wizard.Vertical);
}

}  // namespace corvane
