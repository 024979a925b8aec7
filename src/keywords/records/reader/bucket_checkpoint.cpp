#include <memory>
#include <utility>

#include "keywords/records/reader/buckets.h"

// An edit of the rules that does not fit the body takes back what it did to the buckets too.
namespace kvw1z {

void KwRdrBucketTbl::Rollback() {
  if (saved_) {
    made_ = saved_->made;
    numbered_ = std::move(saved_->numbered);
    spilled_ = std::move(saved_->spilled);
  }
  Release();
}

void KwRdrBucketTbl::Touch() {
  if (checkpoint_ && !saved_) saved_ = std::make_unique<State>(State{made_, numbered_, spilled_});
}

}  // namespace kvw1z
