// The keywords whose meaning is known. The others go by their numbers.
#pragma once

namespace kvw1z::kw {

// Every return type.
inline constexpr int Name = 102;  // of a corporation, trust or partnership
inline constexpr int UserCode = 106;
inline constexpr int Language = 704;
inline constexpr int YearBitCommand = 10026;
inline constexpr int ReturnStatus = 12502;

// T1.
inline constexpr int LastName = 102;
inline constexpr int FirstName = 103;
inline constexpr int Sin = 107;
inline constexpr int BirthDate = 108;
inline constexpr int MaritalStatus = 701;
inline constexpr int Province = 703;
inline constexpr int Relationship = 705;
inline constexpr int StatusChange = 12100;
inline constexpr int StatusChangeDate = 12101;
inline constexpr int MemberBitCommand = 12212;
inline constexpr int ClientCode = 12833;

// T2 and T5013.
inline constexpr int YearEnd = 20010;
inline constexpr int BusinessNumber = 20030;
inline constexpr int Jurisdiction = 20120;

// T3.
inline constexpr int TrustYearEnd = 30003;
inline constexpr int TrustProvince = 30010;

}  // namespace kvw1z::kw
