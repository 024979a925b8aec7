/* A small host of kvw1z. It enters a couple, has a mistyped SIN pointed out, corrects it, finds the
 * client by it, and shows the family.
 *
 * Run it in the folder of the system files:  enter_clients <an empty data folder> */
#include <stdio.h>
#include <string.h>

#include "common.h"

static const char kHeadRequest[] =
    "<CLIENT><KEYWORDS>"
    "  <SIN>130692545</SIN>"
    "  <BIRTHDATE>07031985</BIRTHDATE>"
    "  <KW id='702'>2</KW>" /* a keyword may go by its number */
    "  <STATUS>2</STATUS>"
    "  <PROVINCE>6</PROVINCE>" /* Ontario */
    "  <TELEPHONE>613 555 1234</TELEPHONE>"
    "  <CLIENT-CODE>TREM-001</CLIENT-CODE>"
    /* The address. */
    "  <KW id='1016'>24 Maple Street</KW>"
    "  <KW id='1017'>Ottawa</KW>"
    "  <KW id='7001'>6</KW>"
    "  <KW id='1019'>K1A 0B1</KW>"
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
  const Client client = FindClient(sin);
  Check(KVW1Z_GetFamilyStructureBuffer(client.family, response, sizeof response),
        "read the family");
  printf("\nSIN %s belongs to client %s, of this family:\n%s\n", sin, client.number, response);
}

int main(int argc, char** argv) {
  Expect(argc == 2, "one argument: an empty data folder");
  OpenSession(argv[1]);

  Client head;
  CreateCouple(head.family, head.number);
  CorrectSin(head.family, head.number);
  PrintFamilyOfSin("130-692-544");

  return KVW1Z_Close();
}
