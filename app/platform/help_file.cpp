/*
 * Builds the help file's path beside the running executable: /opt/tool.1.bin gives
 * /opt/tool.1.hlp.
 */
#include "app/platform/help_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qv {

QString HelpFilePath() {
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return executable.path() + u'/' + executable.completeBaseName() + QStringLiteral(".hlp");
}

}  // namespace qv
