/*
 * Draws a random UUID with libuuid and spells it in lower case.
 */
#include "platform/os/guid.h"

#include <uuid/uuid.h>

namespace kvw1z {

std::string NewGuidString() {
  uuid_t guid;
  uuid_generate_random(guid);
  char text[UUID_STR_LEN];
  uuid_unparse_lower(guid, text);
  return text;
}

}  // namespace kvw1z
