#include "platform/date_time_text.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

TEST(DateTimeText, TimeIsOnTheTwelveHourClock) {
    const std::string afternoon = qv::MediumTimeText(QTime(15, 7, 42));
    const std::string morning = qv::MediumTimeText(QTime(9, 30));
    EXPECT_TRUE(afternoon.starts_with("03:07 ")) << afternoon;
    EXPECT_TRUE(morning.starts_with("09:30 ")) << morning;
    EXPECT_NE(afternoon.substr(6), morning.substr(6)) << "AM and PM differ";
    EXPECT_EQ(afternoon.find("42"), std::string::npos) << "no seconds";
}

TEST(DateTimeText, LongDateNamesTheYear) {
    EXPECT_NE(qv::LongDateText(QDate(2026, 3, 3)).find("2026"), std::string::npos);
}

// The credit's sentence is English, so its date is English under any locale;
// ctest runs this once more under a German and a French one.
TEST(DateTimeText, DateAndTimeAreEnglishLikeTheCreditSentence) {
    const std::string date = qv::LongDateText(QDate(2026, 3, 3));
    EXPECT_NE(date.find("Tuesday"), std::string::npos) << date;
    EXPECT_NE(date.find("March"), std::string::npos) << date;
    const std::string time = qv::MediumTimeText(QTime(15, 7));
    EXPECT_NE(time.find("PM"), std::string::npos) << time;
}
