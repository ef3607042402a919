// The date and time texts of a page's credit block, in English like the
// credit's sentence, written as the system's locale writes English.
#pragma once

#include <string>

class QDate;
class QDateTime;
class QTime;

namespace qv {

// The system locale's long date ("Tuesday, 3 March 2026" and the like), UTF-8.
std::string LongDateText(const QDate& date);

// Hours and minutes on the 12-hour clock with the locale's AM or PM text
// ("03:07 PM"), UTF-8.
std::string MediumTimeText(const QTime& time);

// The time a page's credit gives: the moment SOURCE_DATE_EPOCH names (whole
// seconds since 1970, in UTC), so that a build makes the same page every
// time; otherwise `now`, the local time.
QDateTime CreditDateTime(const QDateTime& now);

}  // namespace qv
