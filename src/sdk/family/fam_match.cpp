/*
 * Decides who is who by scoring every record against every candidate and handing out the pairs
 * from the highest score down. FamMatchScore first rules out pairs that contradict each other,
 * then adds points for each fact they share. FamBestMatches sorts the pairs and gives each record
 * and each candidate away at most once, so a strong match is not lost to a weaker one that comes
 * earlier in the list.
 */
#include "sdk/family/fam_match.h"

#include <algorithm>
#include <functional>

#include "platform/os/ascii.h"

namespace kvw1z {
namespace {

constexpr int kNeverTheSame = -100;
constexpr size_t kNameLength = 10;
constexpr size_t kAccountLength = 12;

// Only the first `length` characters count, so a name cut to 10 still matches its full form.
// substr takes a shorter text whole.
bool BeginAlike(std::string_view a, std::string_view b, size_t length) {
  return EqualsIgnoringCase(a.substr(0, length), b.substr(0, length));
}

bool HaveOneName(const KvDbRec_t& a, const KvDbRec_t& b) {
  return BeginAlike(a.lastName, b.lastName, kNameLength) &&
         BeginAlike(a.firstName, b.firstName, kNameLength);
}

// A shared role or client code does not make one person of two who differ in all that names them.
bool AreTwoPeople(const KvDbRec_t& a, const KvDbRec_t& b) {
  return a.sin != 0 && b.sin != 0 && a.sin != b.sin && a.clientNum != b.clientNum &&
         a.timeValue != b.timeValue && !HaveOneName(a, b);
}

bool CannotBeTheSame(const KvDbRec_t& a, const KvDbRec_t& b) {
  if (IsHeadOrSpouse(a) != IsHeadOrSpouse(b) || AreTwoPeople(a, b)) return true;
  // The order of the arguments matters: a placed record with a SIN rejects a candidate without
  // one, but a placed record without a SIN may match a candidate that has one.
  return (a.role == ROLE_HH || b.role == ROLE_HH) && a.sin != 0 && a.sin != b.sin;
}

struct Pairing {
  int score;
  size_t record;
  size_t candidate;
};

std::vector<Pairing> PairingsBestFirst(std::span<const KvDbRec_t> records,
                                       std::span<const KvDbRec_t> candidates) {
  std::vector<Pairing> pairings;
  for (size_t record = 0; record < records.size(); ++record)
    for (size_t candidate = 0; candidate < candidates.size(); ++candidate)
      pairings.push_back(
          {FamMatchScore(records[record], candidates[candidate]), record, candidate});
  // The pairs were built by record, then by candidate, and a stable sort keeps that order among
  // equal scores.
  std::ranges::stable_sort(pairings, std::greater(), &Pairing::score);
  return pairings;
}

}  // namespace

// The same SIN, birth date and role give 10 + 10 + 5 = 25, enough for the 21 that overwriting
// takes. The birth date and role alone give 15, which only joins the years of an import.
int FamMatchScore(const KvDbRec_t& placed, const KvDbRec_t& candidate) {
  if (CannotBeTheSame(placed, candidate)) return kNeverTheSame;
  int score = 0;
  if (placed.clientNum == candidate.clientNum) score += 10;
  if (placed.sin != 0 && placed.sin == candidate.sin) score += 10;
  if (placed.birthDate == candidate.birthDate) score += 10;
  if (placed.timeValue == candidate.timeValue) score += 20;
  if (HaveOneName(placed, candidate)) score += 10;
  if (!placed.account.empty() && BeginAlike(placed.account, candidate.account, kAccountLength))
    score += 10;
  if (placed.role == candidate.role) return score + 5;
  // Roles differ here, and mixed pairs are ruled out, so this is a head and a spouse who changed
  // places.
  return IsHeadOrSpouse(placed) ? score + 3 : score;
}

std::vector<FamMatch> FamBestMatches(std::span<const KvDbRec_t> records,
                                     std::span<const KvDbRec_t> candidates, int leastScore) {
  std::vector<FamMatch> matches(records.size());
  std::vector<bool> taken(candidates.size());
  for (const auto& [score, record, candidate] : PairingsBestFirst(records, candidates)) {
    // If records 0 and 1 score 35 and 45 with one candidate, record 1 takes it and record 0 falls
    // back on its next best.
    if (score < leastScore || matches[record] || taken[candidate]) continue;
    matches[record] = candidate;
    taken[candidate] = true;
  }
  return matches;
}

}  // namespace kvw1z
