/* What the example hosts share. They end at the first thing that goes wrong. */
#ifndef EXAMPLES_COMMON_H
#define EXAMPLES_COMMON_H

#include <kvw1z/kvw1z.h>

/* Takes every XML response. */
extern char response[64 * 1024];

void Expect(bool holds, const char* what);
void Check(SdkResult result, const char* what);

/* A T1 session of 2024. The system files must lie in the current directory. */
void OpenSession(const char* dataFolder);

typedef struct Client {
  char family[KVW1Z_FAMILY_PATH_SIZE];
  char number[KVW1Z_CLIENT_NUMBER_SIZE];
} Client;

/* For a SIN that one client alone has. */
Client FindClient(const char* sin);

#endif /* EXAMPLES_COMMON_H */
