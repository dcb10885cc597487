/*
 * Builds the macro library tree from the file system and maps between node paths, nodes, files and
 * names. ScanFolder recurses through folders, keeping the canonical folders already seen, and
 * sorts each level once it is read. Node paths are index lists walked level by level by
 * MacroNodeAt and MacroNodeFile; FindMacroNode searches depth first by lower-cased name.
 */
#include "edit/macro_tree.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

#include "io/macro_file.h"
#include "io/settings.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool AlphabeticalBefore(const TMacroNode& a, const TMacroNode& b) {
  const std::string la = Lower(a.Name), lb = Lower(b.Name);
  // Names equal in lower case fall back to case-sensitive order, so "Abc" sorts before "abc" and
  // the order stays strict.
  return la != lb ? la < lb : a.Name < b.Name;
}

// `visited` holds the canonical folders already scanned, so links that lead
// back up the tree cannot make the scan endless.
void ScanFolder(const fs::path& folder, TMacroTree& nodes, std::set<fs::path>& visited) {
  std::error_code ec;
  const fs::path canonical = fs::canonical(folder, ec);
  // A folder whose canonical path fails or was already visited is not scanned.
  if (ec || !visited.insert(canonical).second) return;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  // Incrementing with an error code avoids throwing; an error ends this level.
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path& entry = it->path();
    const std::string name = entry.filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code kind;
    if (it->is_directory(kind)) {
      TMacroNode node;
      node.Name = name;
      node.Folder = true;
      ScanFolder(entry, node.Children, visited);
      nodes.push_back(std::move(node));
    } else if (!kind && Lower(entry.extension().string()) == kMacroExtension) {
      nodes.push_back(TMacroNode{name, false, {}});
    }
  }
  std::sort(nodes.begin(), nodes.end(), AlphabeticalBefore);
}

bool Find(const TMacroTree& nodes, const std::string& name, TMacroNodePath& path) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    path.push_back(i);
    // `name` is already lower case; the index stays on a hit and is popped on a miss, so the path
    // leads to the first match.
    if (Lower(nodes[i].Name) == name || Find(nodes[i].Children, name, path)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace

fs::path MacroRootFolder(const std::string& setting, const fs::path& programFolder,
                         const std::vector<fs::path>& shipped) {
  std::error_code ec;
  if (!setting.empty() && fs::is_directory(setting, ec)) return setting;
  const fs::path fallback = programFolder / kMacroFolderName;
  if (fs::is_directory(fallback, ec)) return fallback;
  for (const fs::path& library : shipped)
    if (!library.empty() && fs::is_directory(library, ec)) return library;
  // The fallback is returned even when it does not exist, so the caller still gets a path.
  return fallback;
}

TMacroTree BuildMacroTree(const fs::path& root) {
  TMacroTree tree;
  std::set<fs::path> visited;
  ScanFolder(root, tree, visited);
  return tree;
}

const TMacroNode* MacroNodeAt(const TMacroTree& tree, const TMacroNodePath& path) {
  const TMacroTree* level = &tree;
  const TMacroNode* node = nullptr;
  for (std::size_t i : path) {
    if (i >= level->size()) return nullptr;
    node = &(*level)[i];
    level = &node->Children;
  }
  return node;
}

fs::path MacroNodeFile(const fs::path& root, const TMacroTree& tree, const TMacroNodePath& path) {
  fs::path file = root;
  const TMacroTree* level = &tree;
  for (std::size_t i : path) {
    if (i >= level->size()) return {};
    file /= (*level)[i].Name;
    level = &(*level)[i].Children;
  }
  // An empty path names no node, so it gives an empty path, not the root.
  return path.empty() ? fs::path() : file;
}

std::optional<TMacroNodePath> FindMacroNode(const TMacroTree& tree, const fs::path& file) {
  TMacroNodePath path;
  if (Find(tree, Lower(file.filename().string()), path)) return path;
  return std::nullopt;
}

}  // namespace corvane
