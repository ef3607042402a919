/*
 * Derives the help file's path from the executable's, testing the disk for each candidate in turn.
 */
#include "platform/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qv {

QString HelpFilePathFor(const QString& executablePath) {
    const QFileInfo executable(executablePath);
    // completeBaseName drops only the last extension: "tool.v2.exe" looks for "tool.v2.hlp".
    QString beside =
        executable.path() + u'/' + executable.completeBaseName() + QStringLiteral(".hlp");
    if (QFileInfo::exists(beside)) return beside;
    const QString installed =
        QDir::cleanPath(executable.path() + u'/' + QStringLiteral(QORVEX_DOC_FROM_BIN) + u'/' +
                        executable.completeBaseName() + QStringLiteral(".html"));
    // With neither file present the answer is still the path beside the executable, never an empty
    // one.
    return QFileInfo::exists(installed) ? installed : beside;
}

QString HelpFilePath() { return HelpFilePathFor(QCoreApplication::applicationFilePath()); }

}  // namespace qv
