#include "app/window/run_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/text_codec.h"

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// The core writes its reports in English and knows nothing of Qt, so the
// window recognises them here. Each entry is one whole line, with %1, %2 ...
// standing for the names and reasons the run fills in.
constexpr std::array kRunTexts = {
    QT_TRANSLATE_NOOP("qv::RunText", "Progress ... %1"),
    QT_TRANSLATE_NOOP("qv::RunText", "Finished Conversion."),
    QT_TRANSLATE_NOOP("qv::RunText", "Finished Conversion. HTML document written to file"),
    QT_TRANSLATE_NOOP("qv::RunText", "HTML document now in clipboard."),
    QT_TRANSLATE_NOOP("qv::RunText", "Input File %1 not found"),
    QT_TRANSLATE_NOOP("qv::RunText", "Input File %1 could not be read: %2"),
    QT_TRANSLATE_NOOP("qv::RunText", "Output File %1 could not be written: %2"),
    QT_TRANSLATE_NOOP("qv::RunText", "Output File %1 is the input file"),
    QT_TRANSLATE_NOOP(
        "qv::RunText",
        "Output File not named: enter the file the HTML document is to be written to"),
    QT_TRANSLATE_NOOP("qv::RunText", "Invalid HTML List type"),
    QT_TRANSLATE_NOOP("qv::RunText", "text colour %1 on %2 has contrast %3; 4.5:1 reads well"),
    QT_TRANSLATE_NOOP("qv::RunText", "font colour %1 on %2 has contrast %3; 4.5:1 reads well"),
    QT_TRANSLATE_NOOP("qv::RunText", "Qorvex: %1 and %2 would both be written to %3"),
    QT_TRANSLATE_NOOP("qv::RunText", "Error"),
};

// The fixed parts of `pattern` between its %1, %2 ... in order.
QStringList FixedParts(QStringView pattern) {
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype at = 0; at + 1 < pattern.size(); ++at) {
        if (pattern[at] == u'%' && pattern[at + 1].isDigit()) {
            parts.append(pattern.sliced(from, at - from).toString());
            from = at + 2;
            ++at;
        }
    }
    parts.append(pattern.sliced(from).toString());
    return parts;
}

// The values `line` gives the %n of `pattern`, in order, when the line is
// that pattern; none otherwise. A value runs to the first place where the
// pattern's next fixed part follows, the last one to the line's end.
std::optional<QStringList> Match(QStringView line, QStringView pattern) {
    const QStringList parts = FixedParts(pattern);
    if (parts.size() == 1) return line == pattern ? std::optional(QStringList()) : std::nullopt;
    if (!line.startsWith(parts.front()) || !line.endsWith(parts.back())) return std::nullopt;
    qsizetype at = parts.front().size();
    const qsizetype end = line.size() - parts.back().size();
    if (end < at) return std::nullopt;
    QStringList values;
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        const qsizetype next = line.indexOf(parts[i], at);
        if (next < 0 || next + parts[i].size() > end) return std::nullopt;
        values.append(line.sliced(at, next - at).toString());
        at = next + parts[i].size();
    }
    values.append(line.sliced(at, end - at).toString());
    return values;
}

// `pattern` with each %n replaced by the n-th value, in one pass, so that a
// name holding "%1" stays as it is.
QString Filled(QStringView pattern, const QStringList& values) {
    QString text;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const qsizetype n = at + 1 < pattern.size() ? pattern[at + 1].digitValue() : -1;
        if (pattern[at] == u'%' && n >= 1 && n <= values.size()) {
            text += values[n - 1];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

QString TranslatedLine(const QString& line) {
    qsizetype indent = 0;
    while (indent < line.size() && line[indent] == u' ') ++indent;
    const QStringView body = QStringView(line).sliced(indent);
    for (const char* english : kRunTexts) {
        if (const std::optional<QStringList> values = Match(body, QString::fromLatin1(english)))
            return line.first(indent) +
                   Filled(QCoreApplication::translate("qv::RunText", english), *values);
    }
    return line;
}

}  // namespace

QString TranslatedRunText(std::string_view text) {
    QStringList lines = FromBytes(text).split(u"\r\n"_s);
    for (QString& line : lines) line = TranslatedLine(line);
    return lines.join(u"\r\n"_s);
}

}  // namespace qv
