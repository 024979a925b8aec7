#pragma once

namespace kvw1z {

class CFamMemAllData;
class CKwList;
class FM_XMLNode;

// Answers a template's KEYWORDS element with one of the client's own. An entry that is no specifier
// of the list gets an ERRMSG in place of its values.
void AddKeywords(FM_XMLNode& clientNode, const CKwList& list, const CFamMemAllData& member,
                 int plan, const FM_XMLNode& asked);

}  // namespace kvw1z
