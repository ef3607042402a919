/*
 * Builds the help file's name from the executable's and looks for it in two folders in turn.
 */
#include "app/help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qv {

QString HelpFilePath() {
    // completeBaseName drops only the last suffix: viewer.1.bin gives viewer.1.hlp.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                         QStringLiteral(".hlp");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    // QORVEX_DATA_FROM_BIN: the installed data folder, relative to the binaries'.
    const QString installed =
        QDir::cleanPath(programFolder.filePath(QStringLiteral(QORVEX_DATA_FROM_BIN "/") + name));
    // With neither file present the path beside the executable is returned, never an empty one.
    return QFileInfo::exists(installed) ? installed : beside;
}

}  // namespace qv
