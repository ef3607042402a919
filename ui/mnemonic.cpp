/*
 * Two scans read a marked caption, taking each "&" together with the character after it; a third
 * puts a mark in.
 */
#include "ui/mnemonic.h"

namespace qv {

QString PlainCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" at the very end has no partner and stays.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;  // "&&" keeps the second
        plain += caption[i];
    }
    return plain;
}

QChar MnemonicLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toLower();
        // Passes the second half of "&&", which would otherwise mark B in "A&&B".
        ++i;
    }
    return {};
}

QString WithMnemonic(const QString& caption, QChar letter) {
    const QChar lower = letter.toLower();
    qsizetype at = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i].toLower() != lower) continue;
        if (i == 0 || caption[i - 1] == u' ') {
            at = i;
            break;
        }
        // Only a fallback, as the search goes on: "Save as" with "a" holds 1 until 5 wins, giving
        // "Save &as".
        if (at < 0) at = i;
    }
    if (at < 0) return caption;
    QString marked = caption;
    marked.insert(at, u'&');
    return marked;
}

}  // namespace qv
