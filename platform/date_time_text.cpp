#include "platform/date_time_text.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTimeZone>

#include "platform/text_codec.h"

namespace qv {

std::string LongDateText(const QDate& date) {
    return ToBytes(QLocale::system().toString(date, QLocale::LongFormat));
}

std::string MediumTimeText(const QTime& time) {
    return ToBytes(QLocale::system().toString(time, QStringLiteral("hh:mm AP")));
}

QDateTime CreditDateTime(const QDateTime& now) {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool isNumber = false;
    const qint64 seconds = epoch.toLongLong(&isNumber);
    if (!isNumber) return now;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

}  // namespace qv
