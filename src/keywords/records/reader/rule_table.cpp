#include "keywords/records/reader/rule_table.h"

namespace kvw1z {

bool Guard::Holds(const KwRdr& reader) const {
  if (!years.Contains(reader.taxYear)) return false;
  if (changedIn != 0 && (reader.recVersion >= changedIn || reader.programVersion < changedIn))
    return false;
  if (!record.Contains(reader.recVersion) || !program.Contains(reader.programVersion)) return false;
  const BodyRec rec = reader.Current();
  return value.Contains(rec.Value()) && companion.Contains(rec.CompanionCode()) &&
         groupValue.Contains(reader.groupValue) && (heldCode == 0 || reader.HoldsCode(heldCode));
}

}  // namespace kvw1z
