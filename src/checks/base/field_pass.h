// The two halves of Chk::CheckAllFields.
#pragma once

#include "checks/base/chk.h"
#include "platform/kvwkw/kw_list.h"

namespace kvw1z {

// Each value of the keyword has the form that the dictionary gives it.
void CheckValueForms(Chk& chk, int kwIndex);

// Each row of the table group has its head and its required cells, and repeats no other row.
void CheckGroupRows(Chk& chk, KwRange group);

}  // namespace kvw1z
