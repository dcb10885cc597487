/*
 * Turns a command name into a TTransformCommand by trying three matchers in order: exact names
 * without arguments, the align names AlignFromCommand accepts, and names that carry an argument (a
 * set-layer digit or a select-name text). The first match wins. A name none of them accepts, or
 * one whose argument is malformed, gives nullopt.
 */
#include "edit/transform_command_names.h"

#include <utility>

#include "core/layers.h"

namespace corvane {

namespace {

std::optional<TTransformKind> PlainKind(const std::string& name) {
  static const std::pair<const char*, TTransformKind> kNames[] = {
      {"rotate", TTransformKind::Rotate},
      {"mirror-h", TTransformKind::MirrorHorizontal},
      {"mirror-horizontal", TTransformKind::MirrorHorizontal},
      {"mirror-v", TTransformKind::MirrorVertical},
      {"mirror-vertical", TTransformKind::MirrorVertical},
      {"snap-to-grid", TTransformKind::SnapToGrid},
      {"group", TTransformKind::BuildGroup},
      {"build-group", TTransformKind::BuildGroup},
      {"ungroup", TTransformKind::SplitGroup},
      {"split-group", TTransformKind::SplitGroup},
      {"change-side", TTransformKind::ChangeBoardSide},
      {"change-board-side", TTransformKind::ChangeBoardSide},
  };
  // The comparison is exact and case-sensitive; several spellings map to the same kind.
  for (const auto& [text, kind] : kNames)
    if (name == text) return kind;
  return std::nullopt;
}

// A layer number 1..7 written as one digit.
std::optional<int> LayerDigit(const std::string& text) {
  // The argument must be exactly one character. text[0] - '0' turns a digit into its value, and
  // IsValidLayer decides which values pass.
  if (text.size() != 1 || !IsValidLayer(text[0] - '0')) return std::nullopt;
  return text[0] - '0';
}

std::optional<TTransformCommand> WithArgument(const std::string& name) {
  TTransformCommand c;
  for (const char* prefix : {"set-layer ", "set-layer-"}) {
    const std::string p(prefix);
    // rfind at position 0 succeeds only when the name begins with the prefix.
    if (name.rfind(p, 0) != 0) continue;
    const std::optional<int> layer = LayerDigit(name.substr(p.size()));
    // A set-layer prefix with a bad argument fails at once; for example, "set-layer 12" has two
    // characters after the prefix.
    if (!layer) return std::nullopt;
    c.Kind = TTransformKind::SetLayer;
    c.Layer = *layer;
    return c;
  }
  const std::string select = "select-name ";
  // The name must be longer than the prefix, so the stored Name is never empty. Everything after
  // the single blank is kept, further blanks included.
  if (name.rfind(select, 0) == 0 && name.size() > select.size()) {
    c.Kind = TTransformKind::SelectName;
    c.Name = name.substr(select.size());
    return c;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TTransformCommand> ParseTransformCommand(const std::string& name) {
  if (const std::optional<TTransformKind> kind = PlainKind(name)) {
    TTransformCommand c;
    c.Kind = *kind;
    return c;
  }
  if (const std::optional<TAlign> align = AlignFromCommand(name)) {
    TTransformCommand c;
    c.Kind = TTransformKind::Align;
    c.Align = *align;
    return c;
  }
  return WithArgument(name);
}

}  // namespace corvane
