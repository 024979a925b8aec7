// What the dictionary knows of one keyword.
#pragma once

#include <cstdint>

namespace kvw1z {

enum class StorageClass : uint8_t {
  kNone = 0,  // stored only inside a linked group
  kLoadOnly = 0x40,
  kPermanent = 0x80,
  kYear = 0xC0,
};

// What a value text, or a companion text, holds. A dictionary may use numbers without a name here.
enum ValueType : int {
  kTypeNone = 0,
  kTypeText = 1,
  kTypeCode = 2,
  kTypeAmount = 4,
  kTypeNumber = 6,  // its characters are checked
  kTypeDate = 9,
  kTypeSin = 10,
  kTypePostalCode = 11,
  kTypeNote = 15,
  kTypeDate17 = 17,
  kTypeTelephone = 18,
  kTypeDate19 = 19,
  kTypeMonthDate = 20,
};

// Selects a test of the generic pass or a kind of applicability rule.
enum FieldKind : int {
  kKindNone = 0,
  kKindZipCode = 5,
  kKindTelephone = 8,
  kKindIfYes = 11,  // a line that needs its yes/no controller to say yes
  kKindIfNo = 12,
  kKindBusinessNumber = 13,
  kKindOptionalHead = 20,  // a row may have values without it
  kKindExactLength = 22,
  kKindDateInPeriod = 28,
  kKindDistinctCodes = 36,
  kKindSingleUseAnywhere = 38,
  kKindFixedCodeSet = 39,
  kKindByCode14567 = 40,
  kKindByCode20500 = 41,
  kKindHeadSelects = 43,  // a linking keyword whose instances go by the code of its group's head
  kKindDisplay7 = 44,
  kKindByCode30110 = 49,
  kKindEmail = 51,
  kKindNeedsCompanion = 52,
};

enum KwFlag : uint16_t {
  kFlagSubRows = 0x20,        // several values in one row
  kFlagUniqueCodes = 0x40,    // a code stands once, so it identifies its row
  kFlagKeepsResults = 0x100,  // a change leaves the calculation results standing
  kFlagLinking = 0x200,       // each value owns an instance of a linked group
};

// The layout is that of the keyword file.
struct KwAttr {
  int16_t kwNo;
  uint16_t groupWord;
  uint16_t codeList;
  uint16_t optionIndex;
  uint8_t unused8;
  uint8_t formIndex;
  uint8_t unused10;
  uint8_t yearBits;
  uint8_t jurMaskOffset;
  uint8_t unused13;
  uint16_t formatWord;
  uint16_t flags;

  int RequiredLevel() const { return groupWord & 3; }
  int GroupId() const { return groupWord >> 6; }
  bool InGroup() const { return GroupId() != 0; }
  FieldKind Kind() const { return static_cast<FieldKind>(formatWord & 0x3F); }
  StorageClass Storage() const { return static_cast<StorageClass>(formatWord & 0xC0); }
  bool HasStorage() const { return Storage() != StorageClass::kNone; }
  bool Has(KwFlag flag) const { return (flags & flag) != 0; }

  // As stored. GetKeywordDisplayType and GetKeywordDataType know the exceptions.
  ValueType DisplayBits() const { return static_cast<ValueType>((formatWord >> 8) & 0x1F); }
  ValueType CompanionBits() const { return static_cast<ValueType>(flags & 0x1F); }
};
static_assert(sizeof(KwAttr) == 18);

}  // namespace kvw1z
