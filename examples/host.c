/* A small host of kvw1z. It enters a couple, has a mistyped SIN pointed out, corrects it, finds the
 * client by it, and prints the family.
 *
 * Run it in the folder of the system files:  example_host <an empty data folder> */
#include <kvw1z/kvw1z.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char kHeadRequest[] =
    "<CLIENT><KEYWORDS>"
    "  <SIN>130692545</SIN>"
    "  <BIRTHDATE>07031985</BIRTHDATE>"
    "  <KW id='702'>2</KW>" /* a keyword may go by its number */
    "  <STATUS>2</STATUS>"
    "  <PROVINCE>1</PROVINCE>"
    "  <TELEPHONE>613 555 1234</TELEPHONE>"
    "  <CLIENT-CODE>TREM-001</CLIENT-CODE>"
    /* Two employment slips. The keywords after an inserted one land in its row. */
    "  <EMPLOYMENT-INCOME insert='true'>52000.00</EMPLOYMENT-INCOME>"
    "  <CPP-CONTRIBUTIONS>2885.75</CPP-CONTRIBUTIONS>"
    "  <EI-PREMIUMS>863.20</EI-PREMIUMS>"
    "  <EMPLOYMENT-INCOME insert='true'>8000.00</EMPLOYMENT-INCOME>"
    "  <CPP-CONTRIBUTIONS>267.75</CPP-CONTRIBUTIONS>"
    "  <EI-PREMIUMS>132.80</EI-PREMIUMS>"
    "  <NOTE>Changed employers in November.</NOTE>"
    "</KEYWORDS></CLIENT>";

static const char kSpouseRequest[] =
    "<CLIENT><KEYWORDS>"
    "  <LASTNAME>B&#233;langer-Roy</LASTNAME>"
    "  <SIN>246454284</SIN>"
    "  <BIRTHDATE>21111983</BIRTHDATE>"
    "</KEYWORDS></CLIENT>";

static const char kCorrection[] = "<CLIENT><KEYWORDS><SIN>130692544</SIN></KEYWORDS></CLIENT>";

static const char kDiagnosticsRequest[] =
    "<REQUEST><CLIENTTEMPLATE><DIAGNOSTICS/></CLIENTTEMPLATE></REQUEST>";

static char response[64 * 1024];

static void Expect(bool holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "Expected %s.\n%s\n", what, response);
  exit(EXIT_FAILURE);
}

static void Check(SdkResult result, const char* what) {
  if (result == KVW1Z_S_OK) return;
  fprintf(stderr, "Could not %s: 0x%08X\n%s\n", what, (unsigned)result, response);
  exit(EXIT_FAILURE);
}

/* An entry that is refused does not fail the call, so the response is read in any case. */
static void Update(const char* family, const char* client, const char* request) {
  Check(
      KVW1Z_UpdateClientInfoUsingRequestBuffer(family, client, request, response, sizeof response),
      "update the client");
  Expect(strstr(response, "<ERRMSG>") == NULL, "every entry to be taken");
}

/* Prints what the last update's checks found, and tells whether any of it concerns the SIN. A real
 * host would use its XML parser. */
static bool PrintDiagnostics(const char* family, const char* client) {
  Check(KVW1Z_GetClientInfoWithRequestBuffer(family, client, kDiagnosticsRequest, response,
                                             sizeof response),
        "read the diagnostics");
  const char* element = strstr(response, "<DIAGNOSTIC ");
  if (element == NULL) puts("  No diagnostics.");
  for (; element != NULL; element = strstr(element + 1, "<DIAGNOSTIC ")) {
    const char* attributes = strchr(element, ' ') + 1;
    const char* text = strchr(element, '>') + 1;
    printf("  %.*s  (%.*s)\n", (int)strcspn(text, "<"), text, (int)strcspn(attributes, "/>"),
           attributes);
  }
  return strstr(response, "keyword=\"SIN\"") != NULL;
}

static void CreateCouple(char* family, char* head) {
  char spouse[KVW1Z_CLIENT_NUMBER_SIZE];
  Check(KVW1Z_CreateEmptyFamily(family, head, "Tremblay", "Anne"), "create the family");
  Check(KVW1Z_AddSkeletonFamilyMember(family, KVW1Z_ROLE_SPS, spouse, "Roy", "Marc"),
        "add the spouse");
  Expect(KVW1Z_AddSkeletonFamilyMember(family, KVW1Z_ROLE_SPS, response, "Roy", "Luc") ==
             KVW1Z_E_MEMBER_CONFLICT,
         "a second spouse to be refused");
  Update(family, head, kHeadRequest);
  Update(family, spouse, kSpouseRequest);
  printf("Clients %s and %s are in %s\n", head, spouse, family);
}

static void CorrectSin(const char* family, const char* client) {
  puts("\nWith a mistyped SIN:");
  Expect(PrintDiagnostics(family, client), "the mistyped SIN to be reported");
  Update(family, client, kCorrection);
  puts("\nAfter its correction:");
  Expect(!PrintDiagnostics(family, client), "the corrected SIN to pass");
}

static void PrintFamilyOfSin(const char* sin) {
  char client[100];
  char family[KVW1Z_FAMILY_PATH_SIZE];
  Check(KVW1Z_FindClientIDsMatchingSinAndClientcode(sin, NULL, client, sizeof client),
        "search by SIN");
  Check(KVW1Z_GetFamilyFilenameForClientID(client, family, sizeof family), "find the family");
  Check(KVW1Z_GetFamilyStructureBuffer(family, response, sizeof response), "read the family");
  printf("\nSIN %s belongs to client %s, of this family:\n%s\n", sin, client, response);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return EXIT_FAILURE;
  }
  const KVW1Z_Init_t init = {.dataFolder = argv[1], .returnType = KVW1Z_RT_T1, .taxYear = 2024};
  Expect(KVW1Z_init(&init) == 1, "the session to open");

  char family[KVW1Z_FAMILY_PATH_SIZE];
  char head[KVW1Z_CLIENT_NUMBER_SIZE];
  CreateCouple(family, head);
  CorrectSin(family, head);
  PrintFamilyOfSin("130-692-544");

  KVW1Z_Close();
  return EXIT_SUCCESS;
}
