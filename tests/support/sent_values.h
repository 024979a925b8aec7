// Fills the value store the way a host does: through the entries of an update request.
#pragma once

#include <string>
#include <vector>

namespace kvw1z {

struct Place {
  int kw = 0;
  int row = 1;
  int subRow = 1;
  int column = 0;
};

inline Place At(int kw, int row = 1, int subRow = 1, int column = 0) {
  return {kw, row, subRow, column};
}

// An entry: {107, "130692544"}, or with a specifier, {"12729(1)", "500"}.
struct Sent {
  enum class Kind { kEntry, kInserted, kStored, kMarked, kQueried };

  Sent(int kw, const char* text) : specifier(std::to_string(kw)), text(text) {}
  Sent(const char* specifier, const char* text) : specifier(specifier), text(text) {}
  Sent(Kind kind, Place place) : kind(kind), place(place) {}

  Kind kind = Kind::kEntry;
  std::string specifier;
  std::string text;
  Place place;
  std::string companion;
};

// An entry with `insert`: it opens a new row, or a new sub-row.
Sent New(int kw, const char* text);
Sent New(const char* specifier, const char* text);

// What no request can send, but a member's records can hold. These take effect after the entries.
Sent Stored(Place place, const char* text, const char* companion = "");
Sent Marked(Place place);
Sent Queried(Place place);

// Makes these the values of a head who is alone in the family. The test fails when an entry is
// refused or leaves its keyword without a value, so that no case passes for want of its data.
void FillStore(const std::vector<Sent>& values);

// Whether `last` adds a value when it follows these entries, all of which must be stored. The test
// fails unless the response names `last` when it adds none, and holds nothing else.
bool IsTakenAfter(std::vector<Sent> entries, const Sent& last);

}  // namespace kvw1z
