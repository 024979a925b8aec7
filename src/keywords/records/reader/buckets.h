// Buckets hold the records that the conversion rules take out of their place, until a rule places
// them elsewhere or the reader appends them to the body.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "keywords/records/reader/body.h"

namespace kvw1z {

// What becomes of a record whose keyword is in the bucket already.
enum class Merge {
  kNever,
  kByKeyword,  // the amounts are added
  kByCode,     // they are added when the companion codes agree too
};

struct KwRdrBucket {
  int number = 0;
  int serial = 0;     // rises with each bucket made
  bool keep = false;  // it is placed only by tag or name, and stays to be placed again
  int tag = 0;
  std::string name;
  Recs recs;
};

// One record of a numbered bucket.
struct KwRdrBucketRef {
  int number = 0;
  size_t index = 0;
};

// What adding a record changed, so that it can be taken back.
struct KwRdrAddition {
  KwRdrBucketRef ref;
  bool madeBucket = false;
  std::optional<Rec> replaced;  // by a merge
  bool checkpointed = false;    // the table's checkpoint was taken before it, and undoes it
};

class KwRdrBucketTbl {
 public:
  // Gives the records with which a new bucket of that number opens.
  using HeaderMaker = Recs (*)(int number);

  explicit KwRdrBucketTbl(HeaderMaker makeHeader = nullptr) : makeHeader_(makeHeader) {}

  // A fresh bucket; the numbers run from 1 to 80. The one that had the number is spilled: only its
  // tag or name finds it then. With 400 buckets spilled, it stays in use instead.
  KwRdrBucket& Create(int number, bool keep = false);
  // The bucket of that number, which is made when there is none.
  KwRdrBucket& Get(int number);

  // Both cut the text to 79 characters, and lose a record whose bucket number is out of range.
  KwRdrBucketRef AddRec(int number, Rec rec, Merge merge = Merge::kNever) {
    return AddRecUndoably(number, std::move(rec), merge).ref;
  }
  KwRdrAddition AddRecUndoably(int number, Rec rec, Merge merge);
  // Also when the bucket is already as it was before.
  void TakeBack(const KwRdrAddition& addition);
  // A column goes directly behind its keyword record, or is added to that record's own column.
  void AddRecBehind(KwRdrBucketRef keywordRec, Rec column);

  // The numbered bucket comes before the spilled ones. Only bucket 1 has a name, in any case.
  bool Exists(int number, int tag);
  bool ExistsByName(std::string_view name);

  // A placement inserts the bucket's records before `place`. False when there is no such bucket,
  // or its records do not fit the body.
  bool PlaceAtByTag(int number, int tag, BodyRec place);
  bool PlaceAtByName(std::string_view name, BodyRec place);
  void PlaceNumbered(int number, BodyRec place);
  // Each bucket goes in front of the one that was placed before it.
  void PlaceAllByTag(int number, int tag, BodyRec place);
  // No bucket has been made.
  bool Empty() const { return numbered_.empty() && spilled_.empty(); }
  // Every bucket but those that keep, of which the highest number comes to stand first. Buckets
  // of one number stand in the order in which they were made. Gives the numbers of those that do
  // not fit the body.
  std::vector<int> FlushAll(BodyRec place);

  // A bucket of that number is not to be made: the rules that ask for one have met a refusal.
  void Refuse(int number) { refused_.push_back(number); }
  bool MetRefusal() { return std::exchange(metRefusal_, false); }

  // Until Release, the table can be put back as it is now. It is copied at the first change other
  // than AddRecUndoably: an addition made before that copy is undone by its own TakeBack after
  // the Rollback, one made after it by the Rollback alone.
  void Checkpoint() {
    checkpoint_ = true;
    metRefusal_ = false;
    saved_.reset();
  }
  void Rollback();
  void Release() {
    checkpoint_ = false;
    saved_.reset();
  }

 private:
  using Slot = std::optional<KwRdrBucket>;
  struct State {
    int made;
    std::map<int, Slot> numbered;
    std::vector<Slot> spilled;
  };

  void Touch();
  KwRdrBucket& Made(int number);
  void Spill(Slot& slot);
  std::vector<Slot*> SlotsOf(int number);
  Slot* Find(int number, int tag);
  Slot* FindByName(std::string_view name);

  HeaderMaker makeHeader_;
  int made_ = 0;
  std::map<int, Slot> numbered_;
  std::vector<Slot> spilled_;
  bool checkpoint_ = false;
  std::unique_ptr<State> saved_;
  std::vector<int> refused_;
  bool metRefusal_ = false;
};

}  // namespace kvw1z
