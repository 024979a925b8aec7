/*
 * Builds small actions that rewrite the current record, and notes the province that
 * RerouteColumnsTo14590 compares with Quebec later.
 */
#include "keywords/records/t1/t1_actions.h"

#include "keywords/dictionary/keyword_numbers.h"
#include "keywords/records/reader/texts.h"
#include "platform/os/numbers.h"

namespace kvw1z {

void RememberProvince(KwRdr& reader) { reader.option = reader.Current().Value(); }

Action KeepAmount(int kw) {
  return [kw](KwRdr& reader) { Become(kw, FormatFixed(reader.Current().Amount(), 2))(reader); };
}

Action CutCompanion() {
  return [](KwRdr& reader) { reader.Current().SetText(CutAtCompanion(reader.Current().Text())); };
}

Action KeepCompanion(int kw) {
  return [kw](KwRdr& reader) { reader.Current().Rewrite(kw, reader.Current().Companion()); };
}

Action OpenInstance() { return InsertBehind({{kCtlLinkedStart, ""}}); }

Action OpenSlip(int type, int kw) {
  // The copy has to come first, because Become replaces the text that it needs.
  return Do({CopyBehind(kw), Become(kw::InvestmentSlip, std::to_string(type))});
}

}  // namespace kvw1z
