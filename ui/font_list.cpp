/*
 * Turns the font database's names into a list without foundries or repeats. The foundry is cut
 * before names are compared, so "C059 [urw]" and "C059" become one entry.
 */
#include "ui/font_list.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QSet>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

// "C059 [urw]" -> "C059": the foundry the database adds to tell families apart.
QString WithoutFoundry(const QString& family) {
    if (!family.endsWith(u']')) return family;
    const qsizetype open = family.lastIndexOf(u" ["_s);
    // Covers both no " [" (-1) and nothing before it (0), where cutting would leave an empty name.
    if (open <= 0) return family;
    return family.left(open).trimmed();
}

}  // namespace

QString FontsLoadingNotice() {
    return QCoreApplication::translate("qv::FontList", " Please wait, still loading Fonts... ");
}

QStringList PlainFamilyNames(const QStringList& families) {
    QStringList plain;
    QSet<QString> seen;
    for (const QString& family : families) {
        const QString name = WithoutFoundry(family);
        if (name.isEmpty()) continue;
        // The folded name serves only for comparing; the list gets the spelling as given.
        const QString key = name.toCaseFolded();
        if (seen.contains(key)) continue;
        seen.insert(key);
        plain << name;
    }
    return plain;
}

QStringList DesktopFontFamilies() { return PlainFamilyNames(QFontDatabase::families()); }

}  // namespace qv
