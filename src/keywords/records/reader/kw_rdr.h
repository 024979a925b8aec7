// A record reader hands out the records of one stored body. On the way, the rules of its return
// type convert what older programs wrote, or what was written for another tax year.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "keywords/records/reader/body.h"
#include "keywords/records/reader/buckets.h"

namespace kvw1z {

// In a reader's code list.
inline constexpr int kQuebecCode = 2;

struct KwRdrInput {
  std::string_view body;
  size_t capacity = 0;  // the room for the body in its record
  int recVersion = 0;   // the data version of the program that wrote it
  int programVersion = 0;
  int taxYear = 0;
};

// Each pass comes to an end whatever the rules do: no rule can move the cursor, every step takes it
// forward, and the body cannot grow past its capacity. A record that a rule inserts before the
// current one is handed out as it is, and the current one then passes the rules again.
//
// What the rules do at one record is one edit: of the body, of the buckets and of what becomes of
// the record and its group. An edit that does not fit the body is undone whole, and the record is
// read as it was stored.
class KwRdr {
 public:
  explicit KwRdr(const KwRdrInput& input, KwRdrBucketTbl::HeaderMaker bucketHeader = nullptr);
  virtual ~KwRdr() = default;

  // The first pass, in which the rules collect facts and fill buckets.
  void PreScan();
  // The second pass; nothing at the end. The text lasts until the next call.
  std::optional<KwRecord> NextRec();
  // The keywords of the records that were read unconverted because their edit did not fit; each
  // once.
  const std::vector<int>& UnconvertedKws() const { return unconverted_; }
  // The buckets that did not fit behind the body, whose records were lost: a new reader of the
  // same body is to refuse them, so that the records that went into them are read as they were
  // stored.
  const std::vector<int>& UnplacedBuckets() const { return unplaced_; }

  // The return's jurisdiction codes, which go from one body of a member to the next: a reader
  // holds 29 and hands on 19. Codes of 0 and below are not added.
  void SetCodeList(std::span<const int> codes);
  std::vector<int> GetCodeList() const;
  void AddCode(int code);
  bool HoldsCode(int code) const;
  const std::vector<int>& HeldCodes() const { return codes_; }

  // The rest is for the rules.
  BodyRec Current() const { return cursor_; }
  KwRdrBucketTbl& Buckets() { return buckets_; }
  // Of the last record handed out that was no control record.
  int LastKw() const { return lastKw_; }

  // What is dropped stays in the body, and is not handed out.
  void DropRec() { recFlags_.dropped = true; }
  void DropColumns() { recFlags_.columnsDropped = true; }
  // The columns of the current record, and a linked-group start behind it, follow it into the
  // bucket. A rule of the first pass must delete the record as well.
  void MoveRecToBucket(int bucketNo, Merge merge = Merge::kNever);

  // All that follows the current record in its table group; from BeginGroup, the whole group.
  // Control records other than the group's own, columns and linked-group starts still come.
  void DropGroup() { groupFlags_.dropped = true; }
  void DropGroupStart() { groupFlags_.startDropped = true; }  // only from BeginGroup
  void DropGroupEnd() { groupFlags_.endDropped = true; }

  const int recVersion;
  const int programVersion;
  const int taxYear;

  // The reader keeps these; they are 0 outside a table group, or a linked group.
  int groupId = 0;
  int groupFirstKw = 0;
  int linkFirstKw = 0;
  int groupFirstValue = 0;  // of the latest group of the second pass

  // The rules keep these.
  int groupValue = 0;
  int ruleCounter = 0;  // back to 0 at each group start and linked-group end
  int option = 0;       // the province of a T1 return

 private:
  // A keyword is current when the dictionary has it in the tax year; the others take the "Other"
  // rules. In the first pass so do the control records, but for the columns.
  virtual void PreScanRec() {}
  virtual void PreScanOtherRec() {}
  virtual void ConvertRec() {}
  virtual void ConvertOtherRec() {}
  // In both passes, with the cursor on the group's start and groupFirstKw set.
  virtual void BeginGroup() {}
  // In the second pass. True when records were inserted before the group's end: they are read next.
  virtual bool EndGroup() { return false; }

  // These last from a keyword record through its columns.
  struct RecFlags {
    bool dropped = false;
    bool columnsDropped = false;
    std::optional<KwRdrBucketRef> movedTo;
  };
  struct GroupFlags {
    bool dropped = false;
    bool startDropped = false;
    bool endDropped = false;
    bool ended = false;  // EndGroup has inserted its records
  };

  // The state that an edit undoes.
  struct Before {
    RecFlags recFlags;
    GroupFlags groupFlags;
    std::vector<KwRdrAddition> moves;  // into buckets, which the table does not keep to undo
  };

  // False when the edit was undone.
  template <typename Rules>
  bool Edit(const Rules& rules);
  void Undo(const Before& before);
  void NoteUnconverted(int kw);
  void Flush();

  void PreScanColumn();
  void PreScanKeyword();
  void OpenGroup();

  // Each is true when the current record is handed out.
  bool FilterRec();
  bool FilterKeyword();
  bool FilterColumn();
  bool FilterLinkedStart();
  bool FilterGroupStart();
  bool FilterGroupEnd();
  bool IsObsoleteT1Column() const;

  bool HasMore();

  KwRdrBody body_;
  BodyRec cursor_;
  KwRdrBucketTbl buckets_;
  bool flushed_ = false;
  RecFlags recFlags_;
  GroupFlags groupFlags_;
  int lastKw_ = 0;
  std::vector<int> codes_;
  std::optional<Before> edit_;
  std::vector<int> unconverted_;
  std::vector<int> unplaced_;
  size_t movedBytes_ = 0;  // of the records that the second pass moved into buckets
};

}  // namespace kvw1z
