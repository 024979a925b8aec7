/* A small host of kvw1z. It sends the family of enter_clients to a second office, where its client
 * numbers change, and prints the head's forms there.
 *
 * Run it in the folder of the system files:
 *
 *   exchange_and_print <data folder> <exchange folder> <an empty data folder> */
#include <stdio.h>

#include "common.h"

static const char kPrefix[] = "family";

static void Export(const char* exchange) {
  Check(KVW1Z_ExportFamilyFile("*", exchange, kPrefix, "2024", "addOrOverwrite", response,
                               sizeof response),
        "export the families");
  printf("Exported from the first office:\n%s\n", response);
}

/* Takes client number 1, which the imported family would have kept. */
static void EnterLocalClient(void) {
  Client local;
  Check(KVW1Z_CreateEmptyFamily(local.family, local.number, "Singh", "Priya"), "create a family");
}

static void Import(const char* exchange) {
  const bool allowRenumbering = true;
  Check(KVW1Z_ImportFamilyFile("*", exchange, kPrefix, "2024", "addNoDup", allowRenumbering, NULL,
                               response, sizeof response),
        "import the families");
  printf("Imported into the second office:\n%s\n", response);
}

static void PrintForms(const char* sin, const char* folder) {
  const Client client = FindClient(sin);
  const bool overwrite = true;
  Check(KVW1Z_PrintClientForms(client.family, client.number, folder, "forms.pdf", "Anne Tremblay",
                               overwrite),
        "print the forms");
  printf("SIN %s is now client %s, whose forms are in %s/forms.pdf\n", sin, client.number, folder);
}

int main(int argc, char** argv) {
  Expect(argc == 4, "three arguments: a data folder, an exchange folder, an empty data folder");
  const char* exchange = argv[2];

  OpenSession(argv[1]);
  Export(exchange);

  OpenSession(argv[3]);
  EnterLocalClient();
  Import(exchange);
  PrintForms("130-692-544", exchange);

  return KVW1Z_Close();
}
