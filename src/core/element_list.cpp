/*
 * Implements ElementList: owned elements in a vector of unique_ptr, a lazily built map from
 * identity to position, and a revision number. Every change of order or membership calls Changed,
 * which invalidates the map and draws a fresh revision from one process-wide counter; Add instead
 * extends a valid map with its new entry. Lookups rebuild the map when it is invalid, and once
 * more when the cached position holds a different identity.
 */
#include "core/element_list.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace corvane {

uint64_t ElementList::NextRevision() {
  // Starts at 1 and only increases; relaxed order is enough because only uniqueness of the numbers
  // matters.
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// revision_ is missing from this initializer list, so its default initializer gives this list a
// fresh number; Changed gives the source one too.
ElementList::ElementList(ElementList&& other) noexcept
    : items_(std::move(other.items_)), index_(std::move(other.index_)), index_valid_(other.index_valid_) {
  other.Changed();
}

ElementList& ElementList::operator=(ElementList&& other) noexcept {
  items_ = std::move(other.items_);
  index_ = std::move(other.index_);
  index_valid_ = other.index_valid_;
  revision_ = NextRevision();
  // Leaves the source empty, with no stale entries in its map.
  other.items_.clear();
  other.index_.clear();
  other.Changed();
  return *this;
}

TObjekt& ElementList::Add(TObjekt element) {
  return Add(std::make_unique<TObjekt>(std::move(element)));
}

TObjekt& ElementList::Add(std::unique_ptr<TObjekt> element) {
  items_.push_back(std::move(element));
  // The new element sits at the last position, so a valid map can be extended instead of
  // invalidated.
  if (index_valid_) index_.emplace(items_.back()->Id(), static_cast<long>(items_.size() - 1));
  revision_ = NextRevision();
  return *items_.back();
}

TObjekt& ElementList::Insert(std::size_t index, std::unique_ptr<TObjekt> element) {
  // An index past the end appends: Insert(99, e) on three elements puts e at 3.
  index = std::min(index, items_.size());
  auto it = items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
  Changed();
  return **it;
}

// No bounds check; the index must be below size().
std::unique_ptr<TObjekt> ElementList::Take(std::size_t index) {
  std::unique_ptr<TObjekt> e = std::move(items_[index]);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
  return e;
}

void ElementList::Erase(std::size_t index) { Take(index); }

// Positions are ascending and refer to the list before TakeIf. Example: a b c d minus b (1) and d
// (3) leaves a c; the merge copies a, puts b at 1, copies c, puts d at 3. Once the kept elements
// run out, the remaining taken ones are appended.
void ElementList::PutBack(TTaken taken) {
  if (taken.empty()) return;
  Storage merged;
  merged.reserve(items_.size() + taken.size());
  std::size_t rest = 0;
  for (auto& [position, element] : taken) {
    while (merged.size() < position && rest < items_.size()) merged.push_back(std::move(items_[rest++]));
    merged.push_back(std::move(element));
  }
  while (rest < items_.size()) merged.push_back(std::move(items_[rest++]));
  items_ = std::move(merged);
  Changed();
}

// Equal or out-of-range indices are ignored. Example: a b c d e, Move(1, 3) rotates b past c and d
// to give a c d b e; Move(3, 1) gives a d b c e.
void ElementList::Move(std::size_t from, std::size_t to) {
  if (from == to || from >= items_.size() || to >= items_.size()) return;
  auto first = items_.begin();
  if (from < to)
    std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                first + static_cast<std::ptrdiff_t>(to) + 1);
  else
    std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                first + static_cast<std::ptrdiff_t>(from) + 1);
  Changed();
}

void ElementList::Swap(std::size_t a, std::size_t b) {
  // No bounds check; both indices must be below size().
  std::swap(items_[a], items_[b]);
  Changed();
}

void ElementList::Clear() {
  items_.clear();
  index_.clear();
  Changed();
}

// Const so that lookups can call it; the map and its flag are mutable.
void ElementList::RebuildIndex() const {
  index_.clear();
  index_.reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i]->Id(), static_cast<long>(i));
  index_valid_ = true;
}

long ElementList::IndexOf(ObjRef ref) const {
  // kNoRef is never in the map.
  if (ref == kNoRef) return -1;
  if (!index_valid_) RebuildIndex();
  auto it = index_.find(ref);
  if (it == index_.end()) return -1;
  // An element moved-assigned in place changes identity behind the cache's back.
  if (items_[static_cast<std::size_t>(it->second)]->Id() != ref) {
    RebuildIndex();
    it = index_.find(ref);
    if (it == index_.end()) return -1;
  }
  return it->second;
}

TObjekt* ElementList::Find(ObjRef ref) {
  long i = IndexOf(ref);
  // nullptr also for a reference to an element that has left this list.
  return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

const TObjekt* ElementList::Find(ObjRef ref) const {
  long i = IndexOf(ref);
  return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

}  // namespace corvane
