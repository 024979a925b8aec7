// The records of a family member, and the headers that the two keyword records begin with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/kvwflat/status_bits.h"

namespace kvw1z {

enum RecordType : int {
  kRecPermanent = 1,
  kRecPlanNotes = 7,
  kRecPermanentNotes = 8,
  kRecCalculation = 15,
  kRecYear = 22,         // one for each plan
  kRecRollForward = 23,  // the year record as the following tax year reads it
  kRecFirstPrint = 30,
  kRecLastPrint = 39,
};

inline constexpr size_t kPermHeaderSize = 150;
inline constexpr size_t kPermBodyCapacity = 7850;
inline constexpr size_t kYearHeaderSize = 20;
inline constexpr size_t kYearBodyCapacity = 32000;

// The record has its whole header, and no more of a body than the capacity allows.
bool IsWholePermRec(std::string_view record);
bool IsWholeYearRec(std::string_view record);

// What follows the header, as far as the capacity goes; empty for a record without a body.
std::string_view PermRecBody(std::string_view record);
std::string_view YearRecBody(std::string_view record);

// Where the permanent header keeps the text of a keyword. header_keywords.h names the fields.
struct HeaderField {
  int kwNo;
  size_t offset;
  size_t width;
  int markNo = 0;  // 1 to 16; 0 for a field that cannot be marked
};

enum NameFlag : uint8_t {
  kNameIsKw103 = 0x02,
  kNameInBody = 0x04,  // keyword 102 is read from the body, where it has its full length
};

enum SummaryFlag : uint16_t {
  kSummaryKw701 = 1 << 12,  // T1: the marital status is not 0, 2 or 7
  kSummaryBit13 = 1 << 13,
};

// The members lie as in the record, so the bytes that nobody sets are written back as they came.
struct PermRecHeader {
  static constexpr uint8_t kCurrentLayout = 3;

  int32_t clientNumber;
  char userCode[4];
  char names[60];
  int32_t partnerId;       // T1. The others keep their year end here, as month * 100 + day
  int32_t linkedClientId;  // the parent of a dependant
  int32_t recordStamp;
  int16_t dataVersion;
  char identifier[11];
  uint8_t layout;  // 1 and 2 are older T2 layouts
  char birthDate[10];
  char codes[8];  // keywords 701 to 705
  uint32_t status;
  int32_t saveTime;     // in seconds since 1970
  int32_t saveCounter;  // 0 until this library has saved the member
  char kw706;
  uint8_t statusChange;
  uint8_t nameFlags;
  uint8_t markedBits[2];
  uint8_t unused129[3];
  uint8_t roleCode;
  uint8_t unused133;
  uint16_t summary;
  uint8_t unused136[14];

  // What a short record lacks reads as zeros.
  static PermRecHeader Read(std::string_view record);
  // Every byte a blank, those of the numbers too: the start of a new member's header.
  static PermRecHeader Blank();
  std::string_view Bytes() const;

  // Up to the field's first NUL, with its padding.
  std::string_view Text(const HeaderField& field) const;
  int Number(const HeaderField& field) const;
  // Cuts the text, or pads it, to the field's width.
  void SetText(const HeaderField& field, std::string_view text, char padding = ' ');

  // Headers of data versions up to 909 have no marks.
  bool IsMarked(const HeaderField& field) const;
  void Mark(const HeaderField& field);
  void ClearMarks();

  // Each has six bits of `summary`; the years count from 1980, and earlier ones become 1980.
  int SummaryCode() const;
  int SummaryYear() const;
  void SetSummaryCode(int code);
  void SetSummaryYear(int year);
  void SetSummaryFlag(SummaryFlag flag, bool on);

  bool HasNameFlag(NameFlag flag) const { return (nameFlags & flag) != 0; }
  void SetNameFlag(NameFlag flag, bool on);
};

struct YearRecHeader {
  int dataVersion = 0;
  int32_t recordStamp = 0;  // these two repeat the permanent header's at the time of the save
  int32_t saveCounter = 0;
  uint32_t status = 0;
  uint16_t keptBits = 0;  // four bits that a save hands on as they were loaded

  // All zeros for a record that is shorter than a header.
  static YearRecHeader Read(std::string_view record);
  std::string Bytes() const;
};

}  // namespace kvw1z
