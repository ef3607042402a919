#include "platform/date_time_text.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTimeZone>

#include "platform/text_codec.h"

namespace qv {
namespace {

// The credit's sentence is English whatever the desktop's language, so its
// date and time are English too: the system's own form where it is English,
// else English as written in the user's country.
QLocale CreditLocale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::English || system.language() == QLocale::C) return system;
    return QLocale(QLocale::English, system.territory());
}

}  // namespace

std::string LongDateText(const QDate& date) {
    return ToBytes(CreditLocale().toString(date, QLocale::LongFormat));
}

std::string MediumTimeText(const QTime& time) {
    return ToBytes(CreditLocale().toString(time, QStringLiteral("hh:mm AP")));
}

QDateTime CreditDateTime(const QDateTime& now) {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    bool isNumber = false;
    const qint64 seconds = epoch.toLongLong(&isNumber);
    if (!isNumber) return now;
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

}  // namespace qv
