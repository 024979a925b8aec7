// The values that a client gets on being opened, each only for a keyword that has none. An empty
// default is never saved: it makes the checks ask for the keyword.
#pragma once

namespace kvw1z {

// For a T1 member who has neither a partner nor a parent.
void T1OfficeDefaults();
void T1PostLoadDefaults();

void T2ClientOpenDefaults();
void T3ClientOpenDefaults();
void T5013ClientOpenDefaults();

}  // namespace kvw1z
