// The values of one member and plan, read from its records without the value store. Nothing is
// converted and no value is added: this is what is stored.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kvwkw/body_positions.h"
#include "platform/kvwkw/specifier.h"

namespace kvw1z {

struct HeaderValue;

// Its link slot is the count of stored values up to and including its linking value.
struct StoredValue : KwPos {
  std::string value;
  std::string companion;
};

class StoredValues final : private PlacedValues {
 public:
  StoredValues(const CKwList& list, std::string_view permRecord, std::string_view yearRecord);

  // The header's values and then the bodies', in their stored order. An empty one merely holds
  // a place.
  std::span<const StoredValue> All() const { return values_; }

  // Those of the specifier's keyword that have its code and column, in the rows and instances that
  // its qualifiers name. What the specifier leaves open selects all.
  std::vector<const StoredValue*> Select(const QualifiedKeyword_t& specifier) const;

 private:
  struct Extent {
    int groupRow = 0;  // kept at the first keyword of a group
    int row = 0;
    int subRow = 0;
  };

  int MaxRow(int kwIndex) const override;
  int MaxSubRow(int kwIndex, int row) const override;

  void ReadHeader(std::string_view permRecord);
  void AddHeaderValue(const HeaderValue& from);
  void ReadBody(std::string_view bytes, int dataVersion);
  void Place(const KwPos& pos, std::string_view text, int dataVersion);

  bool HasCode(const StoredValue& stored, int code) const;
  bool IsQualifiedBy(const StoredValue& stored, int kwNo, int code) const;

  const CKwList& list_;
  std::vector<StoredValue> values_;
  std::vector<Extent> extents_;  // by keyword index
};

}  // namespace kvw1z
