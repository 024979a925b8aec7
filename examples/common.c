/*
 * Lets the hosts call the library without handling errors: Check judges result codes, Expect any
 * other condition, and both print the shared response before they end the program.
 */
#include "common.h"

#include <stdio.h>
#include <stdlib.h>

char response[64 * 1024];

void Expect(bool holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "Expected %s.\n%s\n", what, response);
  exit(EXIT_FAILURE);
}

void Check(SdkResult result, const char* what) {
  if (result == KVW1Z_S_OK) return;
  fprintf(stderr, "Could not %s: 0x%08X\n%s\n", what, (unsigned)result, response);
  exit(EXIT_FAILURE);
}

void OpenSession(const char* dataFolder) {
  const KVW1Z_Init_t init = {.dataFolder = dataFolder, .returnType = KVW1Z_RT_T1, .taxYear = 2024};
  /* Success is 1 here, so this goes through Expect, not Check. */
  Expect(KVW1Z_init(&init) == 1, "the session to open");
}

/* The search writes the number straight into the client, and the second call needs it to look up
   the family. */
Client FindClient(const char* sin) {
  Client client;
  Check(KVW1Z_FindClientIDsMatchingSinAndClientcode(sin, NULL, client.number, sizeof client.number),
        "search by SIN");
  Check(KVW1Z_GetFamilyFilenameForClientID(client.number, client.family, sizeof client.family),
        "find the family");
  return client;
}
