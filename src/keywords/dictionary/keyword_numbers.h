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
// Only the T1 splits the name. Its last name shares 102 with Name, so code that reads 102 has to
// know the return type.
inline constexpr int FirstName = 103;
inline constexpr int Sin = 107;
inline constexpr int BirthDate = 108;
inline constexpr int MaritalStatus = 701;
inline constexpr int Province = 703;
inline constexpr int Relationship = 705;
inline constexpr int StatusChange = 12100;
inline constexpr int StatusChangeDate = 12101;
inline constexpr int MemberBitCommand = 12212;
inline constexpr int PartnerBirthDate = 12410;
inline constexpr int ClientCode = 12833;

// The T1 mailing address.
inline constexpr int Street = 1016;
// The address keywords do not form one run of numbers, so none can be reached by counting up from
// Street.
inline constexpr int Unit = 14622;
// Province, 703, is a keyword of its own; a rule about the address has to read this one.
inline constexpr int MailingProvince = 7001;
inline constexpr int PostalCode = 1019;
inline constexpr int Country = 12173;

// T1 employment slips: the Canada and Quebec pension plans, employment and parental insurance.
inline constexpr int EmploymentIncome = 15079;
inline constexpr int EmploymentProvince = 12469;
inline constexpr int PayrollExemption = 14317;
inline constexpr int QuebecEarnings = 14232;
inline constexpr int CppContributions = 13908;
// Second-tier contributions are due on earnings above the first ceiling and are kept apart from
// the contributions below it.
inline constexpr int CppSecondTier = 17033;
inline constexpr int CppEarnings = 13909;
inline constexpr int QppContributions = 13096;
inline constexpr int QppSecondTier = 17034;
inline constexpr int QppEarnings = 13514;
inline constexpr int EiPremiums = 13099;
inline constexpr int EiEarnings = 13097;
// Quebec has its own parental insurance plan, and employment insurance premiums are lower there
// for that reason.
inline constexpr int ParentalPremiums = 14833;
inline constexpr int ParentalEarnings = 14834;

// T1 investment slips.
inline constexpr int InvestmentSlip = 12461;
inline constexpr int EligibleDividends = 14903;
// The dividend with its gross-up, the amount from which the credit is worked out.
inline constexpr int EligibleTaxable = 14904;
inline constexpr int EligibleCredit = 14905;
inline constexpr int OtherDividends = 12428;
inline constexpr int OtherTaxable = 12429;
inline constexpr int OtherCredit = 12430;
inline constexpr int SecondEligibleDividends = 14907;
inline constexpr int SecondOtherDividends = 14906;
// The second set has one taxable keyword and one credit keyword beside its two dividend keywords,
// where the first set has one of each per kind of dividend.
inline constexpr int SecondTaxable = 14873;
inline constexpr int SecondCredit = 14874;

// T2 and T5013.
inline constexpr int YearEnd = 20010;
inline constexpr int JurisdictionNumber = 20020;
inline constexpr int BusinessNumber = 20030;
inline constexpr int QuebecEnterpriseNumber = 20031;
// May have several values; CheckRequiredInfo goes through those with Quebec's code and handles the
// jurisdiction number for each.
inline constexpr int Jurisdiction = 20120;
inline constexpr int AccountType = 27326;  // of a corporation
inline constexpr int AssetClass = 21050;
inline constexpr int AssetDescription = 26760;
// The General Index of Financial Information, the standard codes for the lines of financial
// statements.
inline constexpr int Gifi = 26901;
inline constexpr int GifiStatement = 26903;
inline constexpr int GifiLine = 26904;
inline constexpr int AllocationPercent = 20160;
inline constexpr int EarlierYear = 21805;
inline constexpr int EarlierYearEnd = 20670;
inline constexpr int AttachmentPath = 29502;
inline constexpr int AttachmentName = 29503;

// T3.
inline constexpr int TrustYearEnd = 30003;
inline constexpr int TrustProvince = 30010;
inline constexpr int TrustNumber = 30011;
inline constexpr int TrustBusinessNumber = 30042;

}  // namespace kvw1z::kw
