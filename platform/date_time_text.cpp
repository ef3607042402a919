#include "platform/date_time_text.h"

#include "platform/text_codec.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace qv {

std::string LongDateText(const QDate& date) {
    return ToBytes(QLocale::system().toString(date, QLocale::LongFormat));
}

std::string MediumTimeText(const QTime& time) {
    return ToBytes(QLocale::system().toString(time, QStringLiteral("hh:mm AP")));
}

}  // namespace qv
