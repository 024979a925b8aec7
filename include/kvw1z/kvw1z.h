/* kvw1z: reads, updates, checks, exchanges and prints the client data of Canadian tax returns.
 *
 * Conventions
 *
 * - A host opens a session for one data folder, return type and tax year with KVW1Z_init. The
 *   system files (the keyword files and KVW2.KVE) must lie in the current directory.
 * - A function that returns an SdkResult gives KVW1Z_S_OK or a negative KVW1Z_E_ code. No function
 *   throws, and none keeps a pointer that it was given.
 * - Make one call at a time. The functions marked "Exclusive" give KVW1Z_E_BUSY while another of
 *   them runs; that is no protection against parallel threads. Several processes may share one data
 *   folder.
 * - The functions marked "Needs a session" give KVW1Z_E_NOT_INITIALIZED unless the start-up
 *   succeeded and the session is still open. The others go on working after KVW1Z_Close, with the
 *   data folder, return type and tax year of the last initialisation.
 * - Texts end with a NUL. A `size` counts the bytes of the buffer before it, the NUL included.
 *   Unless a function says that a pointer may be null, a null pointer or a size of 0 gives one of
 *   its failure results, never a crash.
 * - In a path, `\` separates folders as `/` does. A path that the library gives back is one that
 *   the host can open.
 * - A "family path" names one tax year of one family: <data folder>/T1/2024/17.p24 is family 17 in
 *   2024. The letter is p (T1), c (T2), t (T3) or s (T5013).
 * - A "client text" is a client number and an optional plan letter: "17" is the return itself,
 *   "17b" and "17 B" are its second plan.
 * - XML requests may be UTF-8, ISO-8859-1 or Windows-1252, and hold only characters that
 *   Windows-1252 has. Responses are UTF-8. docs/formats.md describes both.
 * - Names and client codes may be UTF-8 or Windows-1252 too. Paths reach the file system as given.
 * - Nothing depends on the host's locale.
 */
#ifndef KVW1Z_KVW1Z_H
#define KVW1Z_KVW1Z_H

#include <stdbool.h>
#include <stdint.h>

#define KVW1Z_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t SdkResult;

#define KVW1Z_S_OK ((SdkResult)0)

/* Of any call. */

/* An allocation failed, or something else that has no code of its own. */
#define KVW1Z_E_FAIL ((SdkResult)0x800410ff)
/* A null pointer, or a client text, plan, role, mode, year, prefix or family list not allowed. */
#define KVW1Z_E_BAD_PARAM ((SdkResult)0x80041021)
/* Another exclusive call is running. Nothing was done. */
#define KVW1Z_E_BUSY ((SdkResult)0x80041024)
/* No session is open. After a failed start-up, the event log names the step and the file. */
#define KVW1Z_E_NOT_INITIALIZED ((SdkResult)0x80041001)

/* Of families and the client database. */

/* The family file cannot be opened and read, or the path does not name a family. */
#define KVW1Z_E_FAMILY_NOT_FOUND ((SdkResult)0x80041003)
/* The client has no family file in any year. */
#define KVW1Z_E_NO_FAMILY_FOR_CLIENT ((SdkResult)0x80041004)
/* The client is not a member of the family. */
#define KVW1Z_E_CLIENT_NOT_IN_FAMILY ((SdkResult)0x80041005)
/* No client database is open: the data folder does not exist, or its database is damaged. */
#define KVW1Z_E_NO_DATABASE ((SdkResult)0x80041007)
/* The path of the client's family file cannot be built, or does not fit the buffer. */
#define KVW1Z_E_FILE_PATH ((SdkResult)0x80041009)
/* The family's data cannot be opened, created, loaded or saved, or lacks a print record. */
#define KVW1Z_E_FAMILY_DATA ((SdkResult)0x80041016)
/* The SIN is not a positive number. */
#define KVW1Z_E_BAD_SIN ((SdkResult)0x8004101e)
/* The client database reports an error. */
#define KVW1Z_E_DATABASE ((SdkResult)0x8004101f)
/* The client numbers that were found do not fit the buffer. */
#define KVW1Z_E_BUFFER_TOO_SMALL ((SdkResult)0x80041020)
/* No record could be made for a new family. */
#define KVW1Z_E_CREATE_FAMILY ((SdkResult)0x80041022)
/* The family has a spouse already. */
#define KVW1Z_E_MEMBER_CONFLICT ((SdkResult)0x80041023)

/* Of XML requests and responses. */

/* The request file cannot be opened. */
#define KVW1Z_E_REQUEST_FILE_OPEN ((SdkResult)0x8004100d)
/* The request file is empty, or its length cannot be told. */
#define KVW1Z_E_REQUEST_FILE_LENGTH ((SdkResult)0x8004100e)
/* The request is not well-formed XML. */
#define KVW1Z_E_REQUEST_PARSE ((SdkResult)0x8004100f)
/* The request lacks its CLIENTTEMPLATE element, or an update its CLIENT element. */
#define KVW1Z_E_REQUEST_NODE ((SdkResult)0x80041010)
/* The response file cannot be opened for writing. */
#define KVW1Z_E_RESPONSE_FILE_OPEN ((SdkResult)0x80041011)
/* The header, the family or the client cannot be turned into XML. */
#define KVW1Z_E_EXPORT ((SdkResult)0x80041012)
/* The XML exporter cannot be set up. No function returns it: an open session has all it needs. */
#define KVW1Z_E_EXPORT_INIT ((SdkResult)0x80041013)
/* The response does not fit the buffer, or cannot be written. It replaces any other result. */
#define KVW1Z_E_RESPONSE_WRITE ((SdkResult)0x80041014)
/* The call serves T1 sessions only. */
#define KVW1Z_E_T1_ONLY ((SdkResult)0x80041015)
/* The update has neither KEYWORDS nor ATTACHMENTS for the client. */
#define KVW1Z_E_NO_IMPORT_DATA ((SdkResult)0x8004101b)
/* The ID in the update is not the client number of the call. */
#define KVW1Z_E_CLIENT_ID_MISMATCH ((SdkResult)0x8004101c)
/* The family path of the update is not the one that the session's data folder gives. */
#define KVW1Z_E_PATH_MISMATCH ((SdkResult)0x8004101d)

/* Of family-file exchange and printing. */

/* The destination folder does not exist. */
#define KVW1Z_E_NO_FOLDER ((SdkResult)0x80041025)
/* All families were asked for, and the database has none. */
#define KVW1Z_E_DATABASE_EMPTY ((SdkResult)0x80041030)
/* No family was exported. */
#define KVW1Z_E_NOTHING_EXPORTED ((SdkResult)0x80041031)
/* No family was imported. */
#define KVW1Z_E_NOTHING_IMPORTED ((SdkResult)0x80041032)
/* The PDF cannot be written. */
#define KVW1Z_E_PRINT ((SdkResult)0x80041033)

/* Of one family within an exchange. The response tells of these; no function returns them. */

/* The family to export has a file in none of the years. */
#define KVW1Z_E_NO_YEAR_FILE ((SdkResult)0x80040038)
/* The family to import has a file in none of the years. */
#define KVW1Z_E_IMPORT_FILE_NOT_FOUND ((SdkResult)0x80040039)
/* The family is to overwrite another, but its head has no SIN. */
#define KVW1Z_E_HEAD_WITHOUT_SIN ((SdkResult)0x80041028)
/* The temporary copy of a year file cannot be made. */
#define KVW1Z_E_TEMP_FILE ((SdkResult)0x80041029)

/* Return types. */
enum {
  KVW1Z_RT_T1 = 1,   /* personal */
  KVW1Z_RT_T2 = 2,   /* corporation */
  KVW1Z_RT_T3 = 3,   /* trust */
  KVW1Z_RT_T5013 = 4 /* partnership */
};

/* Roles of family members. */
enum {
  KVW1Z_ROLE_HH = 1,     /* head of the family */
  KVW1Z_ROLE_SPS = 2,    /* spouse */
  KVW1Z_ROLE_DEP_HH = 3, /* dependant of the head */
  KVW1Z_ROLE_DEP_SPS = 4 /* dependant of the spouse */
};

/* The room that a buffer without a `size` must have. */
enum { KVW1Z_FAMILY_PATH_SIZE = 255, KVW1Z_CLIENT_NUMBER_SIZE = 12 };

/* ---- The session ---- */

typedef struct KVW1Z_Init_t {
  const char* dataFolder; /* an existing folder; at most 255 characters */
  int returnType;         /* a KVW1Z_RT_ value; 0 is taken as T1 */
  int taxYear;            /* for example 2024; not 0 */
} KVW1Z_Init_t;

/* Opens a session in place of any open one, and creates the client database when the data folder
 * has none. Exclusive.
 *
 * Returns 1 when the values were taken; 0 for a null record, a null or over-long data folder or a
 * tax year of 0; or KVW1Z_E_BUSY. The result is 1 also when the start-up then fails, on a missing
 * or damaged system file for instance: the calls that need a session then give
 * KVW1Z_E_NOT_INITIALIZED, and Log/KV#EVENT.TXT in the data folder names the step and the file.
 * After 0 no session is open either. */
KVW1Z_API int KVW1Z_init(const KVW1Z_Init_t* init);

/* Closes the session and frees its tables. Returns 0, also when none is open. */
KVW1Z_API int KVW1Z_Close(void);

/* The year of the keyword file in the current directory that serves a tax year: the first that
 * exists of the year itself, the five after it and the four before it. 0 when there is none. */
KVW1Z_API int GetProgramYear(int year, int returnType);

/* ---- Reading clients as XML ----
 *
 * These need a session and change nothing on disk. They touch the response file or buffer only
 * when the data could be read.
 *
 * Results: KVW1Z_E_BAD_PARAM, KVW1Z_E_FAMILY_NOT_FOUND, KVW1Z_E_EXPORT, KVW1Z_E_RESPONSE_WRITE, and
 * from the file forms KVW1Z_E_RESPONSE_FILE_OPEN. */

/* The members of a T1 family, each with name, SIN, birth date, relation, status and client code,
 * under the root KVPRO_EXPORT_FAMILY_RESPONSE. KVW1Z_E_T1_ONLY in any other session. */
KVW1Z_API SdkResult KVW1Z_GetFamilyStructure(const char* familyPath, const char* responsePath);
KVW1Z_API SdkResult KVW1Z_GetFamilyStructureBuffer(const char* familyPath, char* response,
                                                   unsigned size);

/* The keyword values and diagnostics that the request's CLIENTTEMPLATE asks for, of one client and
 * plan (up to H), under the root KVPRO_EXPORT_RESPONSE. This asks for everything:
 *
 *   <REQUEST><CLIENTTEMPLATE><KEYWORDS/><DIAGNOSTICS/></CLIENTTEMPLATE></REQUEST>
 *
 * An unknown keyword gets an ERRMSG in place of its values, and does not fail the call.
 *
 * Further results: KVW1Z_E_CLIENT_NOT_IN_FAMILY, KVW1Z_E_REQUEST_PARSE, KVW1Z_E_REQUEST_NODE. The
 * file form reads its request before anything else, and may give KVW1Z_E_REQUEST_FILE_OPEN or
 * KVW1Z_E_REQUEST_FILE_LENGTH. */
KVW1Z_API SdkResult KVW1Z_GetClientInfoWithRequestFile(const char* familyPath,
                                                       const char* clientText,
                                                       const char* requestPath,
                                                       const char* responsePath);
KVW1Z_API SdkResult KVW1Z_GetClientInfoWithRequestBuffer(const char* familyPath,
                                                         const char* clientText,
                                                         const char* requestXml, char* response,
                                                         unsigned size);

/* ---- Updating clients from XML ---- */

/* Applies the request's keyword values and attachments to one client and plan (up to F), checks
 * the return, and saves it durably with its diagnostics. The family file is created when it is
 * missing. Needs a session. Exclusive.
 *
 *   <CLIENT ID="17"><KEYWORDS><KW id="SIN">130692544</KW></KEYWORDS></CLIENT>
 *
 * The response, IMPORT_RESPONSE, holds an ERRMSG for whatever went wrong. An entry or attachment
 * that is refused does not fail the call: the rest is saved, so read the response after KVW1Z_S_OK
 * too. An attachment is written only inside the session's attachment folder. `responsePath` may be
 * null; the file form may also give KVW1Z_E_REQUEST_FILE_OPEN or KVW1Z_E_REQUEST_FILE_LENGTH.
 *
 * An amount must be a plain number, such as -1234.50, and a date day, month and year, such as
 * 07031965 or 07/03/1965: an entry of another form gets an ERRMSG, and the client keeps the value
 * that it had. An amount in groups of three digits, 1 234 567, is stored as the plain number
 * 1234567. A text too long for its field is stored cut, and gets an ERRMSG too. So does an entry
 * that the update passes over, and each CLIENT after the first, which it does not update.
 *
 * After these results the client's stored values are what they were: KVW1Z_E_BAD_PARAM,
 * KVW1Z_E_REQUEST_PARSE, KVW1Z_E_REQUEST_NODE, KVW1Z_E_PATH_MISMATCH, KVW1Z_E_CLIENT_ID_MISMATCH,
 * KVW1Z_E_NO_IMPORT_DATA, KVW1Z_E_CLIENT_NOT_IN_FAMILY, KVW1Z_E_FAMILY_DATA.
 *
 * The response is written last. KVW1Z_E_RESPONSE_WRITE and KVW1Z_E_RESPONSE_FILE_OPEN therefore do
 * not undo the update: when the request was good, THE DATA IS SAVED, and sending it again would add
 * its inserted rows and attachments a second time. */
KVW1Z_API SdkResult KVW1Z_UpdateClientInfoUsingRequestFilePath(const char* familyPath,
                                                               const char* clientText,
                                                               const char* requestPath,
                                                               const char* responsePath);
KVW1Z_API SdkResult KVW1Z_UpdateClientInfoUsingRequestBuffer(const char* familyPath,
                                                             const char* clientText,
                                                             const char* requestXml, char* response,
                                                             unsigned size);

/* ---- The client database ---- */

/* Writes the numbers of the clients with a SIN, separated by commas; the empty text when there is
 * none. The SIN may have a separator after its third and sixth digits. A `clientCode` that is
 * neither null nor empty must match too. Leave two bytes beyond the text and its NUL.
 *
 * Results: KVW1Z_E_BAD_PARAM, KVW1Z_E_BAD_SIN, KVW1Z_E_NO_DATABASE, KVW1Z_E_DATABASE, and
 * KVW1Z_E_BUFFER_TOO_SMALL for more than 1000 clients or a short buffer, which then holds the
 * numbers that fitted. */
KVW1Z_API SdkResult KVW1Z_FindClientIDsMatchingSinAndClientcode(const char* sin,
                                                                const char* clientCode,
                                                                char* clientNumbers, unsigned size);

/* Writes the path of the client's family file: that of the session's tax year when it exists, else
 * the newest.
 *
 * Results: KVW1Z_E_BAD_PARAM, and with the empty text KVW1Z_E_NO_FAMILY_FOR_CLIENT (for an unknown
 * client too) and KVW1Z_E_FILE_PATH (a short buffer, or no sound database). */
KVW1Z_API SdkResult KVW1Z_GetFamilyFilenameForClientID(const char* clientText, char* familyPath,
                                                       unsigned size);

/* Enters a new client as the head of a new family, and writes the family path for the session's
 * tax year (KVW1Z_FAMILY_PATH_SIZE bytes) and the client number (KVW1Z_CLIENT_NUMBER_SIZE bytes).
 * The family file appears with the first update. A null name is empty. Exclusive.
 *
 * Results: KVW1Z_E_NO_DATABASE, KVW1Z_E_BAD_PARAM, KVW1Z_E_CREATE_FAMILY, KVW1Z_E_DATABASE, and
 * KVW1Z_E_FILE_PATH when the client was entered but the path does not fit. */
KVW1Z_API SdkResult KVW1Z_CreateEmptyFamily(char* familyPath, char* clientNumber,
                                            const char* lastName, const char* firstName);

/* Enters a new client as the spouse or a dependant in a family, and writes the client number
 * (KVW1Z_CLIENT_NUMBER_SIZE bytes). The member joins the family file with their first update. A
 * null name is empty. Exclusive.
 *
 * Results: KVW1Z_E_BAD_PARAM, KVW1Z_E_FAMILY_NOT_FOUND, KVW1Z_E_MEMBER_CONFLICT, KVW1Z_E_DATABASE,
 * and KVW1Z_E_FAIL when no database is open. */
KVW1Z_API SdkResult KVW1Z_AddSkeletonFamilyMember(const char* familyPath, int role,
                                                  char* clientNumber, const char* lastName,
                                                  const char* firstName);

/* Lists a family's active members for a calculation, little-endian and without padding:
 *
 *   uint16 number of entries, 'E', ' ', ' ', and for each entry
 *   'A' (head), 'S' (spouse) or 'D' (dependant), int32 family number, int32 client number
 *
 * The buffer needs 6 bytes and 9 for each member; `length` gets the number of bytes written.
 * Returns true when the family has members and each was listed, or skipped as inactive.
 * Otherwise `status` tells why not: 1 the family cannot be read, or the member `stoppedAt` is an
 * inactive head or not fit to be calculated; 2 a member cannot be read; 3 the buffer is too small,
 * or the family is empty. */
KVW1Z_API bool GenCalcList(const char* familyPath, char* buffer, unsigned size, unsigned* length,
                           int32_t* stoppedAt, int* status);

/* ---- Exchanging family files ----
 *
 * An exchange file is named <folder>/<prefix><family number>.<letter><yy>; a null folder or prefix
 * is empty, and the empty folder is the current one. `families` is a list of family numbers, or "*"
 * for all. `years` lists up to 14 tax years, newest first: the session's, the ten before it, or as
 * far as the data folder has years. Blanks or commas separate both lists, and a `mode` may be in
 * any case.
 *
 * An exchange file never lies outside the folder: a prefix with a ".." folder is KVW1Z_E_BAD_PARAM,
 * and a family that names a folder is refused. With an empty folder, the prefix may be any path.
 *
 * The response tells of every family and year, and is written after a failure too. One family's
 * failure does not stop the others. No half-written file is ever left under its final name. After
 * KVW1Z_E_RESPONSE_WRITE the files have been copied all the same. All three are exclusive. */

/* Copies year files into an existing folder. `mode` is "addOnly", "addOrOverwrite" or
 * "overwriteOnly"; a read-only file is never replaced. The response's root is
 * KVPRO_EXPORT_FILE_RESPONSE.
 *
 * KVW1Z_S_OK when a file was copied, but also when a family's files were all refused by the mode or
 * as read-only: only the response tells which. Else KVW1Z_E_BAD_PARAM, KVW1Z_E_NO_FOLDER,
 * KVW1Z_E_NOTHING_EXPORTED, and for "*" KVW1Z_E_NO_DATABASE, KVW1Z_E_DATABASE_EMPTY or
 * KVW1Z_E_DATABASE. */
KVW1Z_API SdkResult KVW1Z_ExportFamilyFile(const char* families, const char* folder,
                                           const char* prefix, const char* years, const char* mode,
                                           char* response, unsigned size);

/* Brings year files into the data folder and their members into the database. `mode` is one of
 *
 *   "add"                 as new clients
 *   "addNoDup"            the same, unless a member's SIN is in the database
 *   "overwriteOrAdd"      over the family that has the head's SIN, or else as new clients
 *   "overwriteMustExist"  over the family that has the head's SIN
 *
 * Without `allowRenumbering` the first two refuse a family when one of its numbers is in use; the
 * last two when the database has one of its numbers under another SIN, or a SIN under another
 * number. The first 4 characters of `accountCode`, which may be null, become the members' user
 * code. The response's root is KVPRO_IMPORT_FILE_RESPONSE; it gives each member's old and new
 * number. Links between members follow their numbers. Attachment files are not part of a year file.
 *
 * A family is imported when at least one of its years was stored and the database did not fail:
 * see each YEARFILE. When no year was stored, the numbers that it was given are free again.
 *
 * KVW1Z_S_OK when at least one family was imported. Else KVW1Z_E_BAD_PARAM or
 * KVW1Z_E_NOTHING_IMPORTED. */
KVW1Z_API SdkResult KVW1Z_ImportFamilyFile(const char* families, const char* folder,
                                           const char* prefix, const char* years, const char* mode,
                                           bool allowRenumbering, const char* accountCode,
                                           char* response, unsigned size);

/* Enters the members of one exchange file in the database, and renumbers those whose numbers are
 * taken. The file is changed where it lies and keeps its name; it is not copied, and belongs in the
 * data folder under the head's new number. The last four arguments are ignored.
 *
 * Results: KVW1Z_E_NO_DATABASE, KVW1Z_E_BAD_PARAM, KVW1Z_E_FAMILY_NOT_FOUND (the file cannot be
 * read, or is one that KVW1Z_ImportFamilyFile refuses as damaged, such as one of more than 29
 * members; no client was entered), KVW1Z_E_FAMILY_DATA (it or the database cannot be written; no
 * client was entered). */
KVW1Z_API SdkResult KVW1Z_ImportFamilyFile2(const char* family, const char* folder,
                                            const char* prefix, const char* year, const char* mode,
                                            bool allowRenumbering, char* response, unsigned size);

/* ---- Printing ---- */

/* Writes the forms that a calculation program stored for one client and plan (up to H) as the PDF
 * file `fileName` in `folder`, which must exist; a null or empty one is the current folder. The
 * name is used as it is, and may not name a drive or a folder: nothing is written outside `folder`.
 * An existing file is replaced only with `overwrite`. The title, in UTF-8 or Windows-1252, goes
 * into the document's properties and each page's footer; it may be null. Needs a session.
 *
 * Results: KVW1Z_E_FAMILY_NOT_FOUND, KVW1Z_E_BAD_PARAM, KVW1Z_E_CLIENT_NOT_IN_FAMILY,
 * KVW1Z_E_FAMILY_DATA (the forms are not stored, or not all of them; an update that changes the
 * return removes them), KVW1Z_E_PRINT (the name is refused, the file exists, or it cannot be
 * written). */
KVW1Z_API SdkResult KVW1Z_PrintClientForms(const char* familyPath, const char* clientText,
                                           const char* folder, const char* fileName,
                                           const char* title, bool overwrite);

/* ---- Conversions ----
 *
 * The base-32 digits are 0123456789BCDEFGHJKLMNPQRSTVWXYZ, in upper case only. These functions
 * return false for a text that is not a number, a value above 2147483647 or a result that does not
 * fit, and then clear the output. They fill the output with NULs up to `size`. Input and output may
 * be the same buffer. */

/* "1000" gives "Z8"; the empty text gives "0". Converting in place into too small a buffer leaves
 * it as it was. */
KVW1Z_API bool Base10ToBase32(const char* decimal, char* base32, unsigned size);

/* "Z8" gives "1000"; the empty text gives "0". A blank ends the number. */
KVW1Z_API bool Base32ToBase10(const char* base32, char* decimal, unsigned size);

/* As Base10ToBase32. When that fails and `size` is above 4, an id of up to 4 characters, such as
 * "ADM", is copied unchanged; the result is false all the same. */
KVW1Z_API bool UserId_6digit_to_4char(const char* numericId, char* shortId, unsigned size);

/* As Base32ToBase10, but these are copied unchanged: the empty text, an id that begins with a blank
 * or '*', and ADM, FADM, FTS, TECH and CIS in any case. A null id leaves the output untouched. */
KVW1Z_API bool UserId_4char_to_6digit(const char* shortId, char* numericId, unsigned size);

#ifdef __cplusplus
}
#endif

#endif /* KVW1Z_KVW1Z_H */
