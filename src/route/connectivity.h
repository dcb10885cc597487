#pragma once
// TCopperNets: the connected sets of the continuity flood for a whole board
// at once. Every element gets a net number; two elements carry the same
// number exactly when a flood from either reaches the other. A keep-out
// never conducts and is a net of its own.
//
// The relation is the flood's step (TFloodSession::Touches: compatible
// layers, meeting bounds and outline regions, spokes by partner) together
// with the ground plane (plane members in one white area of a layer's mask).
// Both are symmetric between elements that conduct, so a union-find over all
// pairs whose bounds meet gives the flood's sets. Pairs are looked at in
// the order of a grid over the bounds; a pair already joined needs no region
// test, and an element's outline regions are dropped once all its pairs are
// done, so that only a band of the board holds regions at a time.
// The flood's switch for the design rule check (skipping elements with
// hits) is off here, as in every flood that labels nets.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/board.h"
#include "core/layers.h"

namespace corvane {

class TCopperNets {
 public:
  // Labels the board as it is (it is not kept). `maxVisits` bounds the
  // candidate pairs looked at: past it the labelling stops and Complete()
  // is false (elements on top of each other by the thousand).
  TCopperNets(const TPlatine& board, const TLayerState& planes,
              std::size_t maxVisits = std::numeric_limits<std::size_t>::max());

  // Whether every element is labelled; otherwise the nets mean nothing.
  bool Complete() const { return complete_; }
  std::size_t size() const { return net_.size(); }
  // The net number of the element at a list position: 0, 1, ... in list
  // order of the nets' first members.
  int32_t Net(std::size_t e) const { return net_[e]; }
  bool Same(std::size_t a, std::size_t b) const { return net_[a] == net_[b]; }
  // The members of e's net as flags per list position, as a flood from e
  // gives them.
  std::vector<uint8_t> Members(std::size_t e) const;
  // Candidate pairs looked at, and how many of them needed the region test.
  std::size_t Visits() const { return visits_; }
  std::size_t RegionTests() const { return regionTests_; }
  // Whole-board plane masks built.
  int MaskBuilds() const { return maskBuilds_; }

 private:
  std::vector<int32_t> net_;
  bool complete_ = true;
  std::size_t visits_ = 0;
  std::size_t regionTests_ = 0;
  int maskBuilds_ = 0;
};

// A hash of everything the nets depend on: every element's identity, kind,
// layers, geometry, clearance and switches, the board's size and the layer
// state. Labels made for one fingerprint serve as long as it stays (a Test
// click after another, with no edit between).
uint64_t CopperFingerprint(const TPlatine& board, const TLayerState& planes);

}  // namespace corvane
