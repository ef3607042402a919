#include "platform/settings_round_trip.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

bool IsNameChar(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'.';
}

// Names QSettings writes without escapes; ours are all of this kind.
bool IsPlainName(QStringView name) {
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), IsNameChar);
}

QStringView TrimmedBlanks(QStringView text) {
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
    return text;
}

// What the keys below a section line start with: "[General]" holds the top
// level, "[%General]" the group of that name.
std::optional<QString> SectionPrefix(QStringView name) {
    if (name == u"General") return QString();
    if (name == u"%General") return u"General/"_s;
    if (!IsPlainName(name)) return std::nullopt;
    return name.toString() + u'/';
}

int DigitValue(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return 16;
}

// Reads the digits of a numeric escape from `at` on and leaves `at` on the
// last of them; nothing when there are none or the number is no single
// UTF-16 unit.
std::optional<char16_t> EscapedNumber(QStringView raw, qsizetype& at, int base) {
    const qsizetype start = at;
    int value = 0;
    for (; at < raw.size() && DigitValue(raw[at]) < base; ++at) {
        value = value * base + DigitValue(raw[at]);
        if (value > 0xFFFF) return std::nullopt;
    }
    if (at == start) return std::nullopt;
    --at;
    return static_cast<char16_t>(value);
}

// The text QSettings reads from a value written as `raw`, for the forms it
// writes itself (quotes around the whole value, backslash escapes, "@@" for
// a leading "@"); nothing for any other form.
std::optional<QString> ReadValue(QStringView raw) {
    const bool quoted = raw.size() >= 2 && raw.front() == u'"' && raw.back() == u'"';
    if (quoted) raw = raw.sliced(1, raw.size() - 2);
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // An inner quote is dropped on reading; outside quotes a comma makes
        // a list and a semicolon starts a comment.
        if (c == u'"' || (!quoted && (c == u',' || c == u';'))) return std::nullopt;
        if (c != u'\\') {
            text += c;
            continue;
        }
        if (++i == raw.size()) return std::nullopt;  // carries on into the next line
        std::optional<char16_t> unit;
        switch (raw[i].unicode()) {
            case u'a':
                unit = u'\a';
                break;
            case u'b':
                unit = u'\b';
                break;
            case u'f':
                unit = u'\f';
                break;
            case u'n':
                unit = u'\n';
                break;
            case u'r':
                unit = u'\r';
                break;
            case u't':
                unit = u'\t';
                break;
            case u'v':
                unit = u'\v';
                break;
            case u'"':
            case u'\\':
            case u'\'':
            case u'?':
                unit = raw[i].unicode();
                break;
            case u'x':
                unit = EscapedNumber(raw, ++i, 16);
                break;
            default:
                if (raw[i] >= u'0' && raw[i] <= u'7') unit = EscapedNumber(raw, i, 8);
                break;
        }
        if (!unit) return std::nullopt;
        text += QChar(*unit);
    }
    // Text with a NUL in it is written typed; other typed values are no text.
    if (text.startsWith(u"@String(") && text.endsWith(u')')) return text.sliced(8).chopped(1);
    if (text.startsWith(u'@')) {
        if (!text.startsWith(u"@@")) return std::nullopt;
        text.remove(0, 1);
    }
    return text;
}

// Plain words between commas read as a list, which is saved as it was read.
bool IsPlainList(QStringView raw, const QStringList& items) {
    if (raw.contains(u'"') || raw.contains(u'\\') || raw.contains(u';') || raw.startsWith(u'@'))
        return false;
    qsizetype item = 0;
    for (const QStringView word : raw.tokenize(u',')) {
        if (item == items.size() || TrimmedBlanks(word) != items[item]) return false;
        ++item;
    }
    return item == items.size();
}

// Whether `settings` holds the value of `key` as the file writes it (`raw`).
bool HoldsAsWritten(const QSettings& settings, const QString& key, QStringView raw) {
    const QVariant stored = settings.value(key);
    if (stored.typeId() == QMetaType::QStringList) return IsPlainList(raw, stored.toStringList());
    const std::optional<QString> value = ReadValue(raw);
    return value && stored.typeId() == QMetaType::QString && stored.toString() == *value;
}

}  // namespace

bool SavingKeepsFileText(const QString& fileName, const QSettings& settings) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return true;
    QStringDecoder utf8(QStringConverter::Utf8);  // skips a byte order mark at the start
    QSet<QString> keys;
    QString prefix;
    while (!file.atEnd()) {
        const QString line = utf8(file.readLine());
        if (utf8.hasError()) return false;
        QStringView text = line;
        if (text.endsWith(u'\n')) text.chop(1);
        if (text.endsWith(u'\r')) text.chop(1);
        text = TrimmedBlanks(text);
        if (text.isEmpty()) continue;
        if (text.front() == u'[') {
            if (text.back() != u']') return false;
            const std::optional<QString> next = SectionPrefix(text.sliced(1, text.size() - 2));
            if (!next) return false;
            prefix = *next;
            continue;
        }
        // Comment lines fail here too: ';' and '#' are no part of a plain key.
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0 || !IsPlainName(TrimmedBlanks(text.first(equals)))) return false;
        const QString key = prefix + TrimmedBlanks(text.first(equals)).toString();
        if (keys.contains(key)) return false;
        keys.insert(key);
        if (!HoldsAsWritten(settings, key, TrimmedBlanks(text.sliced(equals + 1)))) return false;
    }
    return file.error() == QFileDevice::NoError && keys.size() == settings.allKeys().size();
}

}  // namespace qv
