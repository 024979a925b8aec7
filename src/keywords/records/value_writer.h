#pragma once

#include <string>

#include "keywords/store/value.h"
#include "platform/kvwflat/record_body.h"
#include "platform/kvwflat/value_text.h"

namespace kvw1z {

struct KeptLengths {
  size_t value = 0;
  size_t companion = 0;
};

// The characters of a value's text and of its companion that its record keeps, when the value has
// no query mark, as none that an update stores has.
KeptLengths KeptInRecord(const KwDataItem& item);

// Turns values of the store into the records of a body, so that a load puts each back in its row,
// sub-row, column and linked instance. The bodies of a member go through one writer, in the order
// in which they are loaded.
class ValueWriter {
 public:
  // All values of the keyword, or of its whole table group, with their linked instances.
  void WriteKeyword(BodyWriter& body, int kwIndex);

  // Names a value that no load could bring back; empty when there was none.
  const std::string& Error() const { return error_; }

 private:
  void WriteGroupRow(BodyWriter& body, int firstIndex, int row);
  void WriteValues(BodyWriter& body, ValueList values);
  void WriteValue(BodyWriter& body, const KwDataItem& item, QueryPlace place);
  void WriteInstance(BodyWriter& body, const KwDataItem& owner);
  bool MustWrite(const KwDataItem& item);

  int gifiSchedule_ = 0;   // that of the last value of keyword 26903
  int linkingValues_ = 0;  // each takes a link slot when it is loaded
  std::string error_;
};

}  // namespace kvw1z
