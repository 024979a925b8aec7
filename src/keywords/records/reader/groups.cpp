#include "keywords/records/reader/groups.h"

#include <utility>

namespace kvw1z {
namespace {

Recs Enclose(int start, std::string_view id, Recs recs, int end) {
  recs.insert(recs.begin(), {start, std::string(id)});
  recs.push_back({end, ""});
  return recs;
}

}  // namespace

Recs TableGroup(std::string_view id, Recs recs) {
  return Enclose(kCtlGroupStart, id, std::move(recs), kCtlGroupEnd);
}

Recs LinkedGroup(std::string_view id, Recs recs) {
  return Enclose(kCtlLinkedStart, id, std::move(recs), kCtlLinkedEnd);
}

void InsertIntoLinkedGroup(BodyRec owner, std::string_view id, Rec rec) {
  if (owner.Next().Kw() == kCtlLinkedStart)
    owner.Next().InsertBehind({std::move(rec)});
  else
    owner.InsertBehind(LinkedGroup(id, {std::move(rec)}));
}

}  // namespace kvw1z
