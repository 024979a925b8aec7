/*
 * Tells whether a return is a reduced one and which keywords still count in it. Callers pass
 * dictionary indexes while the lists hold keyword numbers, so each test first turns an index into
 * its number. A keyword is judged by the head of its group, then by its own number.
 */
#include "keywords/rules/reduced_return.h"

#include <algorithm>

#include "keywords/dictionary/dictionary.h"
#include "keywords/store/queries.h"
#include "sdk/session/session.h"

namespace kvw1z {
namespace {

// The table groups and single keywords that stay in play, by their first keywords.
constexpr int kHeads[] = {
    102,   106,   116,   130,   134,   135,   235,   704,   706,   1002,  12212, 12502,
    12907, 14581, 15181, 20001, 20002, 20003, 20010, 20120, 20170, 20290, 20340, 20500,
    20530, 21500, 22873, 23200, 27280, 27424, 27640, 27654, 28411, 28412, 28413, 28414,
};

// The keywords of those groups that do not.
constexpr int kExcluded[] = {
    20020, 20031, 20115, 20130, 20135, 20140, 20141, 20142, 20145, 20146, 20147, 20149, 20150,
    20225, 20255, 20260, 20320, 20321, 20354, 20356, 20357, 20360, 20370, 20380, 20382, 20390,
    20400, 20401, 20402, 20410, 20420, 20430, 20450, 20470, 20480, 20503, 20504, 20505, 20510,
    20516, 20517, 20520, 20531, 20532, 20550, 20560, 20570, 20590, 20600, 20601, 20602, 20608,
    20627, 26611, 27024, 27027, 27030, 27032, 27034, 27035, 27036, 27059, 27085, 27123, 27124,
    27171, 27240, 27241, 27242, 27364, 27397, 27399, 27500, 27521, 27591, 27661, 27662, 27777,
    27965, 27990, 28110, 28115, 28180, 28310, 28396, 28397, 28567, 28568, 28569, 28570,
};

// The lists are searched by bisection, which needs ascending order, so a number added out of place
// stops the build.
static_assert(std::ranges::is_sorted(kHeads) && std::ranges::is_sorted(kExcluded));

}  // namespace

bool AsksForReducedReturn() { return KwHasValue(27640) || KwHasValue(27424); }

bool IsReducedReturn() {
  return g_ReturnType == RT_T2 && g_TaxYear >= 2009 && AsksForReducedReturn();
}

bool IsReducedModeKeyword(int kwIndex, bool strict) {
  // A keyword without storage is kept before the lists or `strict` are looked at.
  if (!AttrOf(kwIndex).HasStorage()) return true;
  const int headIndex = GetGroupFirstIndex(kwIndex);
  if (!std::ranges::binary_search(kHeads, AttrOf(headIndex).kwNo))
    return !strict && kwIndex != headIndex;
  // Here `strict` makes no difference: under a listed head, an excluded keyword is out in both
  // modes.
  return !std::ranges::binary_search(kExcluded, AttrOf(kwIndex).kwNo);
}

}  // namespace kvw1z
