// The conversions that move a corporation's records into, or out of, a linked group.
#pragma once

#include <string>

#include "keywords/records/reader/actions.h"

namespace kvw1z {

// The records from the current one on, as long as the map renumbers them, become a linked group
// that begins with `head`.
Action LinkRun(std::string groupId, Rec head, NumberMap newKws);
// The record is deleted, and its text goes behind the end of the next linked group.
Action MoveBehindLinkedGroup(int kw);

// The former keywords for one item of a class become the instance of a new 26760. All of the row's
// come along, since the load ends an instance at the first keyword that is not linked.
void MoveToDescriptionGroup(KwRdr& reader);

// This row and the directly following ones of code 1 become the instances of one row.
void LinkRowsOf21609(KwRdr& reader);
// Quebec's share is the column behind the amount, or else the amount.
void LinkQuebecShareOf21730(KwRdr& reader);
// What was the companion is left as the value.
void LinkAmountOf26107(KwRdr& reader);
// The amounts of codes 1 and 2 make one instance, and those of codes 3 and 4 another.
void LinkAmountsOf26958(KwRdr& reader);
void LinkDetailsOf27137(KwRdr& reader);
void Link27825(KwRdr& reader);
// In a row with several 28005, it is not known whose the details are.
void LinkDetailsOfSole28005(KwRdr& reader);

}  // namespace kvw1z
